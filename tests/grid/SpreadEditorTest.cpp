// The cell editor as the slip window uses it: keys reported from inside the editor, the end of
// an edit with its changed flag, moves that close the editor, the focus after it, permanent
// edit with and without replace-on-type, and an input-method composition outside an editor.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <algorithm>

#include "GridFixture.h"

namespace {

using Edit = std::tuple<int, int, int, bool>;  // column, row, 1 begins / 0 ends, changed

struct EditLog {
    std::vector<Edit> edits;
    std::vector<std::pair<int, int>> changes;
    explicit EditLog(SpreadGrid* g) {
        QObject::connect(g, &SpreadGrid::editMode,
                         [this](int c, int r, int m, bool ch) { edits.emplace_back(c, r, m, ch); });
        QObject::connect(g, &SpreadGrid::changed, [this](int c, int r) { changes.emplace_back(c, r); });
    }
};

QPoint cellCentre(SpreadGrid& g, int col, int row) {
    return g.visualRect(g.model()->index(row - 1, col - 1)).center();
}

void clickCell(GridWindow& w, int col, int row) {
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(w.g(), col, row));
    QApplication::processEvents();
}

QString editorText(const GridWindow& w) {
    auto* le = qobject_cast<QLineEdit*>(w.editor());
    return le ? le->text() : QStringLiteral("<no editor>");
}

}  // namespace

TEST(SpreadEditor, KeysInsideTheEditorAreReportedOnlyWhenAsked) {
    for (const bool reported : {false, true}) {
        std::vector<int> downs, presses;  // kept past the window, whose close ends the open edit
        bool consumeEnter = true;
        GridWindow w(3, 2);
        w.g().setEditorKeysReported(reported);
        QObject::connect(w.grid, &SpreadGrid::keyDown, [&](SpreadKey& k) {
            downs.push_back(k.key);
            if (k.key == Qt::Key_A) k.consumed = true;
        });
        QObject::connect(w.grid, &SpreadGrid::keyPressed, [&](SpreadKey& k) {
            presses.push_back(k.key);
            if (k.key == 13) k.consumed = consumeEnter;
        });
        w.g().setActiveCell(1, 1);
        w.type("1", false);  // the grid's own key opens the editor
        ASSERT_TRUE(w.g().isEditing()) << reported;
        downs.clear();
        presses.clear();
        w.type("2a", false);
        w.key(Qt::Key_Return);
        if (reported) {
            EXPECT_EQ(downs, (std::vector<int>{Qt::Key_2, Qt::Key_A, Qt::Key_Return}));
            EXPECT_EQ(presses, std::vector<int>{13});
            EXPECT_EQ(editorText(w), "12") << "a consumed key never reaches the editor";
            EXPECT_TRUE(w.g().isEditing()) << "a consumed Enter leaves the editor open";
            consumeEnter = false;
            w.key(Qt::Key_Return);
            EXPECT_EQ(downs, (std::vector<int>{Qt::Key_2, Qt::Key_A, Qt::Key_Return, Qt::Key_Return}))
                << "the Enter the editor lets through is reported once";
            EXPECT_EQ(presses, (std::vector<int>{13, 13}));
            EXPECT_EQ(w.g().getText(1, 1), "12");
        } else {
            // only the Enter that the editor lets through reaches the grid
            EXPECT_EQ(downs, std::vector<int>{Qt::Key_Return});
            EXPECT_EQ(presses, std::vector<int>{13});
            EXPECT_FALSE(w.g().isEditing());
            EXPECT_EQ(w.g().getText(1, 1), "12a");
        }
    }
}

