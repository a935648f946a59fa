// Legacy .xls workbooks, read by the helper zorim-xlsread in a child process: FreeXL over-reads
// and crashes on some damaged files, and such a file must not take the program down. A crash,
// an exit other than the answer, a broken answer or the time limit make the file unreadable.
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>

#include "grid/WorkbookFormats.h"
#include "grid/XlsChildProtocol.h"
#include "platform/OutsideProgram.h"

namespace workbook {

namespace {

// A damaged file may make FreeXL loop; an honest sheet of the largest size is read far sooner.
int g_timeLimitMs = 60000;

// An empty variable counts as unset, so the file beside the program is then used.
QString helperPath() {
    const QString chosen = qEnvironmentVariable(xlschild::kProgramVariable);
    if (!chosen.isEmpty()) return chosen;
#ifdef Q_OS_WIN
    const QString file = QStringLiteral("zorim-xlsread.exe");
#else
    const QString file = QStringLiteral("zorim-xlsread");
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(file);
}

// The end starts as Damaged, so an early return in runHelper reports damage without setting
// anything. The body is filled only for Answered.
struct ChildRun {
    enum class End { Answered, NotWorkbook, Damaged } end = End::Damaged;
    QByteArray body;  // the answer between the frame marks
};

// The exit code is looked at only after a run that finished. Any code but 0 and kNotWorkbook keeps
// the default end, so kBadArguments also comes back as Damaged.
ChildRun runHelper(const QStringList& args) {
    ChildRun run;
    const ProgramRun p = runProgram({helperPath(), args}, g_timeLimitMs);
    if (p.end != ProgramRun::End::Finished) return run;
    if (p.exitCode == xlschild::kNotWorkbook) {
        run.end = ChildRun::End::NotWorkbook;
        return run;
    }
    if (p.exitCode != 0) return run;
    run.body = p.output;
    run.end = ChildRun::End::Answered;
    return run;
}

// Reads the framed answer; false when it is broken or incomplete.
bool readAnswer(const QByteArray& bytes, const std::function<void(QDataStream&)>& body) {
    QDataStream s(bytes);
    // The helper must write with a matching stream version, since the encoding of Qt types can
    // differ between versions.
    s.setVersion(QDataStream::Qt_6_0);
    quint32 start = 0, end = 0;
    s >> start;
    // Checked before the body runs, so output that is no frame is never parsed as an answer.
    if (start != xlschild::kFrameStart) return false;
    body(s);
    s >> end;
    // The status catches reads past the end, which leave default values behind, and atEnd refuses
    // bytes after the end mark.
    return s.status() == QDataStream::Ok && end == xlschild::kFrameEnd && s.atEnd();
}

// Keeps only the path and the sheet names. Each readSheet call with a valid index starts the
// helper anew, so no table is held between calls.
class XlsReader : public Reader {
public:
    XlsReader(QString path, QStringList names) : m_path(std::move(path)), m_names(std::move(names)) {}

    QStringList sheetNames() const override { return m_names; }

