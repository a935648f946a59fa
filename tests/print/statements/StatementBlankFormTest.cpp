// "양식인쇄" in the statement window: the question, the empty form of each kind that has one
// printed to a PDF file and read back, the refusal for the others, and the print button's press
// with Shift and Ctrl that makes its next click (or F7) print the empty form.
#include <QFileInfo>
#include <QPushButton>
#include <map>

#include "../engine/PdfRead.h"
#include "../engine/RuledPage.h"
#include "StatementWindowFixture.h"
#include "print/engine/PrintEngine.h"
#include "print/statements/StatementBlankForm.h"
#include "print/statements/StatementSettings.h"

namespace {
const QString kQuestion = QStringLiteral(
    "빈 A4용지에 거래명세표 양식을 인쇄하는 기능입니다.\r\n\r\n인쇄매수가 많을 경우 양식지를 구매하는 편이 "
    "훨씬 경제적입니다.\r\n\r\n정말로 인쇄하시겠습니까?");
const QString kRefusal = QStringLiteral(
    "해당양식은 빈양식인쇄를 지원하지 않습니다.\r\n\r\nA4반장(일반)과 A4전체양식만 지원됩니다.");
bool hasWord(const PdfText& t, const QString& w) { return t.find(w) != nullptr; }
}  // namespace

struct BlankFormTest : StatementWindowTest {
    int n = 0;
    void SetUp() override {
        StatementWindowTest::SetUp();
        saveStatementSetting(stmtset::printer, QStringLiteral("PDF"));
    }
    // The PDF file that act printed, "" when none.
    QString printed(const std::function<void()>& act) {
        const QString path = folder.path(QStringLiteral("form%1.pdf").arg(++n));
        prnSetPdfFile(path);
        act();
        prnSetPdfFile(QString());
        return QFileInfo::exists(path) && QFileInfo(path).size() > 0 ? path : QString();
    }
};

TEST_F(BlankFormTest, EachKindWithAFormPrintsItsFormAndTheOthersAreRefused) {
    open();
    ASSERT_TRUE(w->btnPrnForm->isVisible());
    const struct {
        int kind;
        const char* word;     // a word of its form
        const char* missing;  // a word it does not have ("" none)
    } supported[] = {
        {0, "(공급받는자", "비"}, {1, "(공급받는자", "비"}, {15, "비", ""},  {16, "비", ""},
        {2, "품", "CYL"},         {3, "품", "CYL"},         {7, "품", ""},   {8, "품", ""},
        {21, "No", "CYL"},        {18, "고인", ""},         {19, "CYL", ""}, {20, "CYL", ""},
    };
    for (const auto& c : supported) {
        saveStatementSetting(stmtset::layout, QString::number(c.kind));
        rec.clear();
        rec.answer(MsgYes);
        const QString file = printed([&] { click(w->btnPrnForm); });
        ASSERT_FALSE(file.isEmpty()) << c.kind;
        EXPECT_EQ(rec.texts().value(0), kQuestion) << c.kind;
        const PdfText t = readPdfText(file);
        EXPECT_EQ(t.pages, 1) << c.kind;
        EXPECT_TRUE(hasWord(t, QString::fromUtf8(c.word))) << c.kind << " " << c.word;
        if (*c.missing) EXPECT_FALSE(hasWord(t, QString::fromUtf8(c.missing))) << c.kind << " " << c.missing;
    }
    for (int kind : {10, 22, 23, 27, 28, 30, 31, 4, 5, 6, 9, 12, 13, 14, 17, 24, 25, 26, 29}) {
        saveStatementSetting(stmtset::layout, QString::number(kind));
        rec.clear();
        rec.answer(MsgYes);
        EXPECT_TRUE(printed([&] { click(w->btnPrnForm); }).isEmpty()) << kind;
        EXPECT_EQ(rec.lastText(), kRefusal) << kind;
    }
    // No to the question: nothing printed, nothing asked further
    saveStatementSetting(stmtset::layout, QStringLiteral("1"));
    rec.clear();
    rec.answer(MsgNo);
    EXPECT_TRUE(printed([&] { click(w->btnPrnForm); }).isEmpty());
    EXPECT_EQ(rec.texts(), QStringList{kQuestion});
}

TEST_F(BlankFormTest, ShiftAndCtrlOnThePrintButtonsPressMakeItsClickOrF7PrintTheForm) {
    saveStatementSetting(stmtset::layout, QStringLiteral("3"));
    open();
    // the press with Shift and Ctrl, then the click
    rec.answer(MsgYes);
    QString file = printed(
        [&] { QTest::mouseClick(w->btnPrint, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier); });
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(hasWord(readPdfText(file), QStringLiteral("품")));
    EXPECT_FALSE(w->m_bFormClick);
    // the next plain click is the print run again: nothing ticked
    rec.clear();
    EXPECT_TRUE(printed([&] { click(w->btnPrint); }).isEmpty());
    EXPECT_EQ(rec.lastText(), "발행할 자료가 선택되지 않았습니다.");
    // a press alone, then F7
    QTest::mousePress(w->btnPrint, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(w->m_bFormClick);
    QTest::mouseRelease(w->btnPrint, Qt::LeftButton, {}, QPoint(-5, -5));  // released off the button
    rec.clear();
    rec.answer(MsgYes);
    file = printed([&] { QTest::keyClick(w.get(), Qt::Key_F7); });
    EXPECT_FALSE(file.isEmpty());
    EXPECT_EQ(rec.texts().value(0), kQuestion);
    EXPECT_FALSE(w->m_bFormClick);
    // a press with Shift alone sets nothing
    QTest::mousePress(w->btnPrint, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(w->m_bFormClick);
    QTest::mouseRelease(w->btnPrint, Qt::LeftButton, {}, QPoint(-5, -5));
}

// The empty full-page forms ruled as their statements print: a row a line for the 42-line kinds,
// a row of two lines for the 21-line ones (21 long rules fewer), read back at 300 dpi.
TEST_F(BlankFormTest, TheFortyTwoLineFormsAreRuledARowALine) {
    open();
    std::map<int, size_t> rules;
    for (int kind : {2, 3, 7, 8, 18, 19, 20, 21}) {
        saveStatementSetting(stmtset::layout, QString::number(kind));
        rec.clear();
        rec.answer(MsgYes);
        const QString file = printed([&] { click(w->btnPrnForm); });
        ASSERT_FALSE(file.isEmpty()) << kind;
        rules[kind] = longRules(renderPdfPage(file, 1, kRuledDpi), FormInk::Blue).size();
    }
    EXPECT_EQ(rules[7], rules[8]);
    EXPECT_GT(rules[8], 20u);
    for (int kind : {2, 3, 18, 19, 20, 21}) EXPECT_EQ(rules[kind], rules[8] + 21) << kind;
}
