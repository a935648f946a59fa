/*
 * Checks a text box that filters, formats and cuts what is entered, and hands the focus on by
 * keys. The fixture shows three boxes in focus order with the first one focused, and the key
 * helpers act on whichever box has the focus at that moment. Some rules work with each key, such
 * as number grouping, while others wait until the box is left, such as phone and time formatting.
 * The last group sends pasted, dropped, committed and code-written text through the same rules.
 * Messages are recorded, so a silent cut can be told from an announced one.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>

#include "Typing.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "controls/VbColor.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

// Members are destroyed in reverse order, so msgs and folder outlive the form and its boxes.
struct TextForm : ::testing::Test {
    TestFolder folder;
    RecordingPresenter msgs;
    TestForm form;
    HCText* a = form.add(new HCText);
    HCText* b = form.add(new HCText);
    HCText* c = form.add(new HCText);
    void SetUp() override {
        ASSERT_TRUE(form.showActive());
        a->setFocus();
        ASSERT_EQ(focused(), a->txtBox());
    }
};

TEST_F(TextForm, EnterAndDownMoveOnUpMovesBackAndTheHostSeesEnter) {
    QList<int> seen;
    QObject::connect(b, &HCText::keyPress, [&](int& k) { seen << k; });
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), b->txtBox());
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), c->txtBox());
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), a->txtBox());
    press(Qt::Key_Tab);
    b->setAutoTab(false);
    press(Qt::Key_Return);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), b->txtBox());
    // The box also received Down and Up, but only Return was reported, as 13. It is reported even
    // with AutoTab off, when the focus stays.
    EXPECT_EQ(seen, QList<int>{13});
    EXPECT_EQ(b->txtBox()->text(), QString());
}

TEST_F(TextForm, HostClearingEnterKeepsTheFocus) {
    // The key code is passed by reference, so a handler that sets it to 0 swallows Return before
    // the focus moves.
    QObject::connect(a, &HCText::keyPress, [](int& k) {
        if (k == 13) k = 0;
    });
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), a->txtBox());
}

TEST_F(TextForm, NumberWithDecimalsFormatsLiveAndKeepsTheCaretBehindTheDigit) {
    a->setAcceptType(AcceptNumber);
    a->setShowSeparate(true);
    a->setDecPlace(2);
    a->txtBox()->clear();
    typeText("5");
    EXPECT_EQ(a->txtBox()->text(), "5.00");
    // The zeros are added behind the caret, so the next digit still lands in the whole-number
    // part.
    EXPECT_EQ(a->selStart(), 1);
    typeText("678");
    EXPECT_EQ(a->txtBox()->text(), "5,678.00");
    // The caret position counts the separator: 5,678 is five characters long.
    EXPECT_EQ(a->selStart(), 5);
    // The point steps over the one already shown, to position 6, and the 1 then replaces the first
    // zero, which leaves the caret at 7.
    typeText(".1");
    EXPECT_EQ(a->txtBox()->text(), "5,678.10");
    EXPECT_EQ(a->selStart(), 7);
    typeText("29");  // the third decimal is dropped, not rounded
    EXPECT_EQ(a->txtBox()->text(), "5,678.12");
    // text() returns the value without separators, while the inner box holds what is shown.
    EXPECT_EQ(a->text(), "5678.12");
}

TEST_F(TextForm, NumberWithoutDecimalsGroupsAsTyped) {
    a->setAcceptType(AcceptNumber);
    a->setShowSeparate(true);
    a->txtBox()->selectAll();
    typeText("12345");
    EXPECT_EQ(a->txtBox()->text(), "12,345");
    EXPECT_EQ(a->selStart(), 6);
    EXPECT_EQ(a->text(), "12345");
    typeText("a.");  // refused keys
    EXPECT_EQ(a->txtBox()->text(), "12,345");
    // The caret stands behind the last digit, yet the sign goes to the front.
    typeText("-");
    EXPECT_EQ(a->txtBox()->text(), "-12,345");
}

TEST_F(TextForm, LoneMinusBecomesZeroWhenLeaving) {
    a->setAcceptType(AcceptNumber);
    a->setShowSeparate(true);
    a->setDecPlace(2);
    a->txtBox()->selectAll();
    // A minus alone has to be allowed while typing, since a negative number begins with it.
    // Leaving the box settles it to zero with the set decimals.
    typeText("-");
    EXPECT_EQ(a->txtBox()->text(), "-");
    press(Qt::Key_Tab);
    EXPECT_EQ(a->txtBox()->text(), "0.00");
    EXPECT_EQ(a->text(), "0.00");
}

TEST_F(TextForm, WrittenNumberShowsSeparatorsAndReadsPlain) {
    a->setAcceptType(AcceptNumber);
    a->setShowSeparate(true);
    a->setDecPlace(2);
    a->setText("1234.5");
    EXPECT_EQ(a->txtBox()->text(), "1,234.50");
    // Reading drops the separator but keeps the padded decimal, and gives the same value once
    // separators are switched off.
    EXPECT_EQ(a->text(), "1234.50");
    a->setShowSeparate(false);
    EXPECT_EQ(a->text(), "1234.50");
}

TEST_F(TextForm, PhoneGroupsAtFocusLossAndTheByteLimitIsToldAndCut) {
    a->setAcceptType(AcceptPhone);
    a->setMaxLength(12);
    // The typed dash and the letter are dropped, which leaves eleven digits, within the limit of
    // 12.
    typeText("010-1234a5678");
    EXPECT_EQ(a->txtBox()->text(), "01012345678");
    press(Qt::Key_Tab);
    // Grouping on leaving adds two dashes and makes 13 bytes, so the last digit is cut and the
    // message names 13 against 12.
    EXPECT_EQ(a->txtBox()->text(), "010-1234-567");
    ASSERT_EQ(msgs.entries.size(), 1u);
    EXPECT_EQ(msgs.entries[0].title, "입력길이 초과");
    EXPECT_EQ(msgs.entries[0].text, byteLimitMessage(13, 12));
}

TEST_F(TextForm, TimeBoxNormalisesOrEmptiesWithTheMessage) {
    a->setAcceptType(AcceptTime);
    b->setAcceptType(AcceptTime);
    typeText("9");
    press(Qt::Key_Return);
    EXPECT_EQ(a->txtBox()->text(), "09:00");
    // The digits are first read as 24:00, which is no valid time, so the box is emptied and the
    // message quotes that form.
    typeText("2400");
    press(Qt::Key_Return);
    EXPECT_EQ(b->txtBox()->text(), "");
    ASSERT_EQ(msgs.entries.size(), 1u);
    EXPECT_EQ(msgs.entries[0].kind, "info");
    EXPECT_TRUE(msgs.entries[0].text.startsWith("[24:00]는 시간형식이 아닙니다."));
}

TEST_F(TextForm, HangulOverTheByteLimitIsCutOnKeyReleaseWithoutMessage) {
    a->setMaxLength(10);
    // A Hangul syllable counts as two bytes, so six of them make 12 and the limit of 10 leaves
    // five.
    typeText(QStringLiteral("가나다라마바"));
    EXPECT_EQ(a->txtBox()->text(), QStringLiteral("가나다라마"));
    EXPECT_TRUE(msgs.entries.empty());
}

TEST_F(TextForm, ChangedFlagFollowsFocusGainAndEdits) {
    b->setText("code wrote");
    EXPECT_TRUE(b->bChanged());
    // Gaining the focus clears the flag, so from then on it tells whether the text changed during
    // this visit.
    press(Qt::Key_Tab);
    EXPECT_FALSE(b->bChanged());
    typeText("x");
    EXPECT_TRUE(b->bChanged());
    int changes = 0;
    QObject::connect(c, &HCText::change, [&] { ++changes; });
    // A write by code sets the flag and raises change too, just once.
    c->setText("y");
    EXPECT_TRUE(c->bChanged());
    EXPECT_EQ(changes, 1);
}

TEST_F(TextForm, FocusColourWhileFocusedAndWhiteAfter) {
    b->setFocusEffect(true);
    // Red sits in the lowest byte of these colour values: 0x00FFFF has red and green full and no
    // blue.
    b->setBackColor(0x00FFFF);  // yellow
    press(Qt::Key_Tab);
    EXPECT_EQ(b->txtBox()->palette().color(QPalette::Base), vbColor(VbFocusPeach));
    press(Qt::Key_Tab);
    EXPECT_EQ(b->txtBox()->palette().color(QPalette::Base), QColor(Qt::white));
    // The property itself has become white, so the yellow is not kept for the next visit.
    EXPECT_EQ(b->backColor(), VbWhite);
}

TEST_F(TextForm, UpperCaseConversionAndLettersKind) {
    a->setConvertCase(1);
    typeText("ab1");
    EXPECT_EQ(a->txtBox()->text(), "AB1");
    press(Qt::Key_Tab);
    b->setAcceptType(AcceptLetters);
    b->setConvertCase(2);
    // The letters kind drops the dash and the 9, and case mode 2 lowers the Q; mode 1 above raises
    // letters and lets the digit through.
    typeText("Q-z9");
    EXPECT_EQ(b->txtBox()->text(), "qz");
}

TEST_F(TextForm, DecimalKeyJumpsBehindThePoint) {
    a->setAcceptType(AcceptNumber);
    a->setShowSeparate(true);
    a->setDecPlace(2);
    a->setText("12");
    a->setSelStart(0);
    typeText(".");
    // The box shows 12.00, so position 3 is right behind the point, and the 5 then replaces the
    // first zero there.
    EXPECT_EQ(a->selStart(), 3);
    typeText("5");
    EXPECT_EQ(a->txtBox()->text(), "12.50");
}

TEST(HCTextProps, NegativeDecimalsRefused) {
    RecordingPresenter msgs;
    HCText t;
    t.setDecPlace(-1);
    // The refused value leaves the earlier setting, the default 0, in place.
    EXPECT_EQ(t.decPlace(), 0);
    ASSERT_EQ(msgs.entries.size(), 1u);
    EXPECT_EQ(msgs.entries[0].kind, "plain");
    EXPECT_EQ(msgs.entries[0].text, "음수는 설정할 수 없습니다.");
}

TEST(HCTextProps, LayoutOfEdgesAndMargins) {
    HCText t;
    t.resize(100, 20);
    t.setAppearance(0);
    t.setBorderStyle(0);
    // With both properties at 0 an edge of one pixel is drawn on each side, which takes two pixels
    // off the width and the height.
    EXPECT_EQ(t.txtBox()->geometry(), QRect(1, 1, 98, 18));
    HCText m;
    m.resize(100, 20);  // 300 twips high
    // 60 twips are 4 pixels at 15 twips each. The margin is taken at top and bottom, so the height
    // is 20 - 2 * 4 = 12.
    m.setTopMagin(60);
    EXPECT_EQ(m.txtBox()->geometry(), QRect(0, 4, 100, 12));
    m.setTopMagin(200);  // more than half the height: no margin
    EXPECT_EQ(m.txtBox()->geometry(), QRect(0, 0, 100, 20));
}

TEST_F(TextForm, EdgesThickenWhileFocused) {
    b->setAppearance(0);
    b->setBorderStyle(0);
    b->setEdgeFocus(true);
    const QSize s = b->size();
    press(Qt::Key_Tab);
    EXPECT_EQ(b->currentEdgeWidth(), 2);
    // The inner box gives way to the edge: two pixels on each side take four off each dimension,
    // and one pixel takes two off after leaving.
    EXPECT_EQ(b->txtBox()->geometry(), QRect(2, 2, s.width() - 4, s.height() - 4));
    press(Qt::Key_Tab);
    EXPECT_EQ(b->txtBox()->geometry(), QRect(1, 1, s.width() - 2, s.height() - 2));
}

}  // namespace

namespace {

// Text that reaches a box other than by typing: pasted, dropped, committed by the input method,
// written by code. It meets the same kind, limit and control-character rules as typed text.
struct TextSources : TextForm {
    // The shortcut goes to the focused box, so a test has to focus its target first.
    static void paste(const QString& t) {
        QGuiApplication::clipboard()->setText(t);
        press(Qt::Key_V, Qt::ControlModifier);
    }
    // The events go straight to the given box, so it need not have the focus. sendEvent returns
    // only after delivery, so the local data outlives both events.
    static void drop(QWidget* box, const QString& t) {
        QMimeData data;
        data.setText(t);
        const QPointF at(box->width() / 2.0, box->height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &dropped);
    }
    // The text arrives without a key press or release, so rules tied to keys alone would miss it.
    static void commit(QWidget* box, const QString& t) {
        QInputMethodEvent e;
        e.setCommitString(t);
        QApplication::sendEvent(box, &e);
    }
};

TEST_F(TextSources, PastedAndDroppedTextIsCutToTheByteLimitAndTold) {
    // 300 syllables of two bytes each give the 600 that the message reports.
    const QString hangul300 = QString(300, QChar(0xAC00));
    const QString fits = QString(20, QChar(0xAC00));  // 40 bytes
    a->setMaxLength(40);
    paste(hangul300);
    EXPECT_EQ(a->text(), fits);  // before any focus loss, as a save by key would read it
    ASSERT_EQ(msgs.entries.size(), 1u);
    EXPECT_EQ(msgs.entries[0].title, "입력길이 초과");
    EXPECT_EQ(msgs.entries[0].text, byteLimitMessage(600, 40));

    msgs.clear();
    b->setMaxLength(5);
    drop(b->txtBox(), QStringLiteral("abcdefgh"));
    EXPECT_EQ(b->text(), "abcde");
    EXPECT_EQ(msgs.texts(), QStringList{byteLimitMessage(8, 5)});

    // Written by code and committed by the input method: cut without a message.
    msgs.clear();
    c->setMaxLength(6);
    c->setText(QStringLiteral("가나다라"));
    EXPECT_EQ(c->text(), QStringLiteral("가나다"));
    // Emptied first, so the whole limit of 6 bytes is free for the commit. Its five syllables need
    // 10, and three fit.
    c->setText(QString());
    c->setFocus();
    commit(c->txtBox(), QStringLiteral("한글입력기"));
    EXPECT_EQ(c->text(), QStringLiteral("한글입"));
    EXPECT_TRUE(msgs.entries.empty()) << msgs.lastText().toStdString();
}

TEST_F(TextSources, ControlCharactersNeverReachTheText) {
    // The length is passed because the zero character in the middle would otherwise end the string
    // after one syllable.
    const QString nul = QString::fromUtf16(u"앞\0뒤", 3);
    paste(nul);
    EXPECT_EQ(a->text(), QStringLiteral("앞뒤"));
    b->setFocus();
    commit(b->txtBox(), nul);
    EXPECT_EQ(b->text(), QStringLiteral("앞뒤"));
    // Tabs and line breaks are removed, not turned into spaces, and the range goes beyond ASCII:
    // the character 0x85 is dropped too.
    c->setText(QStringLiteral("a\tb\r\nc\x01\x7f") + QChar(0x85) + QStringLiteral("d"));
    EXPECT_EQ(c->text(), "abcd");
    c->setFocus();
    paste(QStringLiteral("줄\n바꿈"));
    EXPECT_EQ(c->text(), QStringLiteral("줄바꿈"));
}

TEST_F(TextSources, NumberBoxRefusesWhatIsNoNumberOrTooLong) {
    a->setAcceptType(AcceptNumber);
    a->setShowSeparate(true);
    a->setText("120");
    a->setFocus();
    struct Case {
        const char* what;
        QString pasted;
        QString shown;  // after the paste over the whole text
        QStringList messages;
    };
    const QString digits(10000, QLatin1Char('9'));
    // A number box takes a paste whole or not at all, so a refused one leaves 120 standing. Text
    // that is no number is refused silently; sixteen digits or more bring the limit message, and
    // fifteen are accepted.
    const Case cases[] = {
        {"sql", QStringLiteral("-1'; DROP TABLE options;"), "120", {}},
        {"exponent", QStringLiteral("1e400"), "120", {}},
        {"ten thousand digits", digits, "120", {byteLimitMessage(10000, MaxNumberDigits)}},
        {"sixteen digits",
         QStringLiteral("1234567890123456"),
         "120",
         {byteLimitMessage(16, MaxNumberDigits)}},
        {"fifteen digits", QStringLiteral("123456789012345"), "123,456,789,012,345", {}},
        {"separators", QStringLiteral("-4,500"), "-4,500", {}},
    };
    for (const Case& c : cases) {
        msgs.clear();
        a->txtBox()->selectAll();
        paste(c.pasted);
        EXPECT_EQ(a->txtBox()->text(), c.shown) << c.what;
        EXPECT_EQ(msgs.texts(), c.messages) << c.what;
        // Puts the starting value back, so that a refusal in the next case again shows as 120.
        a->setText("120");
    }
    // Typed: the sixteenth digit is refused with the limit message.
    msgs.clear();
    b->setAcceptType(AcceptNumber);
    b->setFocus();
    b->txtBox()->selectAll();
    typeText("99999999999999999999");
    EXPECT_EQ(b->text(), "999999999999999");
    // Further refused digits may add messages of their own, so only the first one is checked: it
    // reports the sixteenth digit.
    ASSERT_FALSE(msgs.entries.empty());
    EXPECT_EQ(msgs.entries[0].text, byteLimitMessage(16, MaxNumberDigits));
    // Written by code.
    c->setAcceptType(AcceptNumber);
    c->setText("77");
    // The exponent form is refused for code as well, and the earlier 77 stays.
    c->setText("1e+20");
    EXPECT_EQ(c->text(), "77");
}

TEST_F(TextSources, OtherKindsKeepOnlyTheirCharacters) {
    a->setAcceptType(AcceptLetters);
    a->setConvertCase(1);
    // Unlike the number box, this kind drops unwanted characters one by one and keeps the rest:
    // the digit, dash, space and Hangul go, and the letters are raised to ABC.
    paste(QStringLiteral("ab1-c 한"));
    EXPECT_EQ(a->text(), "ABC");
    b->setAcceptType(AcceptPhone);
    b->setText("02-123-4567");
    EXPECT_EQ(b->text(), "02-123-4567");
    // Other punctuation is removed and no dashes are put in its place, while the well-formed
    // number above keeps the dashes it came with.
    b->setText("02)123 4567;");
    EXPECT_EQ(b->text(), "021234567");
    c->setAcceptType(AcceptTime);
    c->setText("14:25");
    EXPECT_EQ(c->text(), "14:25");
}

}  // namespace
