#pragma once
// Writes real workbooks for tests: .xlsx through libxlsxwriter or openpyxl, .xls through
// python3-xlwt (a BIFF8 writer), with text, number and date cells (dates as the writers store
// them: serial days with a date format) and, through openpyxl and xlwt, formula cells as such
// programs write them: without a computed result (openpyxl) or with the empty text as it (xlwt).
#include <xlsxwriter.h>

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QtEndian>
#include <cstring>
#include <utility>
#include <vector>

struct SheetCell {
    enum Kind { Empty, Text, Number, Date, Formula, Error, Boolean } kind = Empty;
    QString text;  // a text, a formula without its "=", or an error constant ("#N/A")
    double number = 0;
    QDate date;
    QString format;  // number format of a number or date cell; a date cell defaults to "yyyy-mm-dd"
    SheetCell() = default;
    SheetCell(const char* t) : kind(Text), text(QString::fromUtf8(t)) {}
    SheetCell(const QString& t) : kind(Text), text(t) {}
    SheetCell(double v, QString fmt = {}) : kind(Number), number(v), format(std::move(fmt)) {}
    SheetCell(int v) : kind(Number), number(v) {}
    SheetCell(QDate d, QString fmt = {}) : kind(Date), date(d), format(std::move(fmt)) {}
    static SheetCell formula(const char* f, QString fmt = {}) {
        SheetCell c(f);
        c.kind = Formula;
        c.format = std::move(fmt);
        return c;
    }
    // An error constant (not through libxlsxwriter, which writes none).
    static SheetCell error(const char* e) {
        SheetCell c(e);
        c.kind = Error;
        return c;
    }
    static SheetCell boolean(bool b) {
        SheetCell c;
        c.kind = Boolean;
        c.number = b ? 1 : 0;
        return c;
    }
};

struct SheetSpec {
    QString name;
    std::vector<std::vector<SheetCell>> rows;
};

inline bool writeXlsxWorkbook(const QString& path, const std::vector<SheetSpec>& sheets) {
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb) return false;
    for (const SheetSpec& s : sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, s.name.toUtf8().constData());
        if (!ws) return false;
        for (size_t r = 0; r < s.rows.size(); ++r)
            for (size_t c = 0; c < s.rows[r].size(); ++c) {
                const SheetCell& cell = s.rows[r][c];
                lxw_format* fmt = nullptr;
                const QString code = cell.kind == SheetCell::Date && cell.format.isEmpty()
                                         ? QStringLiteral("yyyy-mm-dd")
                                         : cell.format;
                if (!code.isEmpty()) {
                    fmt = workbook_add_format(wb);
                    format_set_num_format(fmt, code.toUtf8().constData());
                }
                const auto row = lxw_row_t(r);
                const auto col = lxw_col_t(c);
                if (cell.kind == SheetCell::Text) {
                    worksheet_write_string(ws, row, col, cell.text.toUtf8().constData(), nullptr);
                } else if (cell.kind == SheetCell::Number) {
                    worksheet_write_number(ws, row, col, cell.number, fmt);
                } else if (cell.kind == SheetCell::Date) {
                    lxw_datetime dt = {cell.date.year(), cell.date.month(), cell.date.day(), 0, 0, 0};
                    worksheet_write_datetime(ws, row, col, &dt, fmt);
                }
            }
    }
    return workbook_close(wb) == LXW_NO_ERROR;
}

