// The download component against a local lighttpd (scripts/lighttpd-test-server.sh): files, a
// redirect, a listed folder, a 404 and range requests; each result code, the name, resume,
// overwrite, cancel and a download during one. Cancels are made from the handlers of the
// blocks, so nothing waits on time.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/cHTTPFile.h"

namespace {

// What the component told, in order.
struct Events {
    // One short text per event, in order of arrival, so a test can compare a whole sequence at
    // once. Blocks are left out and go to sizes.
    QStringList seen;
    std::vector<qint64> sizes;  // CurrentFileSize of each block
    // Called inside the block's own event with the block's number, counted from 1, after its size
    // has been noted. It may be empty. Tests use it to act in the middle of a download.
    std::function<void(int)> onBlock;
    cHTTPFile& file;
    // told also while the component ends
    ~Events() { QObject::disconnect(&file, nullptr, nullptr, nullptr); }
    // The handlers capture this and have no context object, so Qt does not drop them when Events
    // ends; the destructor has to. Declare Events after its cHTTPFile: locals end in reverse
    // order, so the handlers are gone before the component they listen to. For the same reason an
    // Events object must not be copied or moved.
    explicit Events(cHTTPFile& f) : file(f) {
        QObject::connect(&f, &cHTTPFile::ConnectResult,
                         [this](int s) { seen << QStringLiteral("connect %1").arg(s); });
        QObject::connect(&f, &cHTTPFile::Disconnected, [this] { seen << QStringLiteral("disconnected"); });
        QObject::connect(&f, &cHTTPFile::DownloadStart, [this](const QString& name, qint64 size) {
            seen << QStringLiteral("start %1 %2").arg(name).arg(size);
        });
        // The bytes are ignored. The number kept is how large the local file has become, not the
        // length of the block, so a continued download starts above the part already there.
        QObject::connect(&f, &cHTTPFile::DownloadDataAvailable, [this](const QByteArray&, qint64 now) {
            sizes.push_back(now);
            if (onBlock) onBlock(int(sizes.size()));
        });
        QObject::connect(&f, &cHTTPFile::DownloadCompleted, [this] { seen << QStringLiteral("completed"); });
        QObject::connect(&f, &cHTTPFile::DownloadCancelled, [this] { seen << QStringLiteral("cancelled"); });
        QObject::connect(&f, &cHTTPFile::DownloadFailed,
                         [this](int e) { seen << QStringLiteral("failed %1").arg(e); });
    }
};

// Each test gets its own local folder and its own copy of the expected bytes, while the folder
// behind the web server is common to all of them.
struct HttpFileTest : ::testing::Test {
    QString base, root;
    QTemporaryDir local;
    QByteArray big;  // a file of several blocks and a part of one

