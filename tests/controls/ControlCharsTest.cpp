// Control characters dropped from plain text boxes: the memo keeps its line breaks.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "Typing.h"
#include "controls/ControlChars.h"

namespace {

TEST(ControlChars, DroppedFromLineAndMemoBoxesWhateverBringsThem) {
    TestForm form;
    auto* line = form.add(new QLineEdit);
    auto* memo = form.add(new QPlainTextEdit);
    dropControlChars(line);
    dropControlChars(memo);
    ASSERT_TRUE(form.showActive());

    // The explicit length of 3 is needed because the string would otherwise end at the embedded
    // NUL and lose 뒤.
    const QString nul = QString::fromUtf16(u"앞\0뒤", 3);
    line->setFocus();
    QGuiApplication::clipboard()->setText(nul);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line->text(), QStringLiteral("앞뒤"));
    // Three characters were pasted and two stayed, so the caret has to count the filtered text: 2,
    // not 3.
    EXPECT_EQ(line->cursorPosition(), 2);
    // Set from code instead of pasted: the tab and the escape character go, while the printable
    // rest of the sequence, [2J, stays.
    line->setText(QStringLiteral("a\tb\x1b[2Jc"));
    EXPECT_EQ(line->text(), "ab[2Jc");

    memo->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("첫줄\r\n둘") + QChar(0) +
                                          QStringLiteral("째\t줄\x07"));
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("첫줄\n둘째줄"));
    memo->setPlainText(nul + QStringLiteral("\n끝"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("앞뒤\n끝"));
}

TEST(ControlChars, PureFunctionKeepsLineBreaksOnlyWhenAsked) {
    // Even when line breaks are kept, the CR goes and only the LF stays. 0x9F covers the control
    // range above ASCII.
    const QString t = QStringLiteral("a\nb\r\tc") + QChar(0) + QChar(0x9F) + QStringLiteral("d");
    EXPECT_EQ(withoutControlChars(t, true), "a\nbcd");
    EXPECT_EQ(withoutControlChars(t, false), "abcd");
    EXPECT_EQ(withoutControlChars(QStringLiteral("한글 그대로"), false), QStringLiteral("한글 그대로"));
}

}  // namespace
