/*
 * Checks which paths and addresses are handed to the desktop and which are refused. A UrlCatcher
 * is registered as the QDesktopServices handler for the schemes under test, so an accepted URL
 * lands in its list instead of starting an application, and the tests compare return values with
 * that list. Handlers are state of the whole process, so a test that registers one unsets it
 * before its catcher goes out of scope. The table of file kinds needs no handler, since it only
 * classifies names.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "platform/widgets/OpenDocument.h"
#include "support/TempDir.h"

namespace {
// Qt calls the handler's slot by its name through the meta-object, so the class needs Q_OBJECT and
// the slot's name must match the "open" given to setUrlHandler.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& u) { urls << u; }
};

TEST(OpenDocument, OpensPagesAndDocumentsAndRefusesPrograms) {
    TestFolder tf;
    UrlCatcher catcher;
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
    // Creates an empty file, closed when the lambda returns. The programs below therefore exist,
    // and their refusal can't come from a missing file.
    auto touch = [&](const QString& name) {
        QFile f(tf.path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName();
    };
    const QString doc = touch(QStringLiteral("사용설명서.htm"));
    const QString exe = touch(QStringLiteral("setup.exe"));
    const QString script = touch(QStringLiteral("run.BAT"));
    EXPECT_TRUE(openWithDesktop(QStringLiteral("https://www.example.com/help"), nullptr));
    EXPECT_TRUE(openWithDesktop(doc, nullptr));
    EXPECT_FALSE(openWithDesktop(exe, nullptr));
    EXPECT_FALSE(openWithDesktop(script, nullptr));
    // The same program written as a file URL is refused like its plain path.
    EXPECT_FALSE(openWithDesktop(QUrl::fromLocalFile(exe).toString(), nullptr));
    // The name is that of a document, so only the file's absence can refuse it.
    EXPECT_FALSE(openWithDesktop(tf.path(QStringLiteral("missing.pdf")), nullptr));
    EXPECT_FALSE(openWithDesktop(QStringLiteral("javascript:alert(1)"), nullptr));
    EXPECT_FALSE(openWithDesktop(QStringLiteral("ftp://example.com/x"), nullptr));
    // Unset before the ASSERT below, which leaves the function on failure and would keep the
    // handlers pointing at a destroyed catcher.
    for (const char* scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls[0], QUrl(QStringLiteral("https://www.example.com/help")));
    EXPECT_EQ(catcher.urls[1], QUrl::fromLocalFile(doc));
}

// Documents open, Windows' program kinds are refused whatever trails the name, the rest asks.
TEST(OpenDocument, FileKindsDecideHowAFileOpens) {
    // The last suffix decides, after trailing dots and blanks are dropped: "a.exe.txt" is a
    // document, "a.EXE. . ." a program. With a colon in the name, a program suffix on either side
    // makes a program, and a document suffix before it gives only Unknown.
    struct Case {
        const char* name;
        OpenKind kind;
    } cases[] = {
        {"a.msc", OpenKind::Program},
        {"a.chm", OpenKind::Program},
        {"a.url", OpenKind::Program},
        {"a.scf", OpenKind::Program},
        {"a.inf", OpenKind::Program},
        {"a.py", OpenKind::Program},
        {"a.pyw", OpenKind::Program},
        {"a.psd1", OpenKind::Program},
        {"a.vb", OpenKind::Program},
        {"a.ws", OpenKind::Program},
        {"a.xll", OpenKind::Program},
        {"a.application", OpenKind::Program},
        {"a.appref-ms", OpenKind::Program},
        {"a.settingcontent-ms", OpenKind::Program},
        {"a.iso", OpenKind::Program},
        {"a.exe.", OpenKind::Program},
        {"a.exe ", OpenKind::Program},
        {"a.EXE. . .", OpenKind::Program},
        {"a.pdf.exe", OpenKind::Program},
        {"a.pdf", OpenKind::Document},
        {"사진.JPG", OpenKind::Document},
        {"견적서.hwp", OpenKind::Document},
        {"a.xlsx", OpenKind::Document},
        {"a.pdf.", OpenKind::Document},
        {"a.zip", OpenKind::Unknown},
        {"a.xyz", OpenKind::Unknown},
        {"README", OpenKind::Unknown},
        {"a.exe.txt", OpenKind::Document},
        {"a.exe::$DATA", OpenKind::Program},
        {"a.cmd:s", OpenKind::Program},
        {"a.EXE. :s:$DATA", OpenKind::Program},
        {"a.txt:b.exe", OpenKind::Program},
        {"a.pdf:s", OpenKind::Unknown},
        {"a.pdf::$DATA", OpenKind::Unknown},
    };
    TestFolder tf;
    for (const Case& c : cases) {
        // No file is created here, so the kind comes from the name alone.
        const QString path = tf.path(QString::fromUtf8(c.name));
        EXPECT_EQ(openKind(path), c.kind) << c.name;
        EXPECT_EQ(isProgramFile(path), c.kind == OpenKind::Program) << c.name;
    }
}

// A file of an unknown kind opens only when the caller allows it, told the file's whole path;
// a program is refused without asking.
TEST(OpenDocument, AnUnknownKindOpensOnlyWhenAllowed) {
    TestFolder tf;
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    const QString zip = tf.path(QStringLiteral("자료.zip"));
    const QString exe = tf.path(QStringLiteral("setup.exe. "));
    for (const QString& f : {zip, exe}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList asked;
    // Captured by reference, so changing it alters the callback's answer between calls.
    bool allow = false;
    const auto openUnknown = [&](const QString& path) {
        asked << path;
        return allow;
    };
    EXPECT_FALSE(openWithDesktop(zip, openUnknown));
    EXPECT_FALSE(openWithDesktop(zip, nullptr));
    allow = true;
    EXPECT_TRUE(openWithDesktop(zip, openUnknown));
    // The callback would still say yes here, so the refusal comes from the kind.
    EXPECT_FALSE(openWithDesktop(exe, openUnknown));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const QString whole = QFileInfo(zip).absoluteFilePath();
    // Two entries, from the two calls that passed the callback with the zip; the null callback and
    // the program add none.
    EXPECT_EQ(asked, (QStringList{whole, whole}));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(whole));
}

// A folder opens in the file manager; a file, even a document, or a missing folder does not.
TEST(OpenDocument, AFolderOpensAndNothingElseDoes) {
    TestFolder tf;
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    const QString folder = tf.path(QStringLiteral("AS 자료"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile doc(tf.path(QStringLiteral("설명.pdf")));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    EXPECT_TRUE(openFolderWithDesktop(folder));
    EXPECT_FALSE(openFolderWithDesktop(doc.fileName()));
    EXPECT_FALSE(openFolderWithDesktop(tf.path(QStringLiteral("gone"))));
    // QDir takes an empty path as the current folder, so this must be refused explicitly.
    EXPECT_FALSE(openFolderWithDesktop(QString()));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(catcher.urls, (QList<QUrl>{QUrl::fromLocalFile(folder)}));
}
}  // namespace

#include "OpenDocumentTest.moc"
