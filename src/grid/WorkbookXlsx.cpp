// .xlsx workbooks: the zip parts read with libzip, their XML with QXmlStreamReader.
#include <zip.h>

#include <QFile>
#include <QXmlStreamReader>
#include <cmath>
#include <set>

#include "grid/CellFormats.h"
#include "grid/WorkbookFormats.h"

namespace workbook {

namespace {

// Owns the open archive. The destructor body runs before the members are destroyed, so the archive
// is closed while its bytes still exist. zip_discard closes without writing anything back.
struct Zip {
    zip_t* z = nullptr;
    QByteArray bytes;  // the archive in memory: libzip reads from it as long as z lives
    ~Zip() {
        if (z) zip_discard(z);
    }
};

bool openZipFile(Zip& zip, const QString& path) {
    int err = 0;
    zip.z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    return zip.z != nullptr;
}

bool openZipBytes(Zip& zip, const QByteArray& bytes) {
    // Stored before the source is made: with the free flag 0, libzip neither copies the buffer nor
    // frees it.
    zip.bytes = bytes;
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src =
        zip_source_buffer_create(zip.bytes.constData(), zip_uint64_t(zip.bytes.size()), 0, &err);
    // A successful open takes the source over, so it is freed here only when the open failed.
    if (src) {
        zip.z = zip_open_from_source(src, ZIP_RDONLY, &err);
        if (!zip.z) zip_source_free(src);
    }
    zip_error_fini(&err);
    return zip.z != nullptr;
}

// One part, read up to the limit whatever its header claims; nullopt when missing or too large.
std::optional<QByteArray> part(zip_t* z, const QString& name) {
    zip_file_t* f = zip_fopen(z, name.toUtf8().constData(), 0);
    if (!f) return std::nullopt;
    QByteArray out;
    char buf[65536];
    zip_int64_t n = 0;
    bool ok = true;
    while ((n = zip_fread(f, buf, sizeof buf)) > 0) {
        // Counts the unpacked bytes before they are appended, so a small part that unpacks to a
        // huge one stops at the limit and out never grows past it.
        if (out.size() + n > kMaxPartBytes) {
            ok = false;
            break;
        }
        out.append(buf, qsizetype(n));
    }
    zip_fclose(f);
    // A negative count is a read error; the bytes read so far are dropped rather than returned as
    // a shorter part.
    if (!ok || n < 0) return std::nullopt;
    return out;
}

// Compares the name without its namespace prefix, so "id" finds r:id. A missing attribute and an
// empty one both give an empty string.
QString attr(const QXmlStreamReader& r, QLatin1String name) {
    const QXmlStreamAttributes all = r.attributes();  // const: the loop takes no copy of the list
    for (const QXmlStreamAttribute& a : all)
        if (a.name() == name) return a.value().toString();
    return {};
}

// "AB12" -> column 27 - 1, row 12 - 1; false when it is no cell reference.
bool cellRef(const QString& ref, int* row, int* col) {
    qint64 c = 0, rr = 0;
    int i = 0;
    for (; i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128; ++i) {
        // Letters are digits in base 26 that start at 1. For "AB", A gives 1 and B gives 1 * 26 +
        // 2 = 28, stored from 0 as 27.
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        // Tested at each letter, as the row is at each digit below, so a very long reference is
        // refused before the number can overflow.
        if (c > kMaxCols) return false;
    }
    // Both halves are needed: "AB" and "12" alone are refused.
    if (i == 0 || i == ref.size()) return false;
    for (; i < ref.size(); ++i) {
        if (!ref[i].isDigit() || ref[i].unicode() >= 128) return false;
        rr = rr * 10 + (ref[i].unicode() - '0');
        if (rr > kMaxRows) return false;
    }
    if (rr < 1) return false;
    *row = int(rr - 1);
    *col = int(c - 1);
    // The outputs are written only on this path, so a refused reference leaves the caller's values
    // alone.
    return true;
}

// The number format of a cell style: its kind, and its code when the workbook defines one.
struct XfFormat {
    // A default object stands for a plain number without a code; readSheet's cells fall back to it
    // when their style is unknown.
    NumKind kind = NumKind::Plain;
    QString code;
};

// What a cell holds besides its text.
struct CellNotes {
    QString why;  // an error cell's error
    std::optional<Uncomputed> uncomputed;
    std::optional<QString> shown;
};

// Filled by readWorkbook and then read sheet by sheet. The names and paths run in parallel: index
// i of one belongs to index i of the other, so both must grow together. Cells refer to shared and
// styleFormats by position. The archive stays open because a sheet's part is unpacked only when it
// is asked for.
class XlsxReader : public Reader {
public:
    std::unique_ptr<Zip> zip;
    QStringList names;
    QStringList paths;
    QStringList shared;
    std::vector<XfFormat> styleFormats;
    bool date1904 = false;

