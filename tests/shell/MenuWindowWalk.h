#pragma once
// Every window a menu entry opens, once each: opened through its entry and looked at while it is
// up (a modal one while it is shown), then closed with the rest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <functional>

#include "controls/windows/WindowRegistry.h"
#include "shell/FrmMain.h"
#include "shell/MainMenu.h"
#include "support/ModalAnswer.h"

// Hands each opened window to look, which answers what is wrong with it; faults gets each of
// these as "window: fault", and each entry that opened nothing. Answers how many opened.
inline int walkMenuWindows(FrmMain& m, const std::function<QStringList(QWidget*)>& look,
                           QStringList& faults) {
    const QSet<MenuCmd> windowCmds = {MenuCmd::Open,     MenuCmd::Show,     MenuCmd::Reload,
                                      MenuCmd::Modal,    MenuCmd::Payment,  MenuCmd::Receipt,
                                      MenuCmd::TaxIssue, MenuCmd::Statement};
    QSet<QString> seen;
    int opened = 0;
    for (const MenuEntry& e : mainMenuEntries()) {
        if (!windowCmds.contains(e.cmd) || !windowRegistry().isAvailable(e.window) || seen.contains(e.window))
            continue;
        seen << e.window;
        QStringList found;
        bool checked = false;
        {
            // a window shown modally is looked at while it is up, then closed
            auto modal = answerModalIfShown<QWidget>([&](QWidget* w) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << e.window.toStdString();
                found = look(w);
                checked = true;
                w->close();
            });
            m.runCommand(e.key);
            QApplication::processEvents();
        }
        if (!checked) {
            QWidget* w = m.loadedWindow(e.window);
            if (w && w->isVisible()) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << e.window.toStdString();
                QApplication::processEvents();
                found = look(w);
                checked = true;
            }
        }
        closeOpenWindows();
        m.runCommand("mnuAllWinClose");
        QApplication::processEvents();
        if (!checked) {
            faults << e.window + QStringLiteral(" (") + e.key + QStringLiteral("): did not open");
            continue;
        }
        ++opened;
        for (const QString& f : found) faults << e.window + QStringLiteral(": ") + f;
    }
    return opened;
}
