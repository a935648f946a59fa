// Pictures of the office, user and account list windows, saved into the folder named by
// ZORIM_SHOTS (run under Xvfb); skipped without it.
#include <QDir>
#include <memory>

#include "OfficeFixture.h"
#include "master/offices/FrmAcnt_sel.h"
#include "master/offices/FrmLUser_admin.h"
#include "master/offices/FrmOffice_admin.h"
#include "shell/Fonts.h"

namespace {
struct OfficeScreenshot : OfficeTest {
    QString shots = qEnvironmentVariable("ZORIM_SHOTS");
    void SetUp() override {
        // The skip returns before the base SetUp, so no database is built, and GoogleTest then
        // leaves out the test body. TearDown still runs.
        if (shots.isEmpty()) GTEST_SKIP() << "ZORIM_SHOTS not set";
        OfficeTest::SetUp();
        installKoreanFontSubstitutes();
        mainDb().execScript(
            QStringLiteral("INSERT INTO accounts (code, name, section) VALUES (7, '교통비', 1),"
                           " (12, '식대', 1), (20, '잡수입', 0), (21, '식권판매', 0);"));
    }
    // The window is shown and left to settle before it is grabbed, so the picture holds its
    // finished layout. A failed assertion leaves this helper only; the caller goes on to the next
    // picture.
    void save(QWidget* w, const char* name) {
        ASSERT_TRUE(showActive(w));
        settle();
        ASSERT_TRUE(w->grab().save(QDir(shots).filePath(QString::fromLatin1(name)), "PNG")) << name;
    }
};
}  // namespace

TEST_F(OfficeScreenshot, OfficeUserAndAccountLists) {
    // The temporary owner lives until the end of the full expression, so the window exists for the
    // whole call and is destroyed right after it.
    save(std::make_unique<FrmOffice_admin>().get(), "office-list.png");
    save(std::make_unique<FrmLUser_admin>().get(), "user-list.png");
    auto accounts = std::make_unique<FrmAcnt_sel>();
    // The picker is filled by a search; the empty word lists all accounts.
    accounts->FindRecords(QString());
    save(accounts.get(), "account-list.png");
}