    QStringList sheetNames() const override { return names; }

    std::optional<SheetCells> readSheet(int index) override {
        m_error.clear();
        if (index < 0 || index >= paths.size()) {
            m_error = QStringLiteral("no sheet %1").arg(index);
            return std::nullopt;
        }
        const auto xml = part(zip->z, paths[index]);
        if (!xml) {
            m_error = QStringLiteral("the sheet part is missing or too large");
            return std::nullopt;
        }
        std::map<std::pair<int, int>, QString> sparse;
        SheetCells marks;  // the cells' notes, kept by the table
        std::vector<UnreadCell>& unread = marks.unread;
        std::map<std::pair<int, int>, Uncomputed>& uncomputed = marks.uncomputed;
        std::map<std::pair<int, int>, QString>& shown = marks.shown;
        QXmlStreamReader r(*xml);
        // Both start one before the first position, so a first row or cell without a reference
        // lands on 0.
        int row = -1, col = -1;
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement()) continue;
            if (r.name() == QLatin1String("row")) {
                bool ok = false;
                const int n = attr(r, QLatin1String("r")).toInt(&ok);
                // A row without a usable number follows the one before: after r="5", which gives
                // 4, the next unnumbered row gets 5.
                row = ok && n >= 1 && n <= kMaxRows ? n - 1 : row + 1;
                col = -1;
            } else if (r.name() == QLatin1String("c")) {
                int rr = 0, cc = 0;
                // The cell's own reference wins over the enclosing row element and also moves the
                // position from which later cells without a reference are counted.
                if (cellRef(attr(r, QLatin1String("r")), &rr, &cc)) {
                    row = rr;
                    col = cc;
                } else {
                    // Only a cell that comes before any row element still finds -1 here.
                    row = std::max(row, 0);
                    ++col;
                }
                // References from cellRef are within the limits already; only counted positions
                // can reach this.
                if (row >= kMaxRows || col >= kMaxCols) break;
                CellNotes notes;
                // Comes back at the end of the cell, so the outer loop goes on with the next
                // element and never sees the cell's children.
                const QString t = cellText(r, notes);
                if (!notes.why.isEmpty() && unread.size() < size_t(kMaxCells))
                    unread.push_back({row, col, notes.why});
                if (notes.uncomputed && uncomputed.size() < size_t(kMaxCells))
                    uncomputed[{row, col}] = *notes.uncomputed;
                // A shown text is kept only beside a cell that has a text of its own.
                if (notes.shown && !t.isEmpty()) shown[{row, col}] = *notes.shown;
                if (!t.isEmpty()) {
                    // Only cells with a text count against the limit, so styled empty cells do not
                    // use it up. A repeated reference replaces the earlier text.
                    if (sparse.size() >= size_t(kMaxCells)) {
                        m_error = QStringLiteral("sheet too large");
                        return std::nullopt;
                    }
                    sparse[{row, col}] = t;
                }
            }
        }
        // A part that just breaks off is accepted with the cells read up to there; other XML
        // errors refuse the sheet.
        if (r.hasError() && r.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
            m_error = QStringLiteral("the sheet is damaged: %1").arg(r.errorString());
            return std::nullopt;
        }
        // The marks are moved from here, so the references to their lists must not be used after
        // this call.
        return denseSheet(sparse, std::move(marks), &m_error);
    }

private:
    // At the start of a <c>; leaves the reader at its end. An error cell gives "" and its error
    // text in notes.why; a formula without its result gives "" and notes.uncomputed.
    QString cellText(QXmlStreamReader& r, CellNotes& notes) {
        const QString type = attr(r, QLatin1String("t"));
        bool okStyle = false;
        const int style = attr(r, QLatin1String("s")).toInt(&okStyle);
        QString value, inlineText;
        bool hasInline = false, hasValue = false, hasFormula = false;
        // Counts the open elements, with the cell itself as 1. For a cell holding
        // <is><t>ab</t></is>, is makes it 2, t makes it 3 and back to 2, the end of is gives 1 and
        // the end of the cell 0. readElementText and skipCurrentElement consume the end tag
        // themselves, hence the decrement after each.
        int depth = 1;
        while (depth > 0 && !r.atEnd()) {
            r.readNext();
            if (r.isStartElement()) {
                ++depth;
                if (r.name() == QLatin1String("v")) {
                    value = r.readElementText();
                    hasValue = true;
                    --depth;
                } else if (r.name() == QLatin1String("f")) {
                    // Only the presence of a formula matters; its text is skipped.
                    hasFormula = true;
                    r.skipCurrentElement();
                    --depth;
                } else if (r.name() == QLatin1String("rPh")) {
                    // Phonetic hints carry t elements of their own, which would otherwise be added
                    // to the cell's text.
                    r.skipCurrentElement();
                    --depth;
                } else if (r.name() == QLatin1String("t")) {
                    // Rich text is split into several runs, so the pieces are joined.
                    inlineText += r.readElementText();
                    hasInline = true;
                    --depth;
                }
            } else if (r.isEndElement()) {
                --depth;
            }
        }
        // The value is a position in the shared table. One that is no number or lies outside the
        // table gives an empty text without a note.
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int i = value.trimmed().toInt(&ok);
            return ok && i >= 0 && i < shared.size() ? shared[i] : QString();
        }
        if (type == QLatin1String("inlineStr")) return inlineText;
        // Must come before the types below: without a value, a boolean formula would read as FALSE
        // and an error formula as #ERROR, though neither has been computed.
        if (hasFormula && !hasInline && value.isEmpty()) {
            // A string formula with an empty v element has an empty text as its result; without
            // the v element, or with another type, there is no result at all.
            notes.uncomputed =
                type == QLatin1String("str") && hasValue ? Uncomputed::EmptyText : Uncomputed::NoValue;
            return {};
        }
        if (type == QLatin1String("str")) return hasInline ? inlineText : value;
        if (type == QLatin1String("b")) return value.trimmed() == QLatin1String("1") ? "TRUE" : "FALSE";
        if (type == QLatin1String("e")) {
            notes.why = value.trimmed().isEmpty() ? QStringLiteral("#ERROR") : value.trimmed().left(20);
            return {};
        }
        // The first ten characters of an ISO date and time are its date, so the time of day is
        // dropped.
        if (type == QLatin1String("d")) return value.trimmed().left(10);
        if (value.isEmpty()) return {};
        bool ok = false;
        const double v = value.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v)) {
            notes.why = value.trimmed().left(20);
            return {};
        }
        // A cell without a style attribute gets the plain format, not style 0.
        const XfFormat format = okStyle && style >= 0 && size_t(style) < styleFormats.size()
                                    ? styleFormats[size_t(style)]
                                    : XfFormat();
        if (format.kind == NumKind::Date) {
            // An empty date text means the serial gave no date; the cell then shows the number
            // itself.
            const QString d = serialDateText(v, date1904);
            return d.isEmpty() ? numberText(v) : d;
        }
        if (format.kind == NumKind::Time) return timeText(v);
        // Set in addition to the returned text, which stays the number in its general form.
        if (!format.code.isEmpty()) notes.shown = digitPlacesText(v, format.code);
        return numberText(v);
    }
};

