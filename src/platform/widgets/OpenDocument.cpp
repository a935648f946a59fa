/*
 * Decides from a file's name, and outside Windows also from its execute permission, whether it may
 * go to the desktop's handler. openWithDesktop sorts its input into web page, other scheme or
 * local path, and asks openKind about the local ones. Programs are refused, documents are opened,
 * and the rest depends on the caller's openUnknown. Folders have an entry point of their own that
 * skips the kind check.
 */
#include "platform/widgets/OpenDocument.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace {
// The ending Windows goes by: trailing dots and blanks of the name do not count ("a.exe. " opens as a.exe).
QString windowsSuffix(QString name) {
    while (!name.isEmpty() && (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))))
        name.chop(1);
    // The last dot decides, so "report.pdf.exe" gives "exe". A name without a dot gives an empty
    // suffix, which is in neither list.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}
}  // namespace

OpenKind openKind(const QString& path) {
    // Kinds Windows runs or installs (programs, scripts, shortcuts, consoles, disk images).
    static const QStringList programs = {
        QStringLiteral("exe"),         QStringLiteral("com"),       QStringLiteral("bat"),
        QStringLiteral("cmd"),         QStringLiteral("msi"),       QStringLiteral("msp"),
        QStringLiteral("mst"),         QStringLiteral("scr"),       QStringLiteral("pif"),
        QStringLiteral("cpl"),         QStringLiteral("lnk"),       QStringLiteral("vb"),
        QStringLiteral("vbs"),         QStringLiteral("vbe"),       QStringLiteral("js"),
        QStringLiteral("jse"),         QStringLiteral("ws"),        QStringLiteral("wsf"),
        QStringLiteral("wsh"),         QStringLiteral("wsc"),       QStringLiteral("sct"),
        QStringLiteral("ps1"),         QStringLiteral("psm1"),      QStringLiteral("psd1"),
        QStringLiteral("ps1xml"),      QStringLiteral("psc1"),      QStringLiteral("hta"),
        QStringLiteral("jar"),         QStringLiteral("msc"),       QStringLiteral("chm"),
        QStringLiteral("url"),         QStringLiteral("scf"),       QStringLiteral("inf"),
        QStringLiteral("py"),          QStringLiteral("pyw"),       QStringLiteral("xll"),
        QStringLiteral("application"), QStringLiteral("appref-ms"), QStringLiteral("settingcontent-ms"),
        QStringLiteral("iso"),         QStringLiteral("img"),       QStringLiteral("vhd"),
        QStringLiteral("vhdx"),        QStringLiteral("gadget"),    QStringLiteral("shb"),
        QStringLiteral("shs"),         QStringLiteral("reg"),       QStringLiteral("dll"),
        QStringLiteral("ocx"),         QStringLiteral("sys"),       QStringLiteral("sh"),
        QStringLiteral("run"),         QStringLiteral("appimage"),  QStringLiteral("desktop"),
        QStringLiteral("app"),         QStringLiteral("command")};
    // Documents and pictures the desktop opens in a viewer or an office program.
    static const QStringList documents = {
        QStringLiteral("pdf"),  QStringLiteral("txt"), QStringLiteral("rtf"),  QStringLiteral("htm"),
        QStringLiteral("html"), QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("xls"),
        QStringLiteral("xlsx"), QStringLiteral("ppt"), QStringLiteral("pptx"), QStringLiteral("hwp"),
        QStringLiteral("hwpx"), QStringLiteral("odt"), QStringLiteral("ods"),  QStringLiteral("odp"),
        QStringLiteral("csv"),  QStringLiteral("bmp"), QStringLiteral("jpg"),  QStringLiteral("jpeg"),
        QStringLiteral("gif"),  QStringLiteral("png"), QStringLiteral("tif"),  QStringLiteral("tiff"),
        QStringLiteral("webp")};
    // The folder part is cut off first, so a dot in a folder name is not taken for an ending.
    const QString name = QFileInfo(path).fileName();
    const QString suffix = windowsSuffix(name);
    if (programs.contains(suffix)) return OpenKind::Program;
    // A stream of the file ("a.exe::$DATA", "a.cmd:s") runs or opens as the file before the colon.
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    // For "a.exe::$DATA" the suffix above is "exe::$data", which matches nothing; the part before
    // the colon gives "exe" and is refused.
    if (colon >= 0 && programs.contains(windowsSuffix(name.left(colon)))) return OpenKind::Program;
        // On Unix an executable file without a document ending is a program too.
#ifndef Q_OS_WIN
    const QFileInfo info(path);
    // An executable "tool" counts as a program, while "scan.pdf" with the execute bit set stays a
    // document.
    if (info.isFile() && info.isExecutable() && !documents.contains(suffix)) return OpenKind::Program;
#endif
    // A name with a colon is at best Unknown, even when it ends like a document: "a:b.pdf" has the
    // suffix "pdf" but still needs the caller's consent.
    return colon < 0 && documents.contains(suffix) ? OpenKind::Document : OpenKind::Unknown;
}

bool isProgramFile(const QString& path) { return openKind(path) == OpenKind::Program; }

bool openWithDesktop(const QString& pathOrUrl, const std::function<bool(const QString&)>& openUnknown) {
    const QString t = pathOrUrl.trimmed();
    if (t.isEmpty()) return false;
    const QUrl url(t);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        // A web address needs a host and goes to the desktop without a kind check, which is for
        // local files.
        return url.isValid() && !url.host().isEmpty() && QDesktopServices::openUrl(url);
    }
    // A single letter before ':' is a Windows drive, not a scheme.
    if (!scheme.isEmpty() && scheme.size() > 1 && scheme != QLatin1String("file")) return false;
    // A path such as "C:/x.pdf" parses with the scheme "c", so the trimmed text itself is used and
    // not the URL.
    const QString local = scheme == QLatin1String("file") ? url.toLocalFile() : t;
    const QFileInfo info(local);
    // Tested before the kind, so openUnknown is not asked about a file that does not exist.
    if (!info.exists()) return false;
    const OpenKind kind = openKind(info.absoluteFilePath());
    if (kind == OpenKind::Program) return false;
    // An empty openUnknown counts as a no. The callback runs last, after programs have been
    // refused, so it cannot allow one.
    if (kind == OpenKind::Unknown && !(openUnknown && openUnknown(info.absoluteFilePath()))) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool openFolderWithDesktop(const QString& folder) {
    const QFileInfo info(folder.trimmed());
    if (folder.trimmed().isEmpty() || !info.isDir()) return false;
    // fromLocalFile keeps characters such as "#" as part of the path, where parsing the text as a
    // URL would cut it there.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}
