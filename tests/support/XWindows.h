#pragma once
// What the X server says of the windows of other processes (through xprop and xwininfo): the
// frame of a process's window once the window manager has mapped it.
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace xwindows {

inline QString run(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(10000)) return {};
    return QString::fromLatin1(p.readAllStandardOutput());
}

// The windows the window manager manages (the root window's client list).
inline QStringList managedWindows() {
    const QString out =
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
    QStringList ids;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("0x[0-9a-fA-F]+")).globalMatch(out))
        ids << m.captured();
    return ids;
}

// The numbers of a window's property ("" or none: missing).
inline QList<int> numbers(const QString& window, const char* property) {
    const QString out =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QString::fromLatin1(property)});
    QList<int> n;
    const qsizetype at = out.indexOf(QLatin1Char('='));
    if (at < 0) return n;
    for (const QString& part : out.mid(at + 1).split(QLatin1Char(','))) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (ok) n << v;
    }
    return n;
}

}  // namespace xwindows

// The frame (with the title bar and borders the window manager draws) of the viewable window of
// process pid that the window manager manages; none while there is no such window or frame yet.
inline std::optional<QRect> xFrameOfProcess(qint64 pid) {
    using namespace xwindows;
    for (const QString& w : managedWindows()) {
        if (numbers(w, "_NET_WM_PID") != QList<int>{int(pid)}) continue;
        const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), w});
        if (!info.contains(QLatin1String("Map State: IsViewable"))) continue;
        auto field = [&info](const char* label) {
            const QRegularExpressionMatch m =
                QRegularExpression(QString::fromLatin1(label) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
            return m.hasMatch() ? std::optional<int>(m.captured(1).toInt()) : std::nullopt;
        };
        const auto x = field("Absolute upper-left X"), y = field("Absolute upper-left Y"),
                   width = field("Width"), height = field("Height");
        const QList<int> e = numbers(w, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
        if (!x || !y || !width || !height || e.size() != 4) continue;
        return QRect(*x - e[0], *y - e[2], *width + e[0] + e[1], *height + e[2] + e[3]);
    }
    return std::nullopt;
}