// A leading slash makes the target count from the archive's root, so the base is ignored.
// Otherwise base "xl/worksheets" with "../styles.xml" gives "xl/styles.xml". A ".." above the root
// is dropped.
QString joinPath(const QString& base, QString target) {
    if (target.startsWith(QLatin1Char('/'))) return target.mid(1);
    QStringList parts = base.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& p : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String("..")) {
            if (!parts.isEmpty()) parts.removeLast();
        } else if (p != QLatin1String(".")) {
            parts << p;
        }
    }
    return parts.join(QLatin1Char('/'));
}

// Relationship id -> target, relative to the folder of the part that owns the relationships.
std::map<QString, QString> relationships(zip_t* z, const QString& relsPart, const QString& baseDir,
                                         QString* officeDocument = nullptr) {
    std::map<QString, QString> out;
    const auto xml = part(z, relsPart);
    // A missing part gives an empty map, not an error; readWorkbook and xlsxReadable then go on
    // with the usual workbook path.
    if (!xml) return out;
    QXmlStreamReader r(*xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("Relationship")) {
            const QString target = joinPath(baseDir, attr(r, QLatin1String("Target")));
            out[attr(r, QLatin1String("Id"))] = target;
            // Only the end of the type is compared, because the transitional and strict forms of
            // the format begin their type names differently.
            if (officeDocument && attr(r, QLatin1String("Type")).endsWith(QLatin1String("/officeDocument")))
                *officeDocument = target;
        }
    }
    return out;
}