// Runs a script with the system's python, where the packaged writers are installed.
inline bool runSystemPython(const char* script, const QStringList& args) {
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                               ? QStringLiteral("/usr/bin/python3")
                               : QStringLiteral("python3");
    QProcess p;
    p.start(python, QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The sheets as the python writers read them, in a file beside path; its name.
inline QString writeSheetSpec(const QString& path, const std::vector<SheetSpec>& sheets,
                              const QString& dateFormat) {
    QJsonArray all;
    for (const SheetSpec& s : sheets) {
        QJsonArray rows;
        for (const auto& r : s.rows) {
            QJsonArray cells;
            for (const SheetCell& c : r) {
                QJsonObject o;
                o[QStringLiteral("k")] = int(c.kind);
                o[QStringLiteral("t")] = c.text;
                o[QStringLiteral("n")] = c.number;
                o[QStringLiteral("d")] = c.date.isValid() ? c.date.toString(Qt::ISODate) : QString();
                o[QStringLiteral("f")] =
                    c.kind == SheetCell::Date && c.format.isEmpty() ? dateFormat : c.format;
                cells.append(o);
            }
            rows.append(cells);
        }
        all.append(QJsonObject{{QStringLiteral("name"), s.name}, {QStringLiteral("rows"), rows}});
    }
    const QString specPath = path + QStringLiteral(".json");
    QFile f(specPath);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(QJsonDocument(all).toJson());
    return specPath;
}

// date1904: the workbook counts its days from 1904 (as old Mac workbooks do).
inline bool writeXlsWorkbookOf(const QString& path, const std::vector<SheetSpec>& sheets, bool date1904) {
    static const char* script = R"(
import json, sys, datetime, xlwt
spec = json.load(open(sys.argv[1], encoding='utf-8'))
wb = xlwt.Workbook(encoding='utf-8')
wb.dates_1904 = sys.argv[3] == '1904'
for s in spec:
    ws = wb.add_sheet(s['name'])
    for r, row in enumerate(s['rows']):
        for c, cell in enumerate(row):
            k = cell['k']
            st = xlwt.easyxf(num_format_str=cell['f']) if cell['f'] else xlwt.Style.default_style
            if k == 1:
                ws.write(r, c, cell['t'])
            elif k == 2:
                ws.write(r, c, cell['n'], st)
            elif k == 3:
                ws.write(r, c, datetime.date.fromisoformat(cell['d']), st)
            elif k == 4:
                ws.write(r, c, xlwt.Formula(cell['t']), st)
            elif k == 5:  # by code: xlwt's own names are off for #VALUE! and #N/A
                codes = {'#NULL!': 0, '#DIV/0!': 7, '#VALUE!': 15, '#REF!': 23, '#NAME?': 29, '#NUM!': 36, '#N/A': 42}
                ws.row(r).set_cell_error(c, codes[cell['t']])
            elif k == 6:
                ws.write(r, c, bool(cell['n']))
wb.save(sys.argv[2])
)";
    const QString spec = writeSheetSpec(path, sheets, QStringLiteral("YYYY-MM-DD"));
    if (spec.isEmpty()) return false;
    const bool ok =
        runSystemPython(script, {spec, path, date1904 ? QStringLiteral("1904") : QStringLiteral("1900")});
    QFile::remove(spec);
    return ok;
}

inline bool writeXlsWorkbook(const QString& path, const std::vector<SheetSpec>& sheets) {
    return writeXlsWorkbookOf(path, sheets, false);
}

// Several workbooks by one run of python (openpyxl takes a quarter of a second to load): each
// path with its sheets.
inline bool writeOpenpyxlWorkbooks(const std::vector<std::pair<QString, std::vector<SheetSpec>>>& books) {
    static const char* script = R"(
import json, sys, datetime, openpyxl
for spec_path, out in zip(sys.argv[1::2], sys.argv[2::2]):
    spec = json.load(open(spec_path, encoding='utf-8'))
    wb = openpyxl.Workbook()
    wb.remove(wb.active)
    for s in spec:
        ws = wb.create_sheet(s['name'])
        for r, row in enumerate(s['rows']):
            for c, cell in enumerate(row):
                k = cell['k']
                if k == 0:
                    continue
                x = ws.cell(row=r + 1, column=c + 1)
                if k == 1:
                    x.value = cell['t']
                elif k == 2:
                    x.value = cell['n']
                elif k == 3:
                    x.value = datetime.date.fromisoformat(cell['d'])
                elif k == 4:
                    x.value = '=' + cell['t']
                elif k == 5:
                    x.value = cell['t']
                    x.data_type = 'e'
                elif k == 6:
                    x.value = bool(cell['n'])
                if cell['f']:
                    x.number_format = cell['f']
    wb.save(out)
)";
    QStringList args, specs;
    for (const auto& [path, sheets] : books) {
        const QString spec = writeSheetSpec(path, sheets, QStringLiteral("yyyy-mm-dd"));
        if (spec.isEmpty()) return false;
        specs << spec;
        args << spec << path;
    }
    const bool ok = runSystemPython(script, args);
    for (const QString& spec : specs) QFile::remove(spec);
    return ok;
}
inline bool writeOpenpyxlWorkbook(const QString& path, const std::vector<SheetSpec>& sheets) {
    return writeOpenpyxlWorkbooks({{path, sheets}});
}

