// The customer memo window as a person uses it: the customer found in its box, the memo typed
// and saved, the memo search with its result list and clipboard copy, the close question.
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "CustomerFixture.h"
#include "controls/Typing.h"
#include "controls/ucFindBox.h"
#include "master/customers/CustomerMemo.h"
#include "master/customers/CustomerWindows.h"
#include "master/customers/FrmCust_memo.h"
#include "master/customers/FrmCust_memoFind.h"
#include "support/ModalAnswer.h"

namespace {

const QString kSaved = QStringLiteral("자료가 저장되었습니다.");
// A long name cut to 20 bytes; a name of 8 bytes followed by 12 blanks.
const QString kLongLine = QStringLiteral("M00002 아주아주긴이름의주식 : 외상 많음");
// A Hangul syllable counts as two bytes here: the four of 한빛상사 make 8, and 12 blanks fill up to
// 20. The line break inside the memo appears as a single blank, so each customer stays on one
// line.
const QString kHanbitLine =
    QStringLiteral("M00001 한빛상사") + QString(12, QLatin1Char(' ')) + QStringLiteral(" : 첫줄 둘째줄");
const QString kCloseAsk = QStringLiteral("변경된 내용이 저장되지 않았습니다. 지금 저장하시겠습니까?");

// Opens the memo window over three customers: one with a memo of two lines, one that is hidden and
// has a long name, and one without a memo.
struct FrmCustMemoTest : CustomerTest {
    std::unique_ptr<FrmCust_memo> w;
    // Collects each memoSaved signal as the customer's code and whether a memo is left, so a test
    // can check both that it was sent and that it was not.
    QList<std::pair<QString, bool>> told;

