#pragma once
// The loaders that fill the program options (appState().options) from the shared options
// (table options) and this PC's display settings.
#include <QString>
#include <array>

// Every program option read from table options or this PC's Config section.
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
