/*
 * Unpacks the parts of the archive into memory with libzip and parses them with QXmlStreamReader
 * into plain values that a test can compare. The shared strings and the style tables are built
 * before the sheet is walked, because cells hold mere indexes into them. A cell's style index
 * leads to an Xf, and from there to the font's bold flag, the lock and the number format code. An
 * archive that can't be opened, or an empty or absent sheet part, leaves ok false; other absent
 * parts just leave their tables empty.
 */
#pragma once
// Reads back the first sheet of an .xlsx file: cell values, bold and lock of each
// cell, column widths and hidden columns, merged ranges, and whether the sheet is protected.
#include <zip.h>

#include <QFile>
#include <QHash>
#include <QMap>
#include <QString>
#include <QXmlStreamReader>
#include <vector>

// The value is the stored text, not the displayed one, so a date kept as a serial number reads as
// that number. locked starts as true because a cell format locks unless it says otherwise. numFmt
// is filled from the codes declared in the styles part and is empty for a built-in format id.
struct XlsxCell {
    QString value;
    // Set when a value was read and the cell's type is absent or "n". A cell with a style but no
    // value stays false.
    bool number = false;
    bool bold = false;
    bool locked = true;
    QString numFmt;
};

struct XlsxSheet {
    // Test this first: on failure the other members keep their defaults, which look like an empty,
    // unprotected sheet.
    bool ok = false;
    QString sheetName;
    bool protectedSheet = false;
    QMap<QString, XlsxCell> cells;  // by reference, "A1"
    QMap<int, double> colWidths;    // 1-based column
    QMap<int, bool> colHidden;
    QMap<int, bool> colLocked;  // the column's own format
    QList<int> hiddenRows;      // 1-based sheet rows
    QStringList merged;         // merged ranges, "A1:C2"
    // Returns null for a cell that isn't in the file. The pointer leads into the map, so it is
    // good while the sheet lives and its cells stay unchanged.
    const XlsxCell* at(const QString& ref) const {
        auto it = cells.constFind(ref);
        return it == cells.constEnd() ? nullptr : &it.value();
    }
    // Gives an empty string both for an absent cell and for one without a value; use at() to tell
    // them apart.
    QString value(const QString& ref) const { return at(ref) ? at(ref)->value : QString(); }
};

namespace xlsxread {

// Reads a whole part, with the buffer sized from the uncompressed size in the archive's directory.
// An absent part and a read error both give an empty array, which callers treat as "nothing
// there".
inline QByteArray entry(zip_t* z, const char* name) {
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) != 0) return {};
    zip_file_t* f = zip_fopen(z, name, 0);
    if (!f) return {};
    QByteArray data(qsizetype(st.size), '\0');
    const zip_int64_t n = zip_fread(f, data.data(), st.size);
    zip_fclose(f);
    return n < 0 ? QByteArray() : data;
}

// Gives one string for each si element, in file order, since a cell refers to its text by that
// position. Text split into formatted runs has several t elements and is joined: "ab" and "c"
// become "abc".
inline QList<QString> sharedStrings(const QByteArray& xml) {
    QList<QString> out;
    QXmlStreamReader r(xml);
    QString cur;
    bool in = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("si")) {
            in = true;
            cur.clear();
        } else if (in && r.isStartElement() && r.name() == QLatin1String("t")) {
            cur += r.readElementText();
        } else if (r.isEndElement() && r.name() == QLatin1String("si")) {
            in = false;
            // Empty strings are added too; skipping one would shift the index of each string after
            // it.
            out << cur;
        }
    }
    return out;
}

// One cell format. The defaults also stand in for a style index outside the table: first font,
// locked, format id 0.
struct Xf {
    int font = 0;
    bool locked = true;
    int numFmt = 0;
};

}  // namespace xlsxread