    void SetUp() override {
        CustomerTest::SetUp();
        registerCustomerWindows();
        // char(13, 10) puts a carriage return and a line feed between the two lines, the form in
        // which the memo is stored; the text box shows it as one newline.
        insertCustomer("M00001", "한빛상사", "한빛", 0, 1, 0, "note = '첫줄' || char(13, 10) || '둘째줄'");
        insertCustomer("M00002", "아주아주긴이름의주식회사상사", "아주", 0, 2, 0,
                       "note = '외상 많음', hidden = 1");
        insertCustomer("M00003", "무메모", "무메모", 0, 1);
        w = std::make_unique<FrmCust_memo>();
        QObject::connect(w.get(), &FrmCust_memo::memoSaved, [this](const QString& code, bool has) {
            told.push_back({code, has});
        });
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void TearDown() override {
        // The window goes first because its signal handler writes into told. Members are destroyed
        // in reverse order, so without this reset told would be gone before the window.
        w.reset();
        CustomerTest::TearDown();
    }
    // Replaces whatever the box holds and starts the search with Enter, as a person would; events
    // are settled before the caller reads the result.
    void findCustomer(const QString& word) {
        QTest::mouseClick(w->fbCust->txtName(), Qt::LeftButton);
        settle();
        w->fbCust->txtName()->selectAll();
        typeText(word);
        press(Qt::Key_Return);
        settle();
    }
    static QString note(const char* code) {
        return value(QStringLiteral("SELECT note FROM customer WHERE code = ?"), {QString::fromLatin1(code)})
            .toString();
    }
    // Answers the search question with word and runs act in the result list, if it comes.
    void searchMemos(const QString& word, const std::function<void(FrmCust_memoFind*)>& act) {
        // Both answers must be prepared before F5, because the dialogs are modal and the key press
        // does not return until they are closed. The result list is optional: a search without
        // hits shows a message instead, and act is then never run.
        auto list = answerModalIfShown<FrmCust_memoFind>([act](FrmCust_memoFind* l) { act(l); });
        auto ask = answerNextModal<QInputDialog>([word](QInputDialog* d) {
            EXPECT_EQ(d->windowTitle(), "메모검색");
            EXPECT_EQ(d->textValue(), "*");
            d->setTextValue(word);
            d->accept();
        });
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        press(Qt::Key_F5);
    }
};

// Covers the refusals before a customer is chosen, then loading and saving. Typing and F2 are
// refused with different messages, and the refused typing moves the focus to the customer box.
TEST_F(FrmCustMemoTest, FoundCustomerShowsItsMemoAndTheSaveTellsTheSlip) {
    // Typing before a customer is chosen is refused.
    QTest::mouseClick(w->Text1->viewport(), Qt::LeftButton);
    typeText(QStringLiteral("x"));
    EXPECT_EQ(rec.texts(), QStringList{"거래처를 먼저 입력하세요."});
    EXPECT_EQ(focused(), w->fbCust->txtName());
    EXPECT_EQ(w->Text1->toPlainText(), QString());
    rec.clear();
    press(Qt::Key_F2);
    EXPECT_EQ(rec.texts(), QStringList{"거래처가 선택되지 않았습니다."});

    rec.clear();
    findCustomer(QStringLiteral("한빛"));
    EXPECT_EQ(w->fbCust->code(), "M00001");
    EXPECT_EQ(w->Text1->toPlainText(), "첫줄\n둘째줄");
    EXPECT_FALSE(w->Text1->isReadOnly());
    EXPECT_EQ(focused(), w->Text1);
    EXPECT_FALSE(w->changed());

    // The stored memo loses the blanks at both ends and keeps its apostrophes. A memo of blanks
    // alone counts as no memo, so the signal then carries false.
    struct Case {
        QString typed, stored;
        bool has;
    } cases[] = {
        {QStringLiteral("  사장님 '특별' 할인  "), QStringLiteral("사장님 '특별' 할인"), true},
        {QStringLiteral("   "), QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        rec.clear();
        told.clear();
        w->Text1->selectAll();
        typeText(c.typed);
        EXPECT_TRUE(w->changed());
        press(Qt::Key_F2);
        EXPECT_EQ(rec.texts(), QStringList{kSaved});
        EXPECT_EQ(note("M00001"), c.stored);
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0], std::make_pair(QStringLiteral("M00001"), c.has));
        EXPECT_FALSE(w->changed());
    }
}

// One typed character no longer matches the chosen customer, so the code is dropped and the memo
// is emptied and locked. This emptying must not count as a change, or closing would ask about it.
TEST_F(FrmCustMemoTest, RetypingTheNameLocksTheMemoAgain) {
    findCustomer(QStringLiteral("한빛"));
    QTest::mouseClick(w->fbCust->txtName(), Qt::LeftButton);
    typeText(QStringLiteral("상"));
    EXPECT_EQ(w->fbCust->code(), QString());
    EXPECT_TRUE(w->Text1->isReadOnly());
    EXPECT_EQ(w->Text1->toPlainText(), QString());
    EXPECT_FALSE(w->changed());
}

TEST_F(FrmCustMemoTest, SearchListsMemosAndTakesTheChosenOne) {
    QStringList lines;
    // The first line is selected when the list opens, so Down and Return take the second one,
    // M00001. The lines are sorted by alias, which puts 아주 before 한빛.
    searchMemos(QStringLiteral("*"), [&](FrmCust_memoFind* l) {
        for (int i = 0; i < l->List1->count(); ++i) lines << l->List1->item(i)->text();
        EXPECT_TRUE(l->List1->item(0)->isSelected());
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    });
    // Every office and hidden ones too, by alias; no memo, no line; names in 20 bytes.
    EXPECT_EQ(lines, (QStringList{kLongLine, kHanbitLine}));
    EXPECT_EQ(w->fbCust->code(), "M00001");
    EXPECT_EQ(w->fbCust->text(), "한빛");
    EXPECT_EQ(w->Text1->toPlainText(), "첫줄\n둘째줄");
    EXPECT_FALSE(w->Text1->isReadOnly());
    EXPECT_FALSE(w->changed());

    // A word: the memos holding it, an apostrophe and LIKE characters as typed.
    mainDb().exec(QStringLiteral("UPDATE customer SET note = '50% 할인 ''특가''' WHERE code = 'M00003'"));
    // The underscore shows that the word is taken literally: as a LIKE wildcard it would match any
    // memo that is not empty, yet no hit is expected.
    struct Case {
        const char* word;
        QStringList codes;
        QString message;
    } cases[] = {
        {"'특가'", {"M00003"}, {}},
        {"0%", {"M00003"}, {}},
        {"_", {}, QStringLiteral("검색어에 해당하는 메모를 찾을 수 없습니다.")},
        {"둘째", {"M00001"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        rec.clear();
        QStringList found;
        searchMemos(QString::fromUtf8(c.word), [&](FrmCust_memoFind* l) {
            // Each line starts with the customer code followed by a blank, so the first section is
            // the code.
            for (int i = 0; i < l->List1->count(); ++i) found << l->List1->item(i)->text().section(' ', 0, 0);
            press(Qt::Key_Escape);
        });
        EXPECT_EQ(found, c.codes);
        EXPECT_EQ(rec.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(w->fbCust->code(), "M00001") << "closing the list changes nothing";
    }
    mainDb().exec(QStringLiteral("UPDATE customer SET note = NULL"));
    rec.clear();
    searchMemos(QStringLiteral("*"), [](FrmCust_memoFind* l) { l->close(); });
    EXPECT_EQ(rec.texts(), QStringList{"메모가 기록된 거래처가 없습니다."});
}

// The second line is clicked before the first, but the copied text follows the order of the list,
// joined by a carriage return and line feed with none at the end.
TEST_F(FrmCustMemoTest, SelectedLinesGoToTheClipboard) {
    searchMemos(QStringLiteral("*"), [](FrmCust_memoFind* l) {
        QTest::mouseClick(l->List1->viewport(), Qt::LeftButton, Qt::NoModifier,
                          l->List1->visualItemRect(l->List1->item(1)).center());
        QTest::mouseClick(l->List1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          l->List1->visualItemRect(l->List1->item(0)).center());
        QTest::mouseClick(l->btnCopyClip, Qt::LeftButton);
        EXPECT_EQ(QApplication::clipboard()->text(), kLongLine + "\r\n" + kHanbitLine);
        // The last click was on row 0, yet the current row is expected to be 1 after the copy.
        EXPECT_EQ(l->List1->currentRow(), 1);
        l->close();
    });
    EXPECT_EQ(w->fbCust->code(), QString());
}

// Goes through the three answers to the close question: Cancel keeps the window and the text, Yes
// with a failing save does the same, and No closes without saving.
TEST_F(FrmCustMemoTest, CloseAsksAboutChangesAndAFailedSaveKeepsThem) {
    findCustomer(QStringLiteral("한빛"));
    w->Text1->selectAll();
    typeText(QStringLiteral("새 메모"));
    rec.answer(MsgCancel);
    QTest::mouseClick(w->btnClose, Qt::LeftButton);
    EXPECT_EQ(rec.texts(), QStringList{kCloseAsk});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Text1->toPlainText(), "새 메모");

    // The customer is gone meanwhile: the save says so and the text stays marked.
    mainDb().exec(QStringLiteral("DELETE FROM customer WHERE code = 'M00001'"));
    rec.clear();
    rec.answer(MsgYes);
    QTest::mouseClick(w->btnClose, Qt::LeftButton);
    ASSERT_EQ(rec.entries.size(), 2u);
    EXPECT_EQ(rec.entries[1].kind, "warn");
    EXPECT_EQ(rec.entries[1].text, "수정된 내용이 없거나, 자료저장을 실패하였습니다.");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->changed());
    EXPECT_TRUE(told.isEmpty());

    rec.clear();
    rec.answer(MsgNo);
    QTest::mouseClick(w->btnClose, Qt::LeftButton);
    EXPECT_EQ(rec.texts(), QStringList{kCloseAsk});
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
