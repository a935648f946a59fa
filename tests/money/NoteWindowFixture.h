/*
 * Drives the note processing windows with real mouse and key events on top of the note fixture,
 * and reads the grid and the recorded questions back for comparison. A test plants its notes,
 * opens a window with a date range, then clicks or types and checks the grid, the database or the
 * last question. Grid helpers count columns and rows from 1.
 */
#pragma once
// The note processing windows on the fixture's notes, used as a person uses them.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "NoteProcessFixture.h"
#include "common/Settings.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "grid/SpreadGrid.h"
#include "money/MoneyWindows.h"
#include "money/NoteProcessWindow.h"
#include "money/NoteRecord.h"
#include "support/ModalAnswer.h"

struct NoteWindowTest : NoteProcessTest {
    void SetUp() override {
        NoteProcessTest::SetUp();
        registerMoneyWindows();
    }
    void TearDown() override {
        // The windows work on the fixture's database, so they are closed before the base class
        // tears it down.
        closeOpenWindows();
        NoteProcessTest::TearDown();
    }
    static bool open(NoteProcessWindow& w, const QString& from = QStringLiteral("2026-06-01"),
                     const QString& to = QStringLiteral("2026-06-30")) {
        w.show();
        w.activateWindow();
        // Typed keys go to the active window, so a test must not go on before this one is active.
        if (!QTest::qWaitForWindowActive(&w)) return false;
        w.hmDate->setText1(from);
        w.hmDate->setText2(to);
        return true;
    }
    static QRect cell(SpreadGrid& g, int col, int row) {
        // The model counts from 0, so column 1, row 1 of the grid is index(0, 0).
        return g.visualRect(g.model()->index(row - 1, col - 1));
    }
    static void clickCell(SpreadGrid& g, int col, int row) {
        // visualRect answers in viewport coordinates, so the click goes to the viewport and not to
        // the grid around it.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell(g, col, row).center());
    }
    static QStringList column(SpreadGrid& g, int col) {
        QStringList out;
        for (int r = 1; r <= g.maxRows(); ++r) out << g.getText(col, r);
        return out;
    }
    static QStringList ticked(SpreadGrid& g) {
        QStringList out;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.getText(1, r) == QLatin1String("1")) out << QString::number(r);
        return out;
    }
    // The last question asked.
    const RecordingPresenter::Entry& lastQuestion() const {
        for (auto it = rec.entries.rbegin(); it != rec.entries.rend(); ++it)
            if (it->kind == QLatin1String("ask")) return *it;
        // Static because a reference is returned, which must outlive the call; with no question
        // asked the test sees an empty entry.
        static const RecordingPresenter::Entry none;
        return none;
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void typeInto(HCText* f, const QString& text) {
        f->txtBox()->setFocus();
        // The selection makes the typed text replace the old content instead of being added to it.
        f->txtBox()->selectAll();
        typeText(text);
    }
};
