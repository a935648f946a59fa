#pragma once
// The slip window with the money windows registered, stand-ins for windows that later work
// brings, and the popup of related windows answered as a person does.
#include <QMenu>
#include <QPushButton>
#include <map>

#include "SlipEditWindowFixture.h"
#include "controls/windows/WindowRegistry.h"
#include "money/MoneyWindows.h"
#include "support/ModalAnswer.h"

// Openers standing for windows that later work brings; each records the arguments it got, an
// owner or anchor widget as a null value.
struct FakeLinks {
    std::map<QString, QList<QVariantList>> calls;
    QStringList names;
    void add(const QString& name) {
        names << name;
        windowRegistry().registerOpener(name, [this, name](const QVariantList& a) {
            QVariantList shown;
            for (const QVariant& v : a)
                shown << (v.canConvert<QObject*>() && v.value<QObject*>() ? QVariant() : v);
            calls[name] << shown;
            return QVariant(true);
        });
    }
    ~FakeLinks() {
        for (const QString& n : names) windowRegistry().unregister(n);
    }
};

struct SlipLinksTest : SlipEditTest {
    void SetUp() override {
        SlipEditTest::SetUp();
        registerMoneyWindows();
    }
    void press(Qt::Key k) {
        QTest::keyClick(w.get(), k);
        settle();
    }
    // The window active again after a popup or dialog (the test platform leaves none active).
    void reactivate() {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        settle();
    }
    void clickOn(int col, int row) {
        grid().setActiveCell(col, row);
        settle();
    }
    // The popup's entries (separators as "-") after a click on the links button; nothing is chosen.
    QStringList menuEntries() {
        QStringList seen;
        auto menu = answerNextPopup<QMenu>([&](QMenu* m) {
            for (QAction* a : m->actions()) seen << (a->isSeparator() ? QStringLiteral("-") : a->text());
            m->close();
        });
        QTest::mouseClick(w->btnLinkForm, Qt::LeftButton);
        menu.wait();
        reactivate();
        return seen;
    }
    // Chooses the popup's entry of that caption.
    void chooseEntry(const QString& caption) {
        auto menu = answerNextPopup<QMenu>([caption](QMenu* m) {
            for (QAction* a : m->actions())
                if (a->text() == caption) {
                    m->setActiveAction(a);
                    QTest::keyClick(m, Qt::Key_Return);
                    return;
                }
            ADD_FAILURE() << "no entry " << caption.toStdString();
            m->close();
        });
        QTest::mouseClick(w->btnLinkForm, Qt::LeftButton);
        menu.wait();
        reactivate();
    }
    QStringList listedProducts() {
        QStringList codes;
        for (int r = 1; r < grid().maxRows(); ++r) codes << text(slipcol::PCode, r);
        return codes;
    }
};
