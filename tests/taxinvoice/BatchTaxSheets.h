#pragma once
// Workbooks for the batch issue tests: written by a real writer, read back, the header row split
// off; and one run of the batch import with what it logged and imported.
#include <gtest/gtest.h>

#include "db/MainDb.h"
#include "grid/Workbook.h"
#include "support/WorkbookFiles.h"
#include "taxinvoice/batch/BatchTaxImport.h"

using Writer = bool (*)(const QString&, const std::vector<SheetSpec>&);

struct Sheet {
    QStringList headers;
    workbook::SheetCells data;
};

// Reads the first sheet of the workbook and splits off the header row.
inline Sheet readSheetFile(const QString& path) {
    auto book = workbook::open(path);
    EXPECT_TRUE(book);
    if (!book) return {};
    auto sheet = book->readSheet(0);
    EXPECT_TRUE(sheet);
    if (!sheet) return {};
    Sheet out;
    out.headers = sheet->cells.front();
    out.data = sheet->rowsFrom(1);
    return out;
}

// Writes the rows as a workbook of the format, reads it back, and splits off the header row.
inline Sheet roundTrip(const QString& path, Writer write, const std::vector<std::vector<SheetCell>>& rows) {
    EXPECT_TRUE(write(path, {{QStringLiteral("계산서"), rows}}));
    return readSheetFile(path);
}

struct ImportRun {
    QStringList log;
    QStringList jobLines;
    QList<int> imported;
    bool checked = false;  // what the check pass gave
    bool ok = false;
};

inline ImportRun runImport(const workbook::SheetCells& data, const batchtax::Settings& s,
                           bool checkFirst = true) {
    ImportRun r;
    batchtax::Import imp(mainDb(), data, s);
    imp.log = [&](const QString& l) { r.log << l; };
    imp.jobLog = [&](const QString& l) { r.jobLines << l; };
    imp.rowImported = [&](int row) { r.imported << row; };
    if (checkFirst) r.checked = imp.run(false);
    r.ok = imp.run(true);
    return r;
}

inline int directInvoices() {
    return int(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM taxlist_m WHERE immd = 1")).toLongLong());
}