inline XlsxSheet readXlsx(const QString& path) {
    using namespace xlsxread;
    XlsxSheet s;
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!z) return s;
    const QByteArray sheetXml = entry(z, "xl/worksheets/sheet1.xml");
    const QList<QString> strings = sharedStrings(entry(z, "xl/sharedStrings.xml"));
    const QByteArray styles = entry(z, "xl/styles.xml");
    const QByteArray book = entry(z, "xl/workbook.xml");
    // entry has copied the bytes out, so the archive can be closed before the parsing.
    zip_close(z);
    if (sheetXml.isEmpty()) return s;

    {
        QXmlStreamReader r(book);
        while (!r.atEnd())
            if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("sheet"))
                s.sheetName = r.attributes().value(QLatin1String("name")).toString();
    }

    // Position is the id in both vectors: fontBold[2] belongs to the third font and xfs[2] to the
    // third cell format. Each element must therefore add an entry even when it has nothing special
    // to say.
    std::vector<bool> fontBold;
    std::vector<Xf> xfs;
    QHash<int, QString> numFmts;
    {
        QXmlStreamReader r(styles);
        // Remembers the enclosing list, because xf elements occur under cellStyleXfs as well as
        // cellXfs and cells index the latter. It also keeps font elements outside the fonts list,
        // such as those of conditional formats, from shifting the font positions.
        QString section;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement()) {
                const auto n = r.name();
                if (n == QLatin1String("fonts") || n == QLatin1String("cellXfs") ||
                    n == QLatin1String("cellStyleXfs"))
                    section = n.toString();
                else if (n == QLatin1String("numFmt"))
                    numFmts.insert(r.attributes().value(QLatin1String("numFmtId")).toInt(),
                                   r.attributes().value(QLatin1String("formatCode")).toString());
                else if (section == QLatin1String("fonts") && n == QLatin1String("font"))
                    fontBold.push_back(false);
                else if (section == QLatin1String("fonts") && n == QLatin1String("b") && !fontBold.empty())
                    fontBold.back() = true;
                else if (section == QLatin1String("cellXfs") && n == QLatin1String("xf"))
                    xfs.push_back({r.attributes().value(QLatin1String("fontId")).toInt(), true,
                                   r.attributes().value(QLatin1String("numFmtId")).toInt()});
                else if (section == QLatin1String("cellXfs") && n == QLatin1String("protection") &&
                         !xfs.empty())
                    xfs.back().locked = r.attributes().value(QLatin1String("locked")) != QLatin1String("0");
            } else if (r.isEndElement()) {
                const auto n = r.name();
                if (n == QLatin1String("fonts") || n == QLatin1String("cellXfs") ||
                    n == QLatin1String("cellStyleXfs"))
                    section.clear();
            }
        }
    }
    auto xf = [&](int i) { return i >= 0 && i < int(xfs.size()) ? xfs[size_t(i)] : Xf{}; };

    QXmlStreamReader r(sheetXml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        const auto n = r.name();
        const auto a = r.attributes();
        if (n == QLatin1String("sheetProtection")) {
            s.protectedSheet = true;
        } else if (n == QLatin1String("mergeCell")) {
            s.merged << a.value(QLatin1String("ref")).toString();
        } else if (n == QLatin1String("col")) {
            // One col element can cover a run of columns with the same settings: min 2 and max 4
            // fill the entries 2, 3 and 4.
            const int lo = a.value(QLatin1String("min")).toInt(), hi = a.value(QLatin1String("max")).toInt();
            for (int c = lo; c <= hi; ++c) {
                s.colWidths[c] = a.value(QLatin1String("width")).toDouble();
                s.colHidden[c] = a.value(QLatin1String("hidden")) == QLatin1String("1");
                s.colLocked[c] = xf(a.value(QLatin1String("style")).toInt()).locked;
            }
        } else if (n == QLatin1String("row")) {
            if (a.value(QLatin1String("hidden")) == QLatin1String("1"))
                s.hiddenRows << a.value(QLatin1String("r")).toInt();
        } else if (n == QLatin1String("c")) {
            XlsxCell cell;
            const QString ref = a.value(QLatin1String("r")).toString();
            const QString t = a.value(QLatin1String("t")).toString();
            // A cell without a style attribute converts to 0 and so takes the first cell format,
            // as the file format intends.
            const Xf style = xf(a.value(QLatin1String("s")).toInt());
            cell.locked = style.locked;
            cell.bold = style.font >= 0 && style.font < int(fontBold.size()) && fontBold[size_t(style.font)];
            cell.numFmt = numFmts.value(style.numFmt);
            // Reads on to the end of this cell. readElementText stops at the closing v tag, so the
            // closing c tag is still to come and ends the loop; atEnd covers XML that breaks off
            // inside a cell.
            while (!(r.isEndElement() && r.name() == QLatin1String("c")) && !r.atEnd()) {
                r.readNext();
                if (r.isStartElement() && r.name() == QLatin1String("v")) {
                    const QString v = r.readElementText();
                    // For type "s" the value is a position in the shared strings, so 3 means the
                    // fourth string. An index out of range gives an empty string.
                    if (t == QLatin1String("s")) {
                        cell.value = strings.value(v.toInt());
                    } else {
                        cell.value = v;
                        cell.number = t.isEmpty() || t == QLatin1String("n");
                    }
                }
            }
            s.cells.insert(ref, cell);
        }
    }
    s.ok = true;
    return s;
}
