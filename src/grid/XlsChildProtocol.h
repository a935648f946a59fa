#pragma once
// What the .xls reading helper and the program say to each other. The helper (zorim-xlsread)
// reads one file through FreeXL and writes its answer to stdout as one QDataStream frame:
// kFrameStart, the answer, kFrameEnd. Its arguments: "probe" path, "names" path, "sheet" index path.
// A sheet's answer: ok, error, the rows, then the cells it could not read (row, column, why), the
// formula cells without a computed result (row, column, kind) and the cells' shown texts (row,
// column, text).
#include <QtGlobal>

namespace xlschild {

inline constexpr quint32 kFrameStart = 0x5A584C31;  // "ZXL1"
inline constexpr quint32 kFrameEnd = 0x454E4421;    // "END!"
// Exit codes of the helper besides 0 (an answer on stdout).
inline constexpr int kNotWorkbook = 3;  // FreeXL takes the file for no workbook
inline constexpr int kBadArguments = 2;
// The environment variable that names the helper (tests); else it lies beside the program.
inline constexpr char kProgramVariable[] = "ZORIM_XLS_READER";

}  // namespace xlschild
