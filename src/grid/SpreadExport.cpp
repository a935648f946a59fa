/*
 * Writes a grid to an .xlsx workbook with libxlsxwriter, and leads the user through it:
 * permission, question, file name, log and opening. exportToExcelFile does the leading and hands
 * the grid to writeGridXlsx, which can also be called alone with any path. The sheet counts from 0
 * and the grid's columns and data rows from 1, with the header rows on top, so data row r lands on
 * sheet row headerRows + r - 1. The clock and the opener can be replaced for the whole process
 * through two setters.
 */
#include "grid/SpreadExport.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QRect>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/AppState.h"
#include "common/messages.h"
#include "common/widgets/ShellOpen.h"
#include "grid/SpreadGrid.h"

namespace {

// Returned by reference, so the setter assigns to the same object that now() reads. While it is
// empty the system clock is used.
std::function<QDateTime()>& clockHook() {
    static std::function<QDateTime()> f;
    return f;
}
std::function<void(const QString&)>& openerHook() {
    static std::function<void(const QString&)> f;
    return f;
}

QDateTime now() { return clockHook() ? clockHook()() : QDateTime::currentDateTime(); }

// Override cursors stack in Qt, so each one set needs exactly one restore; the destructor gives it
// on every way out of the scope.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

QString numberFormat(const SpreadCellType& t) {
    const QString decimals =
        t.decimals > 0 ? QStringLiteral(".") + QString(t.decimals, QLatin1Char('0')) : QString();
    // Percent returns before the red section is considered, so negRed has no effect on it.
    if (t.kind == SpreadCellKind::Percent) return QStringLiteral("0") + decimals + QStringLiteral("%");
    const QString body = (t.separator ? QStringLiteral("#,##0") : QStringLiteral("0")) + decimals;
    // With a separator, two decimals and negRed this gives "#,##0.00;[Red]-#,##0.00". Excel drops
    // the minus sign in a second section of its own, so the format spells it out.
    return t.negRed ? body + QStringLiteral(";[Red]-") + body : body;
}

// The format of a number shown in brackets: each section's number between "(" and ")".
QString bracketedFormat(const SpreadCellType& t) {
    SpreadCellType number = t;
    // The copy is made a Number so that numberFormat takes its number branch whatever kind the
    // bracketed cell has.
    number.kind = SpreadCellKind::Number;
    QStringList sections = numberFormat(number).split(QLatin1Char(';'));
    for (QString& s : sections) {
        // Finds where the number itself begins, past a colour such as "[Red]", which contains none
        // of the three characters. "#,##0;[Red]-#,##0" thus becomes "(#,##0);[Red](-#,##0)".
        const qsizetype at = s.indexOf(QRegularExpression(QStringLiteral("[-#0]")));
        s = s.left(at) + QLatin1Char('(') + s.mid(at) + QLatin1Char(')');
    }
    return sections.join(QLatin1Char(';'));
}

// The number of a bracketed cell's text "(1,500)"; nullopt when it holds none.
std::optional<double> bracketedNumber(const QString& text) {
    if (!text.startsWith(QLatin1Char('(')) || !text.endsWith(QLatin1Char(')'))) return std::nullopt;
    bool ok = false;
    // "(1,500)" has 7 characters, the 5 inside are taken and 1500 comes out. The brackets do not
    // make it negative; only a minus sign inside does. "()" fails the conversion.
    const double v = QLocale::c().toDouble(text.mid(1, text.size() - 2).remove(QLatin1Char(',')), &ok);
    // The conversion also accepts words such as "inf" and "nan", which a sheet cannot hold as
    // numbers; such a cell stays text.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// One workbook format per combination used.
class Formats {
public:
    explicit Formats(lxw_workbook* wb) : m_wb(wb) {}
    // The formats belong to the workbook, which frees them when it closes, so the cached pointers
    // must not be used after that.
    lxw_format* get(bool bold, bool locked, SpreadAlign align, bool vcenter, const QString& numFmt) {
        // The number format goes in last: it may contain a "%", and no later arg() can then
        // mistake that for a place marker.
        const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                                .arg(int(bold))
                                .arg(int(locked))
                                .arg(int(align))
                                .arg(int(vcenter))
                                .arg(numFmt);
        auto it = m_cache.constFind(key);
        if (it != m_cache.constEnd()) return it.value();
        lxw_format* f = workbook_add_format(m_wb);
        if (bold) format_set_bold(f);
        // Excel treats a cell as locked unless its format says otherwise, so only the unlocked
        // state is written.
        if (!locked) format_set_unlocked(f);
        // A default alignment sets nothing, and Excel then puts numbers to the right and texts to
        // the left.
        if (align == SpreadAlign::Left) format_set_align(f, LXW_ALIGN_LEFT);
        if (align == SpreadAlign::Right) format_set_align(f, LXW_ALIGN_RIGHT);
        if (align == SpreadAlign::Center) format_set_align(f, LXW_ALIGN_CENTER);
        if (vcenter) format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        if (!numFmt.isEmpty()) format_set_num_format(f, numFmt.toUtf8().constData());
        m_cache.insert(key, f);
        return f;
    }

private:
    lxw_workbook* m_wb;
    QHash<QString, lxw_format*> m_cache;
};

// Excel holds at most 32767 characters in a cell, and the library refuses a longer string
// outright. Cutting it keeps the beginning instead of losing the cell.
QByteArray cellText(const QString& s) {
    constexpr int kMaxCellText = 32767;
    return (s.size() > kMaxCellText ? s.left(kMaxCellText) : s).toUtf8();
}

// Base path (without ".xlsx") that no earlier export has taken.
QString freeBasePath(const QString& folder, const QString& stamp) {
    // The workbook and its log share one base, so a base is free only when neither file exists; a
    // failed export that left just its log still takes its name. The second export of the same
    // second gets "_2", the next "_3".
    const QString first = QDir(folder).filePath(QStringLiteral("Exp") + stamp);
    QString base = first;
    for (int n = 2;
         QFile::exists(base + QStringLiteral(".xlsx")) || QFile::exists(base + QStringLiteral("LOG.TXT"));
         ++n)
        base = first + QStringLiteral("_%1").arg(n);
    return base;
}

void writeLog(const QString& logPath, const QDateTime& started, const QString& path, const QString& sheet,
              bool unlocked, const XlsxExportResult& r) {
    QFile f(logPath);
    // A log that cannot be written is passed over in silence and does not change the export's
    // result.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    out << "엑셀 내보내기\n";
    out << "시작: " << started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << "\n";
    out << "파일: " << QDir::toNativeSeparators(path) << "\n";
    out << "시트: " << sheet << "\n";
    out << "머리행: " << r.headerRows << "\n";
    out << "자료행: " << r.dataRows << "\n";
    out << "열: " << r.cols << "\n";
    out << "셀 잠금: " << (unlocked ? "해제" : "그리드와 같음") << "\n";
    out << "결과: "
        << (r.ok ? QStringLiteral("성공") : QStringLiteral("실패 (") + r.error + QStringLiteral(")")) << "\n";
}

}  // namespace

// An empty function given to either setter brings back the normal behaviour.
void setExcelExportClock(std::function<QDateTime()> clock) { clockHook() = std::move(clock); }
void setExcelExportOpener(std::function<void(const QString&)> opener) { openerHook() = std::move(opener); }

QString excelExportFolder() { return QDir(appState().programFolder).filePath(QStringLiteral("ExpExcel")); }

XlsxExportResult writeGridXlsx(const SpreadGrid& grid, const QString& path, const QString& sheetName,
                               bool unlockCells, bool withHeaderRows) {
    XlsxExportResult res;
    // This only builds the workbook in memory. The file is written by workbook_close, so a path
    // that cannot be written shows up as an error there.
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb) {
        res.error = QStringLiteral("cannot create the workbook");
        return res;
    }
    const QByteArray name = sheetName.toUtf8();
    // Excel limits a sheet name's length and characters. A name that fails falls back to "Sheet1",
    // and the export goes on.
    const bool nameOk =
        !sheetName.isEmpty() && workbook_validate_sheet_name(wb, name.constData()) == LXW_NO_ERROR;
    lxw_worksheet* ws = workbook_add_worksheet(wb, nameOk ? name.constData() : "Sheet1");
    Formats formats(wb);

