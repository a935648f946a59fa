// Legacy .xls files read through the helper in its child process: the damaged files that crash
// FreeXL, and a helper that crashes, exits, answers badly or hangs, each end as the Korean
// message of a damaged file while this process goes on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "grid/Workbook.h"
#include "support/TempDir.h"
#include "support/WorkbookFiles.h"
#include "support/XlsHelperStandIn.h"

namespace {

// How far a file got: "probe", "open", "sheet N" (the step that failed, with its error) or "read".
QString readThrough(const QString& path, QString* error) {
    // Cleared first, so that a text left from an earlier call can't pass for the error of this
    // one.
    error->clear();
    const workbook::Probe p = workbook::probe(path);
    // probe returns a bare enum with no message. The text is filled in here so that callers can
    // compare the same error whichever step failed.
    if (p == workbook::Probe::Damaged) {
        *error = workbook::damagedWorkbookText();
        return QStringLiteral("probe");
    }
    if (p != workbook::Probe::Workbook) return QStringLiteral("not a workbook");
    auto book = workbook::open(path, error);
    if (!book) return QStringLiteral("open");
    // Reads each sheet, because damage in one may not show until its cells are asked for.
    // readSheet has no error parameter; its message is taken from the book.
    for (int i = 0; i < book->sheetNames().size(); ++i)
        if (!book->readSheet(i)) {
            *error = book->error();
            return QStringLiteral("sheet %1").arg(i);
        }
    return QStringLiteral("read");
}

// The helper's framed answers: an empty one (probe), and the sheet names ["A"].
const char* kProbeAnswer = R"(printf '\x5a\x58\x4c\x31\x45\x4e\x44\x21')";
// Like the probe answer, this is a shell command. The raw string keeps the backslashes, which
// leaves it to the shell's printf to turn them into bytes.
const char* kNamesAnswer =
    R"(printf '\x5a\x58\x4c\x31\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x02\x00\x41\x45\x4e\x44\x21')";

// The step at which each file fails is left open; what counts is that it doesn't get to "read" and
// that the error is the damaged-file text.
TEST(XlsHelper, FilesThatCrashFreeXlEndAsDamagedAndThisProcessGoesOn) {
    for (const char* name :
         {"xls-freexl-overread.xls", "xls-freexl-heap-overread.xls", "xls-freexl-segv.xls"}) {
        const QString path = QDir(QStringLiteral(ZORIM_XLS_CORPUS)).filePath(QString::fromLatin1(name));
        // Without this check a missing sample would end as "not a workbook" with an empty error,
        // which hides the real cause.
        ASSERT_TRUE(QFile::exists(path)) << name;
        QString error;
        const QString step = readThrough(path, &error);
        EXPECT_NE(step, QStringLiteral("read")) << name;
        EXPECT_EQ(error, workbook::damagedWorkbookText()) << name << " at " << step.toStdString();
    }
}

TEST(XlsHelper, AnHonestWorkbookIsReadWholeThroughTheHelper) {
    TestFolder folder;
    const QString path = folder.path(QStringLiteral("book.xls"));
    ASSERT_TRUE(writeXlsWorkbook(path, {{QStringLiteral("첫째"), {{"상품명", "수량"}, {"볼트", 3}}},
                                        {QStringLiteral("둘째"), {{"A"}}}}));
    auto book = workbook::open(path);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->sheetNames(), (QStringList{QStringLiteral("첫째"), QStringLiteral("둘째")}));
    const auto sheet = book->readSheet(0);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->cells, (std::vector<QStringList>{{"상품명", "수량"}, {"볼트", "3"}}));
    EXPECT_FALSE(book->readSheet(2));
    // Asking for a sheet that isn't there is the caller's mistake, so it has a message of its own
    // and not the damaged-file text.
    EXPECT_EQ(book->error(), QStringLiteral("no sheet 2"));
}

TEST(XlsHelper, AHelperThatCrashesExitsAnswersBadlyOrHangsMakesTheFileDamaged) {
    TestFolder folder;
    const QString path = folder.path(QStringLiteral("book.xls"));
    ASSERT_TRUE(writeXlsWorkbook(path, {{QStringLiteral("A"), {{"x"}}}}));
    // The first argument tells the helper what to do. This prefix answers probe properly and
    // exits, so whatever is appended runs for the later requests, and the failure falls at "open".
    const std::string probeThen =
        std::string("if [ \"$1\" = probe ]; then ") + kProbeAnswer + "; exit 0; fi; ";
    // Answers names as well, which leaves the appended command to the sheet request and moves the
    // failure on to "sheet 0".
    const std::string namesThen =
        probeThen + "if [ \"$1\" = names ]; then " + kNamesAnswer + "; exit 0; fi; ";
    // Each row gives the helper's shell script and the step at which reading must stop. In the
    // hanging case exec puts sleep in place of the shell, so ending the helper process ends the
    // sleep too and leaves no child of the shell behind.
    const struct {
        const char* what;
        std::string body;
        const char* step;
    } cases[] = {
        {"a crash", "kill -SEGV $$", "probe"},
        {"an abort", "kill -ABRT $$", "probe"},
        {"an exit of 1", "exit 1", "probe"},
        {"an answer that is none", "printf 'garbage'", "probe"},
        {"an answer cut short", R"(printf '\x5a\x58\x4c\x31\x45\x4e')", "probe"},
        {"an answer with more after its end", std::string(kProbeAnswer) + "; printf 'x'", "probe"},
        {"a hang", "exec sleep 30", "probe"},
        {"a crash reading the names", probeThen + "kill -SEGV $$", "open"},
        {"a names answer cut short", probeThen + R"(printf '\x5a\x58\x4c\x31\x01\x00\x00')", "open"},
        {"a crash reading the sheet", namesThen + "kill -SEGV $$", "sheet 0"},
        {"a sheet of a million rows it cannot hold",
         namesThen + R"(printf '\x5a\x58\x4c\x31\x01\x00\x00\x00\x00\x7f\xff\xff\xff')", "sheet 0"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const XlsHelperStandIn helper(folder.path(QStringLiteral("helper%1").arg(++n)), c.body.c_str());
        workbook::setXlsTimeLimit(2000);
        QString error;
        EXPECT_EQ(readThrough(path, &error), QString::fromLatin1(c.step)) << c.what;
        EXPECT_EQ(error, workbook::damagedWorkbookText()) << c.what;
    }
    // no helper at all
    const XlsHelperStandIn missing(folder.path(QStringLiteral("none/zorim-xlsread")), nullptr);
    QString error;
    // Probing an .xls needs the helper too, so its absence shows at the first step, and as damage
    // rather than as "not a workbook".
    EXPECT_EQ(readThrough(path, &error), QStringLiteral("probe"));
    EXPECT_EQ(error, workbook::damagedWorkbookText());
}

}  // namespace