TEST(SpreadEditor, TheEndOfAnEditSaysWhetherTheTextChanged) {
    struct Case {
        const char* typed;
        Qt::Key end;
        bool changed;
        const char* stored;
    };
    for (const Case c : {Case{"7", Qt::Key_Return, false, "7"}, Case{"8", Qt::Key_Return, true, "8"},
                         Case{"8", Qt::Key_Escape, false, "7"}, Case{"8", Qt::Key_Tab, true, "8"}}) {
        GridWindow w(3, 2);
        w.g().setText(2, 1, "7");
        EditLog log(w.grid);
        w.g().setActiveCell(2, 1);
        w.type(c.typed, false);
        w.key(c.end);
        EXPECT_EQ(w.g().getText(2, 1), c.stored) << c.typed << c.end;
        EXPECT_EQ(log.edits, (std::vector<Edit>{{2, 1, 1, false}, {2, 1, 0, c.changed}})) << c.typed << c.end;
        EXPECT_EQ(log.changes.size(), c.changed ? 1u : 0u) << c.typed << c.end;
    }
}

TEST(SpreadEditor, AnEditorClosedByAClickOnAnotherRowLeavesTheCursorThere) {
    for (const SpreadEnterAction action : {SpreadEnterAction::Next, SpreadEnterAction::Down}) {
        GridWindow w(4, 3);
        w.g().setEditEnterAction(action);
        EditLog log(w.grid);
        w.g().setActiveCell(2, 1);
        w.type("5", false);
        clickCell(w, 3, 2);
        EXPECT_EQ(w.g().getText(2, 1), "5");
        EXPECT_EQ(log.edits.back(), Edit(2, 1, 0, true));
        EXPECT_EQ(w.g().activeCol(), 3) << "not moved on as Enter would";
        EXPECT_EQ(w.g().activeRow(), 2);
        // Enter still moves on
        w.type("6");
        EXPECT_EQ(w.g().getText(3, 2), "6");
        EXPECT_EQ(std::make_pair(w.g().activeCol(), w.g().activeRow()),
                  action == SpreadEnterAction::Next ? std::make_pair(4, 2) : std::make_pair(3, 3));
    }
}