QStringList sharedStrings(zip_t* z, const QString& path) {
    QStringList out;
    const auto xml = part(z, path);
    if (!xml) return out;
    QXmlStreamReader r(*xml);
    QString cur;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("si"))
                cur.clear();
            else if (r.name() == QLatin1String("rPh"))
                r.skipCurrentElement();
            else if (r.name() == QLatin1String("t"))
                cur += r.readElementText();
        } else if (r.isEndElement() && r.name() == QLatin1String("si")) {
            // An empty entry is appended as well: cells refer to entries by position, and leaving
            // one out would shift all later texts.
            out << cur;
            if (out.size() > kMaxCells) break;
        }
    }
    return out;
}

// The result is indexed by a cell's s attribute, so it needs one entry per xf of cellXfs, in file
// order. The custom codes are looked up as each xf is met, which relies on the numFmt elements
// standing earlier in the part.
std::vector<XfFormat> styleFormats(zip_t* z, const QString& path) {
    std::vector<XfFormat> out;
    const auto xml = part(z, path);
    if (!xml) return out;
    std::map<int, XfFormat> custom;
    QXmlStreamReader r(*xml);
    // The cellStyleXfs list holds xf elements too; counting them would shift the style numbers of
    // the cells.
    bool inXfs = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("numFmt")) {
                const QString code = attr(r, QLatin1String("formatCode"));
                custom[attr(r, QLatin1String("numFmtId")).toInt()] = {codeKind(code), code};
            } else if (r.name() == QLatin1String("cellXfs")) {
                inXfs = true;
            } else if (inXfs && r.name() == QLatin1String("xf")) {
                const int id = attr(r, QLatin1String("numFmtId")).toInt();
                const auto it = custom.find(id);
                // A code defined in the workbook wins over the built-in meaning of the same id.
                out.push_back(it != custom.end() ? it->second : XfFormat{builtinKind(id), {}});
                if (out.size() > 65536) break;
            }
        } else if (r.isEndElement() && r.name() == QLatin1String("cellXfs")) {
            inXfs = false;
        }
    }
    return out;
}