// Stores the eight bytes of a result in the .xls formula cell (row, col from 0), as a program
// that computes stores it; false when the file holds no single formula record of that cell.
inline bool storeXlsFormulaResult(const QString& path, int row, int col, const QByteArray& result) {
    if (result.size() != 8) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = f.readAll();
    qsizetype found = -1;
    for (qsizetype at = 0; at + 18 <= bytes.size(); ++at) {
        const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + at);
        if (qFromLittleEndian<quint16>(p) != 0x0006) continue;
        const quint16 len = qFromLittleEndian<quint16>(p + 2);
        if (len < 20 || len > 300 || qFromLittleEndian<quint16>(p + 4) != row ||
            qFromLittleEndian<quint16>(p + 6) != col)
            continue;
        if (found >= 0) return false;
        found = at;
    }
    if (found < 0) return false;
    std::memcpy(bytes.data() + found + 10, result.constData(), 8);
    f.seek(0);
    return f.write(bytes) == bytes.size();
}

// A number as the stored result (little-endian IEEE, as the file stores it).
inline bool storeXlsFormulaNumber(const QString& path, int row, int col, double v) {
    QByteArray result(8, '\0');
    std::memcpy(result.data(), &v, sizeof v);
    return storeXlsFormulaResult(path, row, col, result);
}

// An error as the stored result: 0x07 #DIV/0!, 0x2A #N/A.
inline bool storeXlsFormulaError(const QString& path, int row, int col, quint8 code) {
    const char result[8] = {2, 0, char(code), 0, 0, 0, char(0xFF), char(0xFF)};
    return storeXlsFormulaResult(path, row, col, QByteArray(result, 8));
}

// An .xlsx of one sheet "자료" whose sheetData is given as XML (cells as a spreadsheet program
// writes them: <c r="A2" t="e"><f>1/0</f><v>#DIV/0!</v></c>), zipped by the system's python.
inline bool writeXlsxSheetXml(const QString& path, const QString& sheetData) {
    static const char* script = R"(
import sys, zipfile
sheet = open(sys.argv[1], encoding='utf-8').read()
with zipfile.ZipFile(sys.argv[2], 'w') as z:
    z.writestr('[Content_Types].xml', '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>')
    z.writestr('_rels/.rels', '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>')
    z.writestr('xl/workbook.xml', '<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="자료" sheetId="1" r:id="rId1"/></sheets></workbook>')
    z.writestr('xl/_rels/workbook.xml.rels', '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>')
    z.writestr('xl/worksheets/sheet1.xml', '<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>' + sheet + '</sheetData></worksheet>')
)";
    const QString xmlPath = path + QStringLiteral(".sheet.xml");
    QFile f(xmlPath);
    if (!f.open(QIODevice::WriteOnly) || f.write(sheetData.toUtf8()) < 0) return false;
    f.close();
    const bool ok = runSystemPython(script, {xmlPath, path});
    QFile::remove(xmlPath);
    return ok;
}
