#pragma once
// The courier's waybill upload sheet: 19 fixed columns, one row per ticked detail line of the
// delivery report, taken from the line's shown texts.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

constexpr int kCourierCols = 19;
using CourierRow = std::array<QString, kCourierCols>;

// The captions of the sheet's columns 1 to 19.
const std::array<const char*, kCourierCols>& courierCaptions();
// The list column each sheet column takes its text from (0: empty).
int courierSourceColumn(int sheetCol);

// A list line as the mapping reads it: its shown text by list column.
using ListText = std::function<QString(int col)>;
// Whether a line is ticked and may go out: its tick's number is 1 and it has a row key.
bool isTickedDetailLine(const ListText& text);
// The sheet row of a line.
CourierRow courierRow(const ListText& text);

struct CourierSheet {
    std::vector<CourierRow> rows;  // the ticked lines, in list order
    QStringList lineCodes;         // their row keys, to mark once the sheet is written
};
// The sheet of the ticked detail lines among rows 1 to rowCount.
CourierSheet courierSheet(int rowCount, const std::function<QString(int col, int row)>& text);
