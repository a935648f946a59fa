/*
 * Reads legacy workbooks in two passes over the same file: FreeXL gives the plain cells, then the
 * workbook's own records give formula results, errors, booleans and the shown text of numbers
 * under digit places. Each public function opens the book for itself through a handle that closes
 * on return, so nothing is kept between calls. In readSheet the cells gather in a sparse map keyed
 * by zero-based row and column, where the second pass overwrites the first. The map and the notes
 * about special cells then go to denseSheet, which builds the result.
 */
#include "grid/xlsread/XlsDirect.h"

#include <freexl.h>

#include <QFile>

#include "grid/WorkbookFormats.h"
#include "grid/xlsread/XlsFormulas.h"

namespace xlsdirect {

namespace {

// FreeXL takes a byte path. The array is a temporary, so constData() on it holds only until the
// end of the calling expression.
QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

// An empty string stands for "no text", and readSheet leaves such cells out of its map. Types
// without a case of their own end there too.
QString cellText(const FreeXL_CellValue& v) {
    switch (v.type) {
        case FREEXL_CELL_INT:
            return QString::number(v.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return workbook::numberText(v.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_TIME:
            return v.value.text_value ? QString::fromUtf8(v.value.text_value) : QString();
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:  // "yyyy-MM-dd hh:mm:ss": the day alone
            // "2024-03-05 13:30:00" becomes "2024-03-05"; a pure time cell goes through the case
            // above and keeps its whole text.
            return v.value.text_value ? QString::fromUtf8(v.value.text_value).left(10) : QString();
        default:
            return {};
    }
}

// A formula's stored result as the cell shows it: a number under a date or time format as a
// date or time cell, one under digit places with its shown text in *shown.
QString formulaText(const xlsformulas::Result& f, const xlsformulas::Formats& formats,
                    std::map<std::pair<int, int>, QString>* shown) {
    switch (f.kind) {
        case xlsformulas::Result::Kind::Number: {
            const workbook::NumKind kind = formats.kind(f.xf);
            if (kind == workbook::NumKind::Date) {
                // When no date text comes back the code falls through to the plain number, so the
                // value is not lost; times are handled the same way.
                const QString d = workbook::serialDateText(f.number, formats.date1904);
                if (!d.isEmpty()) return d;
            } else if (kind == workbook::NumKind::Time) {
                const QString t = workbook::timeText(f.number);
                if (!t.isEmpty()) return t;
            } else if (const auto t = workbook::digitPlacesText(f.number, formats.code(f.xf))) {
                (*shown)[{f.row, f.col}] = *t;
            }
            // Under digit places the cell still holds the number itself; only *shown carries the
            // rounded or padded form.
            return workbook::numberText(f.number);
        }
        case xlsformulas::Result::Kind::Text:
            return f.text;
        case xlsformulas::Result::Kind::Boolean:
            return f.number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        case xlsformulas::Result::Kind::Unread:
            break;
    }
    // An Unread result leaves the cell empty; readSheet reports its text as the reason instead.
    return {};
}

// An open workbook, closed on leaving.
struct Handle {
    // Pass it by reference: a copy would close the same FreeXL handle a second time.
    const void* h = nullptr;
    ~Handle() {
        if (h) freexl_close(h);
    }
};

bool openBook(const QString& path, Handle& book, QString* error) {
    const int rc = freexl_open(nativePath(path).constData(), &book.h);
    if (rc == FREEXL_OK) return true;
    if (error) *error = QStringLiteral("the workbook cannot be read (%1)").arg(rc);
    return false;
}

}  // namespace

bool readable(const QString& path) {
    Handle book;
    unsigned int count = 0;
    // The order matters: the first call fills book.h, which the second one uses. A file that opens
    // but gives no sheet count is refused.
    return freexl_open_info(nativePath(path).constData(), &book.h) == FREEXL_OK &&
           freexl_get_info(book.h, FREEXL_BIFF_SHEET_COUNT, &count) == FREEXL_OK;
}

std::optional<QStringList> sheetNames(const QString& path, QString* error) {
    Handle book;
    if (!openBook(path, book, error)) return std::nullopt;
    unsigned int count = 0;
    if (freexl_get_info(book.h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) count = 0;
    QStringList names;
    // FreeXL takes the sheet index as an unsigned short, so the bound keeps the cast from wrapping
    // round.
    for (unsigned int i = 0; i < count && i < 65535; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(book.h, static_cast<unsigned short>(i), &name) != FREEXL_OK)
            name = nullptr;
        // A sheet without a readable name still takes its place, so list positions stay equal to
        // sheet indexes: index 0 becomes "Sheet1".
        names << (name ? QString::fromUtf8(name) : QStringLiteral("Sheet%1").arg(i + 1));
    }
    return names;
}

std::optional<workbook::SheetCells> readSheet(const QString& path, int index, QString* error) {
    Handle book;
    if (!openBook(path, book, error)) return std::nullopt;
    unsigned int count = 0;
    if (freexl_get_info(book.h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) count = 0;
    // The negative test comes first because unsigned(-1) would be a huge number. With three sheets
    // 0 to 2 pass and 3 fails; a failed count is 0 and refuses every index.
    if (index < 0 || unsigned(index) >= count || index > 65535) {
        if (error) *error = QStringLiteral("no sheet %1").arg(index);
        return std::nullopt;
    }
    unsigned int rows = 0;
    unsigned short cols = 0;
    // FreeXL's dimensions and cell values refer to the active worksheet, so the selection has to
    // come before both.
    if (freexl_select_active_worksheet(book.h, static_cast<unsigned short>(index)) != FREEXL_OK ||
        freexl_worksheet_dimensions(book.h, &rows, &cols) != FREEXL_OK) {
        if (error) *error = QStringLiteral("the sheet cannot be read");
        return std::nullopt;
    }
    // Widened before multiplying: 70000 rows by 65535 columns is 4,587,450,000, which would wrap
    // in 32 bits and could slip under the limit.
    if (qint64(rows) * cols > workbook::kMaxCells) {
        if (error) *error = QStringLiteral("sheet too large: %1 rows, %2 columns").arg(rows).arg(cols);
        return std::nullopt;
    }
    std::map<std::pair<int, int>, QString> sparse;
    for (unsigned int r = 0; r < rows && r < unsigned(workbook::kMaxRows); ++r)
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue v;
            // One unreadable cell stays blank and does not fail the sheet.
            if (freexl_get_cell_value(book.h, r, c, &v) != FREEXL_OK) continue;
            const QString t = cellText(v);
            if (!t.isEmpty()) sparse[{int(r), int(c)}] = t;
        }
    // FreeXL gives formula cells no value, and error constants and booleans as 1 or 0: their
    // stored results, errors and TRUE/FALSE come from the records
    const char* name = nullptr;
    // The records are searched by sheet name first and by index when no name matches, so a missing
    // name is passed on as an empty one.
    if (freexl_get_worksheet_name(book.h, static_cast<unsigned short>(index), &name) != FREEXL_OK)
        name = nullptr;
    const QString sheetName = name ? QString::fromUtf8(name) : QString();
    workbook::SheetCells notes;
    // These three are references into notes, which is moved away at the end; do not use them after
    // that.
    std::vector<workbook::UnreadCell>& unread = notes.unread;
    std::map<std::pair<int, int>, workbook::Uncomputed>& uncomputed = notes.uncomputed;
    std::map<std::pair<int, int>, QString>& shown = notes.shown;
    // Without a stream the cells FreeXL gave stand alone.
    if (const std::optional<QByteArray> stream = xlsformulas::workbookStream(path)) {
        const xlsformulas::Formats formats = xlsformulas::bookFormats(*stream);
        for (const xlsformulas::Result& f : xlsformulas::sheetFormulas(*stream, sheetName, index)) {
            if (f.row >= workbook::kMaxRows || f.col >= workbook::kMaxCols) continue;
            // This replaces what FreeXL stored, so a boolean given as "1" becomes "TRUE". The
            // entry is made even when the new text is empty.
            QString& cell = sparse[{f.row, f.col}];
            cell = formulaText(f, formats, &shown);
            // An empty cell alone would not tell why it is empty, so the reason is noted: a number
            // without text, a formula whose result is an empty text, or an error such as
            // "#DIV/0!".
            if (f.kind == xlsformulas::Result::Kind::Number && cell.isEmpty())
                unread.push_back({f.row, f.col, QStringLiteral("#NUM!")});
            else if (f.kind == xlsformulas::Result::Kind::Text && f.text.isEmpty())
                uncomputed[{f.row, f.col}] = workbook::Uncomputed::EmptyText;
            else if (f.kind == xlsformulas::Result::Kind::Unread)
                unread.push_back({f.row, f.col, f.text});
        }
        // number cells under digit places show other digits than their values
        std::vector<bool> places(formats.xfFormat.size());
        bool any = false;
        // The flags are indexed by XF number, the same number each NumberCell carries. If none is
        // set, the second walk through the sheet's records is spared.
        for (size_t xf = 0; xf < places.size(); ++xf)
            if (workbook::digitPlaces(formats.code(int(xf)))) places[xf] = any = true;
        if (any)
            for (const xlsformulas::NumberCell& n :
                 xlsformulas::sheetNumbers(*stream, sheetName, index, places))
                if (const auto t = workbook::digitPlacesText(n.value, formats.code(n.xf)))
                    shown[{n.row, n.col}] = *t;
    }
    return workbook::denseSheet(sparse, std::move(notes), error);
}

}  // namespace xlsdirect
