// zorim-xlsread: reads one legacy .xls file through FreeXL in a process of its own, so that a
// damaged file can take down no more than this helper. See grid/XlsChildProtocol.h.
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>

#include "grid/XlsChildProtocol.h"
#include "grid/xlsread/XlsDirect.h"

namespace {
// Builds the whole frame in memory and writes it in one piece between the start and end marks.
// Returns 1 when stdout cannot be opened or takes fewer bytes than the frame has.
int answer(const std::function<void(QDataStream&)>& body) {
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    // The byte layout of Qt types depends on this version, so the reading side has to use the same
    // one.
    s.setVersion(QDataStream::Qt_6_0);
    s << xlschild::kFrameStart;
    body(s);
    s << xlschild::kFrameEnd;
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return 1;
    out.flush();
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    // Success is an empty frame, just the two marks; failure is told by the exit code alone.
    if (mode == QLatin1String("probe") && args.size() == 2)
        return xlsdirect::readable(args[1]) ? answer([](QDataStream&) {}) : xlschild::kNotWorkbook;
    if (mode == QLatin1String("names") && args.size() == 2) {
        QString error;
        const auto names = xlsdirect::sheetNames(args[1], &error);
        // A failure is still a full answer: false, the reason and an empty list.
        return answer([&](QDataStream& s) { s << bool(names) << error << names.value_or(QStringList()); });
    }
    bool isNumber = false;
    // A missing argument reads as an empty string, which leaves isNumber false.
    const int index = args.value(1).toInt(&isNumber);
    if (mode == QLatin1String("sheet") && args.size() == 3 && isNumber) {
        QString error;
        const auto sheet = xlsdirect::readSheet(args[2], index, &error);
        return answer([&](QDataStream& s) {
            // The reader depends on this order: flag, error, then cells, unread, uncomputed and
            // shown, each led by its count. A failed read ends after the error.
            s << bool(sheet) << error;
            if (!sheet) return;
            s << quint32(sheet->cells.size());
            for (const QStringList& row : sheet->cells) s << row;
            s << quint32(sheet->unread.size());
            for (const workbook::UnreadCell& u : sheet->unread) s << qint32(u.row) << qint32(u.col) << u.why;
            s << quint32(sheet->uncomputed.size());
            for (const auto& [at, kind] : sheet->uncomputed)
                s << qint32(at.first) << qint32(at.second) << qint32(kind);
            s << quint32(sheet->shown.size());
            for (const auto& [at, text] : sheet->shown) s << qint32(at.first) << qint32(at.second) << text;
        });
    }
    return xlschild::kBadArguments;
}