    std::optional<SheetCells> readSheet(int index) override {
        m_error.clear();
        if (index < 0 || index >= m_names.size()) {
            m_error = QStringLiteral("no sheet %1").arg(index);
            return std::nullopt;
        }
        const ChildRun run = runHelper({QStringLiteral("sheet"), QString::number(index), m_path});
        bool ok = false;
        QString why;
        SheetCells sheet;
        // The reads must follow the order of the helper's writes: ok, why, the rows, the unread
        // cells, then the two lists of readNotes. A value added on one side only shifts all that
        // follows.
        const bool whole = run.end == ChildRun::End::Answered && readAnswer(run.body, [&](QDataStream& s) {
                               s >> ok >> why;
                               // A refusal ends after its reason. Reading on would take the end
                               // mark for a row count.
                               if (!ok) return;
                               quint32 rows = 0;
                               s >> rows;
                               // The count is checked before reserve, so a broken one cannot ask
                               // for a huge allocation. The status set here makes readAnswer
                               // return false.
                               if (rows > quint32(kMaxRows)) return s.setStatus(QDataStream::ReadCorruptData);
                               sheet.cells.reserve(rows);
                               // The status in the condition ends the loop at the first failed
                               // read instead of running through the whole claimed count.
                               for (quint32 r = 0; r < rows && s.status() == QDataStream::Ok; ++r) {
                                   QStringList row;
                                   s >> row;
                                   sheet.cells.push_back(std::move(row));
                               }
                               quint32 unread = 0;
                               s >> unread;
                               if (unread > quint32(kMaxCells))
                                   return s.setStatus(QDataStream::ReadCorruptData);
                               for (quint32 i = 0; i < unread && s.status() == QDataStream::Ok; ++i) {
                                   qint32 row = 0, col = 0;
                                   QString why;
                                   s >> row >> col >> why;
                                   sheet.unread.push_back({row, col, why});
                               }
                               readNotes(s, sheet);
                           });
        // Tested before ok, because a broken answer may have delivered an ok and a reason that
        // mean nothing.
        if (!whole || !withinLimits(sheet)) {
            m_error = damagedWorkbookText();
            return std::nullopt;
        }
        if (!ok) {
            m_error = why;
            return std::nullopt;
        }
        return sheet;
    }

private:
    // The uncomputed formula cells and the shown texts of the answer.
    static void readNotes(QDataStream& s, SheetCells& sheet) {
        // The same variable takes both counts, one after the other; each is checked before its
        // loop.
        quint32 n = 0;
        s >> n;
        if (n > quint32(kMaxCells)) return s.setStatus(QDataStream::ReadCorruptData);
        for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
            qint32 row = 0, col = 0, kind = 0;
            s >> row >> col >> kind;
            // Checked before the cast, so the map never gets a kind outside these two values.
            if (kind != qint32(Uncomputed::NoValue) && kind != qint32(Uncomputed::EmptyText))
                return s.setStatus(QDataStream::ReadCorruptData);
            sheet.uncomputed[{row, col}] = Uncomputed(kind);
        }
        s >> n;
        if (n > quint32(kMaxCells)) return s.setStatus(QDataStream::ReadCorruptData);
        for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
            qint32 row = 0, col = 0;
            QString text;
            s >> row >> col >> text;
            sheet.shown[{row, col}] = text;
        }
    }

    // The helper's table as it makes it: rows of one width within the cell limit.
    static bool withinLimits(const SheetCells& sheet) {
        // The product is taken in 64 bits: 65536 rows by 65536 columns would already overflow a
        // 32-bit int. The loop then refuses rows of uneven width, so a column index valid in one
        // row is valid in each.
        const int cols = sheet.usedCols();
        if (cols > kMaxCols || qint64(sheet.usedRows()) * cols > kMaxCells) return false;
        for (const QStringList& row : sheet.cells)
            if (row.size() != cols) return false;
        return true;
    }

    QString m_path;
    QStringList m_names;
};

}  // namespace

// Takes effect from the next helper run. The limit counts per run, so probing, listing the names
// and reading a sheet each get the full time.
void setXlsTimeLimit(int ms) { g_timeLimitMs = ms; }

QString damagedWorkbookText() { return QStringLiteral("엑셀파일이 손상되어 읽을 수 없습니다."); }

// The probe's answer has an empty body, so only the two marks, eight bytes in all, count as a
// workbook; more or fewer bytes mean Damaged.
Probe xlsProbe(const QString& path) {
    const ChildRun run = runHelper({QStringLiteral("probe"), path});
    switch (run.end) {
        case ChildRun::End::Answered:
            return readAnswer(run.body, [](QDataStream&) {}) ? Probe::Workbook : Probe::Damaged;
        case ChildRun::End::NotWorkbook:
            return Probe::NotWorkbook;
        case ChildRun::End::Damaged:
            break;
    }
    return Probe::Damaged;
}

// The names are read once and handed to the reader, whose sheet index is the position in this
// list. A whole answer with ok false passes on the helper's own reason; a broken one gives the
// general damage text. The error pointer may be null.
std::unique_ptr<Reader> openXls(const QString& path, QString* error) {
    const ChildRun run = runHelper({QStringLiteral("names"), path});
    bool ok = false;
    QString why;
    QStringList names;
    const bool whole = run.end == ChildRun::End::Answered &&
                       readAnswer(run.body, [&](QDataStream& s) { s >> ok >> why >> names; });
    if (!whole || !ok) {
        if (error) *error = whole ? why : damagedWorkbookText();
        return nullptr;
    }
    return std::make_unique<XlsReader>(path, names);
}

}  // namespace workbook