TEST(SpreadEditor, TheFocusStaysOnTheControlTheUserWentTo) {
    GridWindow w(3, 2);
    auto* other = new QLineEdit(&w.form);
    other->setGeometry(600, 482, 150, 16);
    other->show();
    w.g().setActiveCell(1, 1);
    w.type("4", false);
    ASSERT_TRUE(w.g().isEditing());
    QTest::mouseClick(other, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(w.g().isEditing());
    EXPECT_EQ(w.g().getText(1, 1), "4");
    EXPECT_EQ(QApplication::focusWidget(), other);
    // Enter in the editor gives the focus back to the grid
    w.grid->setFocus();
    w.type("9");
    EXPECT_EQ(QApplication::focusWidget(), w.grid);
}

TEST(SpreadEditor, LeaveCellCancelsOrRedirectsClicksAndEnter) {
    GridWindow w(4, 3);
    QObject::connect(w.grid, &SpreadGrid::leaveCell, [&](int, int, int nc, int nr, bool& cancel) {
        if (nc == 2) {
            cancel = true;
            w.g().setActiveCell(4, nr);
        } else if (nc == 3) {
            cancel = true;  // refused, the cursor stays
        }
    });
    w.g().setActiveCell(1, 1);
    clickCell(w, 3, 2);
    EXPECT_EQ(std::make_pair(w.g().activeCol(), w.g().activeRow()), std::make_pair(1, 1)) << "refused click";
    clickCell(w, 2, 2);
    EXPECT_EQ(std::make_pair(w.g().activeCol(), w.g().activeRow()), std::make_pair(4, 2))
        << "redirected click";
    w.g().setActiveCell(1, 3);
    w.type("x");  // Enter from the editor moves on to column 2, redirected to 4
    EXPECT_EQ(w.g().getText(1, 3), "x");
    EXPECT_EQ(std::make_pair(w.g().activeCol(), w.g().activeRow()), std::make_pair(4, 3))
        << "redirected Enter";
}

TEST(SpreadEditor, PermanentEditOpensEachCellAndTypingReplacesOrAppends) {
    for (const bool replace : {true, false}) {
        GridWindow w(3, 2);
        w.g().setText(2, 1, "old");
        w.g().setEditModePermanent(true);
        w.g().setEditModeReplace(replace);
        w.g().setActiveCell(1, 1);
        w.key(Qt::Key_Right);
        ASSERT_TRUE(w.g().isEditing()) << "the editor opens on arrival";
        EXPECT_EQ(editorText(w), "old");
        w.type("9");
        EXPECT_EQ(w.g().getText(2, 1), replace ? "9" : "old9") << replace;
        EXPECT_EQ(w.g().activeCol(), 3);
        EXPECT_TRUE(w.g().isEditing()) << "and on the next cell";
    }
}

TEST(SpreadEditor, WithoutReplaceTheKeyThatOpensTheEditorIsTypedAfterTheText) {
    for (const bool replace : {true, false}) {
        GridWindow w(3, 2);
        w.g().setText(2, 1, "old");
        w.g().setEditModeReplace(replace);
        w.g().setActiveCell(2, 1);
        w.type("95");
        EXPECT_EQ(w.g().getText(2, 1), replace ? "95" : "old95") << replace;
    }
}

TEST(SpreadEditor, ACompositionOutsideAnEditorIsReportedAsItsOwnKey) {
    for (const bool consume : {true, false}) {
        GridWindow w(3, 2);
        std::vector<std::pair<int, QString>> downs;
        QObject::connect(w.grid, &SpreadGrid::keyDown, [&](SpreadKey& k) {
            downs.emplace_back(k.key, k.text);
            k.consumed = consume;
        });
        w.g().setActiveCell(2, 1);
        QInputMethodEvent start(QStringLiteral("ㄱ"), {});
        QApplication::sendEvent(w.grid, &start);
        EXPECT_EQ(downs, (std::vector<std::pair<int, QString>>{{kImeComposingKey, "ㄱ"}}));
        EXPECT_EQ(w.g().isEditing(), !consume) << "unless consumed, the editor opens with the composition";
        if (consume) continue;
        QInputMethodEvent done;
        done.setCommitString(QStringLiteral("가"));
        QApplication::sendEvent(
            w.grid->isEditing() && w.editor() ? w.editor() : static_cast<QWidget*>(w.grid), &done);
        w.key(Qt::Key_Return);
        EXPECT_EQ(w.g().getText(2, 1), "가");
        EXPECT_EQ(std::count_if(downs.begin(), downs.end(),
                                [](const auto& d) { return d.first == kImeComposingKey; }),
                  1)
            << "a composition inside the editor is the editor's";
    }
}

// Ctrl+V on a cell that is not being edited opens its editor with the clipboard's text, as typing
// the text would: replacing the cell's text with replace-on-type, after it without.
TEST(SpreadEditor, APasteIntoACellNotBeingEditedGoesInAsTyping) {
    for (const bool replace : {true, false}) {
        GridWindow w(3, 2);
        w.g().setText(2, 1, "old");
        w.g().setEditModeReplace(replace);
        w.g().setActiveCell(2, 1);
        ASSERT_FALSE(w.g().isEditing());
        QApplication::clipboard()->setText(QStringLiteral("한빛 세탁세제"));
        w.key(Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(w.g().isEditing()) << replace;
        w.key(Qt::Key_Return);
        EXPECT_EQ(w.g().getText(2, 1),
                  replace ? QStringLiteral("한빛 세탁세제") : QStringLiteral("old한빛 세탁세제"))
            << replace;
    }
    // a locked cell takes nothing
    GridWindow w(3, 2);
    w.g().setText(2, 1, "old");
    w.g().setLock(2, 1, true);
    w.g().setActiveCell(2, 1);
    w.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(w.g().isEditing());
    EXPECT_EQ(w.g().getText(2, 1), "old");
}