    const int cols = grid.maxCols();
    const int headerRows = withHeaderRows ? grid.colHeaderRows() : 0;
    const int dataRows = grid.dataRowCnt();
    res.headerRows = headerRows;
    res.dataRows = dataRows;
    res.cols = cols;

    // Column formats reach the cells that are never written, such as those below the data, so
    // these can be edited too when unlockCells is set. Otherwise they keep Excel's locked default.
    lxw_format* colFormat =
        unlockCells ? formats.get(false, false, SpreadAlign::Default, false, QString()) : nullptr;
    for (int c = 1; c <= cols; ++c) {
        lxw_row_col_options opt{};
        opt.hidden = grid.colHidden(c) ? 1 : 0;
        worksheet_set_column_opt(ws, lxw_col_t(c - 1), lxw_col_t(c - 1), grid.colWidth(c), colFormat, &opt);
    }

    lxw_format* headFormat = formats.get(true, !unlockCells, SpreadAlign::Center, true, QString());
    for (int h = 0; h < headerRows; ++h)
        for (int c = 1; c <= cols; ++c) {
            const QByteArray t = cellText(grid.headerText(c, h));
            worksheet_write_string(ws, lxw_row_t(h), lxw_col_t(c - 1), t.constData(), headFormat);
        }

    // One data cell as the grid holds it.
    auto writeCell = [&](int c, int r) {
        // With two header rows, data row 1 goes to sheet row 2, the third line seen in Excel.
        const lxw_row_t row = lxw_row_t(headerRows + r - 1);
        const lxw_col_t col = lxw_col_t(c - 1);
        const SpreadCellType type = grid.cellType(c, r);
        const bool locked = !unlockCells && grid.isLocked(c, r);
        const bool bold = grid.fontBold(c, r);
        const SpreadAlign align = grid.hAlign(c, r);
        // a picture cell's text is its file's path, no content of the sheet
        const QString text = type.kind == SpreadCellKind::Picture ? QString() : grid.getText(c, r);
        const std::optional<double> inBrackets =
            type.bracketed ? bracketedNumber(text) : std::optional<double>();
        // Written as a real number, so Excel can calculate with it. A numeric cell without text
        // falls through to the blank branch instead of becoming 0.
        if (type.isNumeric() && !text.isEmpty()) {
            worksheet_write_number(ws, row, col, grid.getNumber(c, r),
                                   formats.get(bold, locked, align, false, numberFormat(type)));
        } else if (inBrackets) {
            // The value goes in without its brackets and the format puts them back: 1500 is stored
            // and "(1,500)" shown. A bracketed cell whose text holds no number is written as text
            // below.
            worksheet_write_number(ws, row, col, *inBrackets,
                                   formats.get(bold, locked, align, false, bracketedFormat(type)));
        } else if (!text.isEmpty()) {
            const QByteArray t = cellText(text);
            worksheet_write_string(ws, row, col, t.constData(),
                                   formats.get(bold, locked, align, false, QString()));
        } else if (!locked || bold) {
            // Keeps an empty cell's own lock and weight.
            worksheet_write_blank(ws, row, col, formats.get(bold, locked, align, false, QString()));
        }
    };
    for (int r = 1; r <= dataRows; ++r) {
        // A hidden row is still written with its cells, and showing it again in Excel brings the
        // data back.
        if (grid.rowHiddenFlag(r)) {
            lxw_row_col_options opt{};
            opt.hidden = 1;
            worksheet_set_row_opt(ws, lxw_row_t(headerRows + r - 1), LXW_DEF_ROW_HEIGHT, nullptr, &opt);
        }
        for (int c = 1; c <= cols; ++c) writeCell(c, r);
    }

