// The first start opens the office dialog for office 1 through the shell's registration.
#include "OfficeFixture.h"
#include "controls/windows/WindowRegistry.h"
#include "master/offices/FrmOffice_save.h"
#include "shell/MenuWindows.h"
#include "shell/ShellWindows.h"

TEST_F(OfficeTest, FirstStartEditsOffice1WithoutOpener) {
    registerShellWindows();
    std::unique_ptr<QWidget> w(windowRegistry().create(QStringLiteral("FrmOffice_save")));
    auto* d = dynamic_cast<FrmOffice_save*>(w.get());
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(initMenuWindow(QStringLiteral("FrmOffice_save"), d, {2, QVariant(), QStringLiteral("1")}));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("사업장(지점) - 『수정』"));
    EXPECT_EQ(d->field(OfficeField::Code)->text(), "1");
    EXPECT_EQ(d->field(OfficeField::Name)->text(), QStringLiteral("본사"));
    EXPECT_TRUE(d->field(OfficeField::Code)->locked());
    ASSERT_TRUE(showActive(d));
    typeInto(d->field(OfficeField::Name), QStringLiteral("새회사"));
    press(Qt::Key_F2);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(value("SELECT compname FROM office WHERE code = 1").toString(), QStringLiteral("새회사"));
    EXPECT_EQ(appState().companyName, QStringLiteral("새회사"));
}