// Goes from the package relationships to the workbook part, then to its own relationships, which
// turn the sheets' ids into part paths. On a failed return the archive is closed through the
// owning pointer.
std::unique_ptr<Reader> readWorkbook(std::unique_ptr<Zip> zip, QString* error) {
    zip_t* z = zip->z;
    QString main;
    relationships(z, QStringLiteral("_rels/.rels"), QString(), &main);
    if (main.isEmpty()) main = QStringLiteral("xl/workbook.xml");
    // For "xl/workbook.xml" this gives "xl" and "workbook.xml", and so the relationships part
    // "xl/_rels/workbook.xml.rels".
    const QString dir = main.section(QLatin1Char('/'), 0, -2);
    const QString file = main.section(QLatin1Char('/'), -1);
    const auto xml = part(z, main);
    if (!xml) {
        if (error) *error = QStringLiteral("no workbook part");
        return nullptr;
    }
    auto rels =
        relationships(z, joinPath(dir, QStringLiteral("_rels/") + file + QStringLiteral(".rels")), dir);
    auto out = std::make_unique<XlsxReader>();
    QXmlStreamReader r(*xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        if (r.name() == QLatin1String("workbookPr")) {
            const QString v = attr(r, QLatin1String("date1904"));
            out->date1904 = v == QLatin1String("1") || v == QLatin1String("true");
        } else if (r.name() == QLatin1String("sheet")) {
            const auto it = rels.find(attr(r, QLatin1String("id")));
            if (it == rels.end()) continue;  // a sheet without its part is left out
            out->names << attr(r, QLatin1String("name"));
            out->paths << it->second;
        }
    }
    // Stricter than readSheet: a workbook part that breaks off is refused too, since its sheet
    // list could be incomplete.
    if (r.hasError() || out->names.isEmpty()) {
        if (error) *error = QStringLiteral("the workbook lists no sheet");
        return nullptr;
    }
    // Both parts are optional. Without them the lists stay empty: shared texts come out empty and
    // numbers plain.
    for (const auto& [id, target] : rels) {
        if (target.endsWith(QLatin1String("sharedStrings.xml"))) out->shared = sharedStrings(z, target);
        if (target.endsWith(QLatin1String("styles.xml"))) out->styleFormats = styleFormats(z, target);
    }
    // Hands the archive to the reader for later readSheet calls; the raw pointer z stays valid
    // through the move.
    out->zip = std::move(zip);
    return out;
}

}  // namespace

// Checks only that the workbook part is listed in the archive, without unpacking or parsing it, so
// openXlsxFile can still fail after a true result.
bool xlsxReadable(const QString& path) {
    Zip zip;
    if (!openZipFile(zip, path)) return false;
    QString main;
    relationships(zip.z, QStringLiteral("_rels/.rels"), QString(), &main);
    if (main.isEmpty()) main = QStringLiteral("xl/workbook.xml");
    return zip_name_locate(zip.z, main.toUtf8().constData(), 0) >= 0;
}

std::unique_ptr<Reader> openXlsxFile(const QString& path, QString* error) {
    auto zip = std::make_unique<Zip>();
    if (!openZipFile(*zip, path)) {
        if (error) *error = QStringLiteral("not a zip file");
        return nullptr;
    }
    return readWorkbook(std::move(zip), error);
}

// The Zip holds its own reference to the bytes, so the caller may let go of them while the reader
// lives.
std::unique_ptr<Reader> openXlsxBytes(const QByteArray& bytes, QString* error) {
    auto zip = std::make_unique<Zip>();
    if (!openZipBytes(*zip, bytes)) {
        if (error) *error = QStringLiteral("not a zip file");
        return nullptr;
    }
    return readWorkbook(std::move(zip), error);
}

}  // namespace workbook