    void SetUp() override {
        // The URL and the folder must belong to the same server: files are put into root and
        // fetched again through base. If either is missing, the fatal failure in SetUp keeps the
        // test body from running.
        base = qEnvironmentVariable("ZORIM_TEST_HTTP_URL");
        root = qEnvironmentVariable("ZORIM_TEST_HTTP_ROOT");
        if (base.isEmpty() || root.isEmpty())
            GTEST_FAIL() << "ZORIM_TEST_HTTP_URL is not set: scripts/test.sh starts the web server "
                            "(scripts/lighttpd-test-server.sh)";
        // Five full blocks and 1234 bytes, so a whole download reports six blocks and the last one
        // is short.
        big.resize(5 * cHTTPFile::kBlockSize + 1234);
        // The fixed seed gives the same bytes in every process. This is what lets put find the
        // file unchanged and leave it alone; a random seed would have the processes replacing each
        // other's files.
        QRandomGenerator gen(73);
        for (qsizetype i = 0; i < big.size(); ++i) big[i] = char(gen.bounded(256));
        put(QStringLiteral("files/big.bin"), big);
        // The same bytes under a second path, for the case where the server answers a range
        // request with the whole file.
        put(QStringLiteral("norange/big.bin"), big);
        put(QStringLiteral("files/small.txt"), QByteArray("small\r\n"));
    }
    // The served folder is shared by the test processes running at once: a file another test may
    // be downloading is never rewritten in place (the same bytes are left alone, others replace it
    // whole by a rename).
    void put(const QString& name, const QByteArray& bytes) const {
        const QString path = QDir(root).filePath(name);
        QFile old(path);
        if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes) return;
        // QSaveFile writes to a temporary file and renames it in commit, so a reader sees either
        // the old file or the new one, never a half. A failed ASSERT here leaves only this helper,
        // but in SetUp it still keeps the test body from running.
        QSaveFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        ASSERT_TRUE(f.commit());
    }
    QString url(const QString& path) const { return base + path; }
    QString localFile(const QString& name) const { return local.filePath(name); }
    // A file that cannot be opened reads as "(none)", so a missing file is not mistaken for an
    // empty one.
    QByteArray read(const QString& name) const {
        QFile f(localFile(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    // Opening for writing empties an existing file first, so a test can call this again to set a
    // new starting state. The file is closed when f goes out of scope, before the download opens
    // it.
    void writeLocal(const QString& name, const QByteArray& bytes) const {
        QFile f(localFile(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

}  // namespace

TEST_F(HttpFileTest, AWholeFileInBlocks) {
    cHTTPFile f;
    Events ev(f);
    ASSERT_EQ(f.Connect(url("/files/big.bin")), cHTTPFile::Success);
    EXPECT_FALSE(f.StillReceiving());
    EXPECT_TRUE(f.Download(false, url("/files/big.bin"), local.path()));
    EXPECT_EQ(read(QStringLiteral("big.bin")), big);
    EXPECT_EQ(f.Name(), QStringLiteral("big.bin"));
    EXPECT_EQ(f.Size(), big.size());
    EXPECT_EQ(f.StatusCode(), 200);
    EXPECT_EQ(f.Url(), url("/files/big.bin"));
    EXPECT_FALSE(f.StillReceiving());
    // The whole sequence is compared, so the missing "disconnected" is checked too: a completed
    // download leaves the session open.
    EXPECT_EQ(ev.seen,
              (QStringList{"connect 0", QStringLiteral("start big.bin %1").arg(big.size()), "completed"}));
    const qint64 b = cHTTPFile::kBlockSize;
    // The sizes grow block by block up to the full length; the last step is the 1234 bytes left
    // over.
    EXPECT_EQ(ev.sizes, (std::vector<qint64>{b, 2 * b, 3 * b, 4 * b, 5 * b, big.size()}));
    QString folder, name;
    f.GetLocalPath(folder, name);
    EXPECT_EQ(QDir(folder), QDir(local.path()));
    // The folder comes back with a separator at its end, possibly the platform's own, so it is
    // converted before the check.
    EXPECT_TRUE(QDir::fromNativeSeparators(folder).endsWith(QLatin1Char('/')));
    EXPECT_EQ(name, QStringLiteral("big.bin"));
    // the session stays open for the next file, given its own name
    EXPECT_TRUE(f.Download(false, url("/files/small.txt"), local.path(), QStringLiteral("other.txt")));
    // No second Connect was made, and the name given took the place of the one from the URL.
    EXPECT_EQ(read(QStringLiteral("other.txt")), "small\r\n");
    f.Disconnect();
    EXPECT_EQ(ev.seen.last(), QStringLiteral("disconnected"));
}

TEST_F(HttpFileTest, ARedirectGivesTheFinalUrlAndNames) {
    cHTTPFile f;
    ASSERT_EQ(f.Connect(url("/")), cHTTPFile::Success);
    EXPECT_TRUE(f.Download(false, url("/old/small.txt"), local.path()));
    // The address asked for was /old/small.txt. Url and Name must follow the redirect, because the
    // local file is named after the final address.
    EXPECT_EQ(f.Url(), url("/files/small.txt"));
    EXPECT_EQ(f.Name(), QStringLiteral("small.txt"));
    EXPECT_EQ(read(QStringLiteral("small.txt")), "small\r\n");
    // a listed folder: host and path without the scheme and without what a file name may not hold
    EXPECT_TRUE(f.Download(false, url("/files/"), local.path()));
    const QString expected = QString(base).remove(QStringLiteral("http://")).remove(QLatin1Char(':')) +
                             QStringLiteral("files.html");
    EXPECT_EQ(f.Name(), expected);
    EXPECT_TRUE(read(expected).contains("big.bin"));
}

TEST_F(HttpFileTest, TheNameRule) {
    const std::vector<std::tuple<QString, QString, QString>> cases = {
        {"http://h/dir/a.zip", "application/zip", "a.zip"},
        {"http://h:8080/dir/", "text/html; charset=utf-8", "h8080dir.html"},
        {"https://h/dir/", "text/html", "hdir.html"},
        {"http://h/dir/", "application/octet-stream", ""},
        {"noslash", "text/html", "noslash.html"},
        {"noslash", "text/plain", ""},
        {"http://h/a?b=c*d", "text/plain", "ab=cd"},
    };
    for (const auto& [u, type, name] : cases)
        EXPECT_EQ(cHTTPFile::nameFromUrl(u, type), name) << u.toStdString();
}

TEST_F(HttpFileTest, TheConnectionsCodes) {
    cHTTPFile f;
    Events ev(f);
    // nothing listens on port 1
    EXPECT_EQ(f.Connect(QStringLiteral("http://127.0.0.1:1/")), cHTTPFile::Unreachable);
    // no session
    EXPECT_FALSE(f.Download(false, url("/files/small.txt"), local.path()));
    // The refused connection is reported by an event with code 2 and leaves no session. The
    // download after it therefore fails with 32 before anything is fetched.
    EXPECT_EQ(ev.seen, (QStringList{"connect 2", "failed 32"}));
    EXPECT_FALSE(QFile::exists(localFile(QStringLiteral("small.txt"))));
    // a missing file and a URL that is none: no event, only the answer and the status
    ev.seen.clear();
    ASSERT_EQ(f.Connect(base), cHTTPFile::Success);
    EXPECT_FALSE(f.Download(false, url("/files/missing.bin"), local.path()));
    EXPECT_EQ(f.StatusCode(), 404);
    // Connected again because the 404 has closed the session, though without a "disconnected"
    // event.
    ASSERT_EQ(f.Connect(base), cHTTPFile::Success);
    EXPECT_FALSE(f.Download(false, QStringLiteral("not a url"), local.path()));
    // The status is back to 0, so the 404 of the download before does not linger when no answer
    // came.
    EXPECT_EQ(f.StatusCode(), 0);
    EXPECT_EQ(ev.seen, (QStringList{"connect 0", "connect 0"}));
    // after a failed open the session is closed
    EXPECT_FALSE(f.Download(false, url("/files/small.txt"), local.path()));
    EXPECT_EQ(ev.seen.last(), QStringLiteral("failed 32"));
}

TEST_F(HttpFileTest, TheLocalFolderAndFileName) {
    // A folder with a file in it stands where the download wants to write. Deleting it as a file
    // cannot work, which gives the "cannot be deleted" case on any system.
    ASSERT_TRUE(QDir(local.path()).mkdir(QStringLiteral("dir.bin")));
    writeLocal(QStringLiteral("dir.bin/keep"), "x");
    // An empty file leaves the name to be taken from the URL. The code is the number expected in
    // the "failed" event.
    struct Case {
        const char* what;
        QString folder, file;
        int code;
    };
    const std::vector<Case> cases = {
        {"relative", QStringLiteral("files"), QString(), 512},
        {"network path", QStringLiteral("//server/share"), QString(), 512},
        {"network path with backslashes", QStringLiteral("\\\\server\\share"), QString(), 512},
        {"a character not allowed", local.path() + QStringLiteral("/a|b"), QString(), 512},
        {"empty", QString(), QString(), 512},
        {"missing", local.filePath(QStringLiteral("none")), QString(), 256},
        {"a colon in the name", local.path(), QStringLiteral("a:b"), 1024},
        {"a slash in the name", local.path(), QStringLiteral("a/b"), 1024},
        {"cannot be deleted", local.path(), QStringLiteral("dir.bin"), 2048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new component for each row, because every one of these failures also ends the session.
        cHTTPFile f;
        Events ev(f);
        ASSERT_EQ(f.Connect(base), cHTTPFile::Success);
        // Overwrite is on, since the last row needs the download to try to delete what is in its
        // way.
        EXPECT_FALSE(f.Download(true, url("/files/big.bin"), c.folder, c.file));
        // No "start" between the two: the folder and the name are refused before the transfer is
        // announced.
        EXPECT_EQ(ev.seen,
                  (QStringList{"connect 0", QStringLiteral("failed %1").arg(c.code), "disconnected"}));
        EXPECT_FALSE(f.StillReceiving());
    }
    EXPECT_EQ(read(QStringLiteral("dir.bin/keep")), "x");
}

TEST_F(HttpFileTest, AShorterLocalFileIsContinuedByARangeRequest) {
    // Not chosen to fall on the end of a block, so continuing has to work from any offset.
    const qint64 had = 200000;
    writeLocal(QStringLiteral("big.bin"), big.left(had));
    cHTTPFile f;
    Events ev(f);
    ASSERT_EQ(f.Connect(base), cHTTPFile::Success);
    EXPECT_TRUE(f.Download(false, url("/files/big.bin"), local.path()));
    EXPECT_EQ(read(QStringLiteral("big.bin")), big);
    // Entry 0 is the connect. The size announced is that of the whole file, not of the part still
    // to come.
    EXPECT_EQ(ev.seen.value(1), QStringLiteral("start big.bin %1").arg(big.size()));
    // front and back on an empty vector are undefined, so the test has to stop here if no block
    // came.
    ASSERT_FALSE(ev.sizes.empty());
    // The first block ends at 200000 plus one block, which proves that the first 200000 bytes were
    // not fetched again.
    EXPECT_EQ(ev.sizes.front(), had + cHTTPFile::kBlockSize);
    EXPECT_EQ(ev.sizes.back(), big.size());
    // an empty local file starts from the beginning
    writeLocal(QStringLiteral("big.bin"), QByteArray());
    ev.sizes.clear();
    EXPECT_TRUE(f.Download(false, url("/files/big.bin"), local.path()));
    // Here the first block ends at exactly one block, so the download began at byte 0.
    EXPECT_EQ(ev.sizes.front(), cHTTPFile::kBlockSize);
    EXPECT_EQ(read(QStringLiteral("big.bin")), big);
}

TEST_F(HttpFileTest, NoContinuationWithoutARangeAnswer) {
    struct Case {
        const char* what;
        const char* path;
        QByteArray local;
        int code;
    };
    // In each row a local file is present and overwrite is off. A whole file in answer to a range
    // request must not be appended, a longer local file cannot be the start of the remote one, and
    // a complete one has nothing left to fetch but still counts as a failure, with its own code.
    const std::vector<Case> cases = {
        {"the server sends the whole file", "/norange/big.bin", big.left(300000), 4096},
        {"longer than the remote file", "/files/big.bin", big + "more", 4096},
        {"already complete", "/files/big.bin", big, 8192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeLocal(QStringLiteral("big.bin"), c.local);
        cHTTPFile f;
        Events ev(f);
        ASSERT_EQ(f.Connect(base), cHTTPFile::Success);
        EXPECT_FALSE(f.Download(false, url(QString::fromLatin1(c.path)), local.path()));
        // Only the "failed" entries are compared, so whether a "start" came first is left open,
        // but a second failure would show.
        EXPECT_EQ(ev.seen.filter(QStringLiteral("failed")),
                  QStringList{QStringLiteral("failed %1").arg(c.code)});
        EXPECT_TRUE(ev.seen.contains(QStringLiteral("disconnected")));
        EXPECT_FALSE(ev.seen.contains(QStringLiteral("completed")));
        // Whatever the reason, the local file keeps its bytes and no block is reported.
        EXPECT_EQ(read(QStringLiteral("big.bin")), c.local);
        EXPECT_TRUE(ev.sizes.empty());
    }
}

TEST_F(HttpFileTest, OverwriteDownloadsAnew) {
    // If the old file were continued or only partly replaced, some of its z bytes would remain and
    // the comparison would fail.
    writeLocal(QStringLiteral("big.bin"), QByteArray(700000, 'z'));
    cHTTPFile f;
    ASSERT_EQ(f.Connect(base), cHTTPFile::Success);
    EXPECT_TRUE(f.Download(true, url("/files/big.bin"), local.path()));
    EXPECT_EQ(read(QStringLiteral("big.bin")), big);
}

TEST_F(HttpFileTest, CancelStopsAtTheNextBlock) {
    cHTTPFile f;
    Events ev(f);
    // Cancel is called from inside the event of block 2, while Download is still on the stack.
    ev.onBlock = [&](int n) {
        if (n == 2) f.Cancel();
    };
    ASSERT_EQ(f.Connect(base), cHTTPFile::Success);
    // a cancel before the download has no effect
    f.Cancel();
    EXPECT_FALSE(f.Download(false, url("/files/big.bin"), local.path()));
    EXPECT_EQ(ev.sizes.size(), 2u);
    // Both blocks reported are in the file, including the one whose handler cancelled. That is
    // what makes the later continuation possible.
    EXPECT_EQ(read(QStringLiteral("big.bin")), big.left(2 * cHTTPFile::kBlockSize));
    // mid(2) skips "connect 0" and "start". A cancel ends the session, hence the new Connect
    // below.
    EXPECT_EQ(ev.seen.mid(2), (QStringList{"cancelled", "disconnected"}));
    EXPECT_FALSE(f.StillReceiving());
    // continued later from where it stopped
    ev.onBlock = nullptr;
    ASSERT_EQ(f.Connect(base), cHTTPFile::Success);
    EXPECT_TRUE(f.Download(false, url("/files/big.bin"), local.path()));
    EXPECT_EQ(read(QStringLiteral("big.bin")), big);
}

TEST_F(HttpFileTest, ADownloadDuringOneFailsAndStopsTheRunningOne) {
    cHTTPFile f;
    Events ev(f);
    // Starts as true, so the check below also fails if the handler never ran.
    bool second = true;
    ev.onBlock = [&](int n) {
        if (n != 1) return;
        EXPECT_TRUE(f.StillReceiving());
        // A download started from within the first one's event, on the same component.
        second = f.Download(false, url("/files/small.txt"), local.path());
    };
    ASSERT_EQ(f.Connect(base), cHTTPFile::Success);
    EXPECT_FALSE(f.Download(false, url("/files/big.bin"), local.path()));
    EXPECT_FALSE(second);
    // The inner call fails with 8 and closes the session while the outer one waits in its handler.
    // When control returns, the outer one ends as cancelled. That gives this order, with
    // "disconnected" before "cancelled".
    EXPECT_EQ(ev.seen.mid(2), (QStringList{"failed 8", "disconnected", "cancelled"}));
    EXPECT_EQ(ev.sizes.size(), 1u);
    EXPECT_FALSE(QFile::exists(localFile(QStringLiteral("small.txt"))));
    // The component is not stuck after the clash and can connect again.
    EXPECT_EQ(f.Connect(base), cHTTPFile::Success);
}