    // Spans become merged ranges holding their anchor's text; a range overlapping
    // one merged before it is left out, as the sheet cannot hold both.
    std::vector<QRect> merged;
    auto merge = [&](int row, int col, int lastRow, int lastCol, lxw_format* f) {
        // x is the column and y the row, with both corners inside the area. A single cell has an
        // area of 1 and is refused, since a merged range needs at least two.
        const QRect area(QPoint(col, row), QPoint(lastCol, lastRow));
        if (area.width() * area.height() < 2) return false;
        for (const QRect& m : merged)
            if (m.intersects(area)) return false;
        merged.push_back(area);
        // The library fills the range itself, with an empty string in its first cell, so callers
        // write the anchor's content after this call; written before, it would be lost.
        worksheet_merge_range(ws, lxw_row_t(row), lxw_col_t(col), lxw_row_t(lastRow), lxw_col_t(lastCol), "",
                              f);
        return true;
    };
    for (const SpreadSpanBlock& s : grid.headerSpans()) {
        // A header span's row counts from 0 and its column from 1, hence the different bounds.
        if (s.row < 0 || s.row >= headerRows || s.col < 1 || s.col > cols) continue;
        // Cut to the rows exported: a span of 3 rows from row 1 under 2 header rows ends at row 1.
        const int lastRow = std::min(headerRows, s.row + s.rows) - 1;
        const int lastCol = std::min(cols, s.col + s.cols - 1);
        if (!merge(s.row, s.col - 1, lastRow, lastCol - 1, headFormat)) continue;
        const QByteArray t = cellText(grid.headerText(s.col, s.row));
        worksheet_write_string(ws, lxw_row_t(s.row), lxw_col_t(s.col - 1), t.constData(), headFormat);
    }
    for (const SpreadSpanBlock& s : grid.cellSpans()) {
        if (s.row > dataRows || s.col < 1 || s.col > cols) continue;
        // Here rows count from 1: with 5 data rows, a span of 3 from row 4 ends at row 5.
        const int lastRow = std::min(dataRows, s.row + s.rows - 1);
        const int lastCol = std::min(cols, s.col + s.cols - 1);
        const SpreadCellType type = grid.cellType(s.col, s.row);
        const bool locked = !unlockCells && grid.isLocked(s.col, s.row);
        // This format covers the whole range; writeCell then writes the anchor again with the
        // format of its own content.
        lxw_format* f = formats.get(grid.fontBold(s.col, s.row), locked, grid.hAlign(s.col, s.row), false,
                                    type.isNumeric() ? numberFormat(type) : QString());
        if (merge(headerRows + s.row - 1, s.col - 1, headerRows + lastRow - 1, lastCol - 1, f))
            writeCell(s.col, s.row);
    }

