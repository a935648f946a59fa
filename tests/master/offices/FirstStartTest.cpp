// The first start opens the office dialog for office 1 through the shell's registration.
#include <QApplication>
#include <QClipboard>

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

// The new database's name of office 1 is replaced by what is typed or pasted into it, whether the
// box got the focus with the window, by a click after its text or by Tab.
TEST_F(OfficeTest, ThePlaceholderNameIsReplacedNotAppendedTo) {
    registerShellWindows();
    mainDb().exec("UPDATE office SET compname = '상호를 입력하세요.' WHERE code = 1");
    enum class Entry { WithWindow, Click, Tab };
    for (const Entry entry : {Entry::WithWindow, Entry::Click, Entry::Tab}) {
        std::unique_ptr<QWidget> w(windowRegistry().create(QStringLiteral("FrmOffice_save")));
        auto* d = dynamic_cast<FrmOffice_save*>(w.get());
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(
            initMenuWindow(QStringLiteral("FrmOffice_save"), d, {2, QVariant(), QStringLiteral("1")}));
        ASSERT_TRUE(showActive(d));
        QLineEdit* name = d->field(OfficeField::Name)->txtBox();
        ASSERT_EQ(name->text(), QStringLiteral("상호를 입력하세요."));
        if (entry == Entry::Click) {
            d->field(OfficeField::Ceo)->txtBox()->setFocus(Qt::TabFocusReason);
            QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(name->width() - 4, name->height() / 2));
        } else if (entry == Entry::Tab) {
            d->field(OfficeField::Ceo)->txtBox()->setFocus(Qt::TabFocusReason);
            name->setCursorPosition(name->text().size());
            name->deselect();
            name->setFocus(Qt::TabFocusReason);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }, 5000)) << int(entry);
        QApplication::clipboard()->setText(QStringLiteral("한빛상사"));
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(name->text(), QStringLiteral("한빛상사")) << int(entry);
        // once the firm's own name stands there, a click that comes into the box from another one
        // puts the caret where it lands: what is typed goes there
        QLineEdit* ceo = d->field(OfficeField::Ceo)->txtBox();
        QTest::mouseClick(ceo, Qt::LeftButton, {}, QPoint(4, ceo->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ceo->hasFocus(); }, 5000)) << int(entry);
        QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(name->width() - 4, name->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }, 5000)) << int(entry);
        QTest::keyClicks(name, QStringLiteral("2"));
        EXPECT_EQ(name->text(), QStringLiteral("한빛상사2")) << int(entry);
        d->close();
    }
}
