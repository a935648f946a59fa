#pragma once
// The loaders that turn the shared options (table options) and this PC's display
// settings into the values of AppState, by the names of the shared globals.
#include <QString>
#include <array>

// Shared option values, numeric and Boolean, into appState().values.
bool readOptions();
// readOptions, then colours, closing month, office count, feature switches, point rates,
// layout number and business type. False only when readOptions failed.
bool loadOptionFlags();

// Printer, margins (twips) and destination of a report-file print: what loadCRPTSetting
// hands to the print control.
struct ReportPrintSetting {
    QString printerName;              // empty: the report's own printer
    std::array<int, 4> margins{};     // top, left, right, bottom in twips; 0 = keep the report's own
    std::array<bool, 4> marginSet{};  // which margins are given
    int destination = 0;              // 0 preview window, 1 printer
};
ReportPrintSetting loadCRPTSetting(const QString& reportKey);

// Keys of the feature switches loaded from options: global name and option name.
struct FeatureSwitch {
    const char* global;
    const char* option;
};
const std::array<FeatureSwitch, 24>& featureSwitches();
