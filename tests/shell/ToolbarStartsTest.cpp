// The main window's toolbar is the same at the first start of new books, where the office window
// names the company, as at the next start: every button, separator and the company panel in the
// same place and size, the panel in the same type.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <optional>

#include "AdminDay.h"
#include "common/LayoutFile.h"
#include "master/offices/FrmOffice_save.h"
#include "shell/FrmMain.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"

namespace {

struct ToolbarStartsTest : ::testing::Test {
    TestFolder folder;
    RecordingPresenter presenter;
    void SetUp() override { openAdminDay(folder); }
    void TearDown() override { mainDb().close(); }

    // The shown widgets of the toolbar, left to right: name, place, size and type.
    static QStringList toolbarOf(FrmMain& m) {
        QStringList out;
        for (QWidget* w : m.toolbar()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible()) continue;
            const QRect g = w->geometry();
            out << QStringLiteral("%1 %2,%3 %4x%5 %6")
                       .arg(w->objectName())
                       .arg(g.x())
                       .arg(g.y())
                       .arg(g.width())
                       .arg(g.height())
                       .arg(w->font().toString());
        }
        return out;
    }

    // A start of the main window as the program makes it after the login (the company's name
    // read from the books), its toolbar once shown; the window then closed as the user closes it.
    // name: typed into the office window where it opens (the books' first start).
    QStringList start(const QString& name = QString()) {
        appState().companyName =
            mainDb().scalar(QStringLiteral("SELECT compname FROM office WHERE code = 1")).toString();
        FrmMain m;
        m.exitWithoutBackupPrompt = true;
        std::optional<ModalAnswer> office;
        if (!name.isEmpty())
            office.emplace(answerNextModal<FrmOffice_save>([&](FrmOffice_save* d) {
                auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                EXPECT_TRUE(box && d->isAncestorOf(box));
                if (box) QTest::keyClicks(box, name);
                QTest::keyClick(d, Qt::Key_F2);
                EXPECT_TRUE(QTest::qWaitFor([&] { return !d->isVisible(); }, kModalTimeoutMs))
                    << presenter.texts().join('|').toStdString();
            }));
        m.startUp();
        if (office) EXPECT_TRUE(office->wait());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m));
        const QStringList bar = toolbarOf(m);
        m.close();
        return bar;
    }
};

TEST_F(ToolbarStartsTest, TheFirstStartsToolbarIsTheNextStartsToolbar) {
    const struct { const char* name; } cases[] = {{"Zorim"}, {"Zorim Trading Company Ltd"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mainDb().exec("UPDATE office SET compname = '상호를 입력하세요.' WHERE code = 1");
        QFile::remove(layoutFilePath(QStringLiteral("frmMain")));
        const QStringList first = start(QString::fromLatin1(c.name));
        ASSERT_EQ(mainDb().scalar(QStringLiteral("SELECT compname FROM office WHERE code = 1")).toString(),
                  QString::fromLatin1(c.name));
        const QStringList second = start();
        EXPECT_EQ(first.join('\n').toStdString(), second.join('\n').toStdString());
        EXPECT_GT(first.size(), 10);
    }
}

}  // namespace