    // The locks take effect only on a protected sheet. No password is set, so the user can lift
    // the protection from Excel's menu.
    worksheet_protect(ws, nullptr, nullptr);
    // Writes the file and frees the workbook with its sheet and formats, also when it fails; none
    // of them may be touched afterwards.
    const lxw_error err = workbook_close(wb);
    res.ok = err == LXW_NO_ERROR;
    if (!res.ok) res.error = QString::fromUtf8(lxw_strerror(err));
    return res;
}

// Returns the path of the written file, or an empty string when the export is denied, there are no
// data rows, the user declines or the writing fails. Each of these except declining shows a
// message first.
QString exportToExcelFile(SpreadGrid& grid, const QString& sheetName, bool unlockCells, bool withoutConfirm,
                          bool wholeBook, bool openAfter, bool withHeaderRows) {
    Q_UNUSED(wholeBook);  // one grid makes one sheet either way
    if (appState().denyExcelExport) {
        msgInfo(
            QStringLiteral("[엑셀로 자료 내보내기] 사용권한이 없습니다.\r\n"
                           "프로그램 관리자에게 사용권한에 대해 문의바랍니다."));
        return QString();
    }
    if (grid.dataRowCnt() == 0) {
        msgInfo(QStringLiteral("엑셀로 보낼 데이터가 없습니다.\r\n자료 검색후 엑셀로 보내세요."));
        return QString();
    }
    if (!withoutConfirm &&
        msgAsk(QStringLiteral("엑셀로 자료를 내보내기 하시겠습니까?\r\n\r\n"
                              "※내보낸 자료가 엑셀에서 편집되지 않을 경우,\r\n"
                              "엑셀의 메뉴중 [도구] - [보호] -[시트보호 해제]를 클릭하세요."),
               QString(), true) != MsgYes)
        return QString();

    const QString folder = excelExportFolder();
    QDir().mkpath(folder);
    // Taken once, so the file name and the log's start time agree.
    const QDateTime started = now();
    const QString base = freeBasePath(folder, started.toString(QStringLiteral("yyMMdd_HHmmss")));
    QString path = base + QStringLiteral(".xlsx");
    XlsxExportResult r;
    {
        // The inner block ends the wait cursor before a message box can open. The log is written
        // inside it for a failed export as well.
        WaitCursor wait;
        r = writeGridXlsx(grid, path, sheetName, unlockCells, withHeaderRows);
        writeLog(base + QStringLiteral("LOG.TXT"), started, path, sheetName, unlockCells, r);
    }
    if (!r.ok) {
        msgWarn(QStringLiteral("엑셀로 내보내기에 실패했습니다."));
        return QString();
    }
    if (openAfter) {
        // A set opener replaces the shell entirely. The path is returned whether or not a program
        // opened the file, since the export itself has succeeded.
        if (openerHook())
            openerHook()(path);
        else if (!shellOpen(grid.window(), path))
            // no program here opens the file: say where it is
            msgInfo(QStringLiteral("엑셀 파일을 열 수 있는 프로그램이 없어, 다음 위치에 저장했습니다.\r\n") +
                    QDir::toNativeSeparators(path));
    }
    return path;
}
