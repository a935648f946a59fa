// Probing, opening and the cell text rules shared by both workbook formats.
#include "grid/Workbook.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <cmath>

#include "grid/WorkbookFormats.h"

namespace workbook {

// The widest row counts, as nothing in the struct forces rows of equal length.
int SheetCells::usedCols() const {
    int n = 0;
    for (const QStringList& r : cells) n = std::max(n, int(r.size()));
    return n;
}

QString SheetCells::text(int row, int col) const {
    if (row < 0 || row >= usedRows() || col < 0) return {};
    const QStringList& r = cells[size_t(row)];
    return col < r.size() ? r[col] : QString();
}

// The pointer leads into the unread list and holds only while that list is unchanged; null means
// the cell was read.
const UnreadCell* SheetCells::unreadAt(int row, int col) const {
    for (const UnreadCell& u : unread)
        if (u.row == row && u.col == col) return &u;
    return nullptr;
}

const Uncomputed* SheetCells::uncomputedAt(int row, int col) const {
    const auto it = uncomputed.find({row, col});
    return it == uncomputed.end() ? nullptr : &it->second;
}

QString SheetCells::shownText(int row, int col) const {
    const auto it = shown.find({row, col});
    return it == shown.end() ? text(row, col) : it->second;
}

namespace {
template <typename T>
std::map<std::pair<int, int>, T> rowsOfMap(const std::map<std::pair<int, int>, T>& in, int firstRow) {
    // Keys sort by row, then column, so lower_bound skips the earlier rows at once. Subtracting
    // the same number from each row keeps the order, which makes the end the right hint.
    std::map<std::pair<int, int>, T> out;
    for (auto it = in.lower_bound({firstRow, 0}); it != in.end(); ++it)
        out.emplace_hint(out.end(), std::pair{it->first.first - firstRow, it->first.second}, it->second);
    return out;
}
}  // namespace

// Row numbers are counted anew from firstRow: with firstRow 2, an unread cell at row 5 is listed
// at row 3. A firstRow outside the sheet gives an empty sheet.
SheetCells SheetCells::rowsFrom(int firstRow) const {
    SheetCells out;
    if (firstRow < 0 || firstRow >= usedRows()) return out;
    out.cells.assign(cells.begin() + firstRow, cells.end());
    for (const UnreadCell& u : unread)
        if (u.row >= firstRow) out.unread.push_back({u.row - firstRow, u.col, u.why});
    out.uncomputed = rowsOfMap(uncomputed, firstRow);
    out.shown = rowsOfMap(shown, firstRow);
    return out;
}

QString cellName(int row, int col) {
    QString letters;
    // Letters count from A = 1 with no zero digit, hence the c - 1: column 27 starts with c = 28,
    // gives "B", then c = 1 gives "A", so "AB".
    for (int c = col + 1; c > 0; c = (c - 1) / 26) letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

QString numberText(double v) {
    if (!std::isfinite(v)) return {};
    // Catches negative zero too, which would otherwise come out as "-0".
    if (v == 0) return QStringLiteral("0");
    return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

QString serialDateText(double serial, bool date1904) {
    // In the 1900 system 2958465 is the last day of year 9999, so serials from the next one on are
    // refused.
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466) return {};
    const qint64 day = qint64(std::floor(serial));
    QDate d;
    if (date1904)
        d = QDate(1904, 1, 1).addDays(day);
    else if (day < 1)
        return {};
    else  // the 1900 system counts a 29 February 1900 that never was
        d = day < 61 ? QDate(1899, 12, 31).addDays(day) : QDate(1899, 12, 30).addDays(day);
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString timeText(double serial) {
    if (!std::isfinite(serial) || serial < 0) return {};
    const double frac = serial - std::floor(serial);
    int secs = int(std::lround(frac * 86400.0));
    // Rounding can reach a full day: 0.999999 gives 86400 seconds, which is shown as "00:00:00"
    // rather than "24:00:00".
    if (secs >= 86400) secs = 0;
    return QStringLiteral("%1:%2:%3")
        .arg(secs / 3600, 2, 10, QLatin1Char('0'))
        .arg(secs / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(secs % 60, 2, 10, QLatin1Char('0'));
}

// Works in two passes: the first finds the used range from the non-empty texts and the notes, the
// second fills a table of that size. The size check stands between them, so a few scattered cells
// cannot force a huge allocation: 1,000,000 rows by 5 columns is refused.
std::optional<SheetCells> denseSheet(const std::map<std::pair<int, int>, QString>& sparse, SheetCells notes,
                                     QString* error) {
    int rows = 0, cols = 0;
    const auto reach = [&](int row, int col) {
        rows = std::max(rows, row + 1);
        cols = std::max(cols, col + 1);
    };
    for (const auto& [at, t] : sparse)
        if (!t.isEmpty()) reach(at.first, at.second);
    // an error cell or a formula without its value holds data though it stands empty
    for (const UnreadCell& u : notes.unread) reach(u.row, u.col);
    for (const auto& [at, kind] : notes.uncomputed) reach(at.first, at.second);
    // Multiplied as qint64, because the row and column limits together exceed an int.
    if (qint64(rows) * cols > kMaxCells) {
        if (error) *error = QStringLiteral("sheet too large: %1 rows, %2 columns").arg(rows).arg(cols);
        return std::nullopt;
    }
    SheetCells out = std::move(notes);
    out.cells.assign(size_t(rows), QStringList());
    for (QStringList& r : out.cells) r.resize(cols);
    for (const auto& [at, t] : sparse)
        if (at.first < rows && at.second < cols) out.cells[size_t(at.first)][at.second] = t;
    return out;
}

Probe probe(const QString& path, Format* format) {
    // Set first, so the early returns below leave None in it.
    if (format) *format = Format::None;
    QFile f(path);
    if (!f.exists()) return Probe::NotWorkbook;
    if (!f.open(QIODevice::ReadOnly)) return Probe::CannotOpen;
    const QByteArray head = f.read(8);
    f.close();
    Format fmt = Format::None;
    // The leading bytes only choose which check to run; other kinds of files share both
    // containers, so xlsProbe or xlsxReadable must still confirm a workbook.
    if (head == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
        const Probe p = xlsProbe(path);
        if (p != Probe::Workbook) return p;
        fmt = Format::Xls;
    } else if (head.startsWith("PK\x03\x04"))
        fmt = xlsxReadable(path) ? Format::Xlsx : Format::None;
    if (format) *format = fmt;
    return fmt == Format::None ? Probe::NotWorkbook : Probe::Workbook;
}

std::unique_ptr<Reader> open(const QString& path, QString* error) {
    Format fmt = Format::None;
    const Probe p = probe(path, &fmt);
    if (p != Probe::Workbook) {
        if (error)
            *error = p == Probe::CannotOpen ? QStringLiteral("cannot open the file")
                     : p == Probe::Damaged  ? damagedWorkbookText()
                                            : QStringLiteral("not a workbook");
        return nullptr;
    }
    // After Probe::Workbook the format is Xls or Xlsx, never None, so anything but Xls goes to the
    // .xlsx reader.
    return fmt == Format::Xls ? openXls(path, error) : openXlsxFile(path, error);
}

}  // namespace workbook
