// The header and footer editor used as a person does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "grid/FrmSPPrint_HeaderFooter.h"
#include "grid/SpreadGrid.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"

namespace {

// Holds the header and footer texts a test starts from and the dialog that edits them. The dialog
// gets their addresses, so what it writes shows up in these members. They stand before w because
// members are destroyed in reverse order: the dialog goes first, while its texts still exist.
struct Editor {
    QString header, footer;
    std::unique_ptr<FrmSPPrint_HeaderFooter> w;
    Editor(const QString& h, const QString& f) : header(h), footer(f) {
        w = std::make_unique<FrmSPPrint_HeaderFooter>(&header, &footer);
        w->show();
        QApplication::setActiveWindow(w.get());
        w->fpSpread1->setFocus();
    }
    SpreadGrid& g() { return *w->fpSpread1; }
    // Columns and rows count from 1 as in the grid, the model from 0: cell (3, 1) is index(0, 2).
    // Column 0 and row 0 would give -1 and so no valid index.
    QPoint cellCenter(int col, int row) {
        return g().visualRect(g().model()->index(row - 1, col - 1)).center();
    }
    // Sends text key by key without a closing Enter, so the cell is left in editing. The line edit
    // is looked up again for each character, because the first key goes to the grid itself and
    // later ones to the editor once it is open. toLatin1 limits text to Latin-1 characters; Hangul
    // would arrive as 0.
    void type(int col, int row, const QString& text) {
        g().setActiveCell(col, row);
        for (QChar ch : text) {
            QWidget* ed = g().viewport()->findChild<QLineEdit*>();
            QTest::keyClick(g().isEditing() && ed ? ed : static_cast<QWidget*>(&g()), ch.toLatin1());
        }
    }
    void rightClick(int col, int row) {
        g().setActiveCell(col, row);
        QTest::mouseClick(g().viewport(), Qt::RightButton, {}, cellCenter(col, row));
    }
};

const QDate kDate(2024, 5, 1);

// Reads a saved text back through a new parser, so no font left from an earlier text gets in. The
// parse result is dropped: the callers judge the layout alone.
HfLayout read(const QString& text) {
    HeaderFooterParser p;
    HfLayout l;
    p.parse(text, l);
    return l;
}

}  // namespace

TEST(HeaderFooterEditor, ShowsTheHeaderAndSavesTypedTextOnOk) {
    RecordingPresenter rp;
    Editor e(standardHeaderText(QStringLiteral("거래처 리스트"), QStringLiteral("Company"), QString()),
             standardFooterText(QString(), true, kDate));
    EXPECT_EQ(e.w->windowTitle(), QStringLiteral("Change Header/Footer Attributes"));
    EXPECT_TRUE(e.w->optHeader->isChecked());
    EXPECT_EQ(e.w->cmdSave->text(), QStringLiteral("Save Header Text"));
    EXPECT_EQ(e.g().getText(3, 1), QStringLiteral("거래처 리스트"));
    EXPECT_EQ(e.g().getText(1, 3), QStringLiteral("Company"));
    EXPECT_EQ(e.g().getText(0, 9), QStringLiteral("Line 9"));
    EXPECT_TRUE(e.g().fontBold(3, 1));

    e.type(5, 2, QStringLiteral("Extra"));  // still being edited when OK is pressed
    QTest::mouseClick(e.w->cmdOk, Qt::LeftButton);
    EXPECT_EQ(e.w->result(), QDialog::Accepted);
    const HfLayout l = read(e.header);
    EXPECT_EQ(l.at(2, HfPlace::Right).text, QStringLiteral("Extra"));
    EXPECT_EQ(l.at(1, HfPlace::Center).text, QStringLiteral("거래처 리스트"));
    EXPECT_EQ(l.at(1, HfPlace::Center).font.size, 16);
    EXPECT_EQ(l.at(3, HfPlace::Left).text, QStringLiteral("Company"));
    EXPECT_TRUE(e.footer.endsWith(QStringLiteral("출력일:2024.05.01")));  // untouched
    EXPECT_TRUE(e.w->written());
}

TEST(HeaderFooterEditor, FooterSaveKeepsDateAndDisablesSaveUntilNextEdit) {
    RecordingPresenter rp;
    Editor e(QString(), standardFooterText(QString(), true, kDate));
    QTest::mouseClick(e.w->optFooter, Qt::LeftButton);
    EXPECT_TRUE(e.w->optFooter->isChecked());
    EXPECT_EQ(e.w->cmdSave->text(), QStringLiteral("Save Footer Text"));
    // A cell holds either text or a page number, so the Page: before the number in the standard
    // footer is not shown, just the grey marker.
    EXPECT_EQ(e.g().getText(1, 2), FrmSPPrint_HeaderFooter::kPageMarker);
    EXPECT_EQ(e.g().foreColor(1, 2), QColor(128, 128, 128));
    EXPECT_EQ(e.g().getText(3, 2), QStringLiteral("출력일:2024.05.01"));

    QTest::mouseClick(e.w->cmdSave, Qt::LeftButton);
    EXPECT_FALSE(e.w->cmdSave->isEnabled());
    // Saving rewrites the footer from the cells, which closes its last line with /n; the text the
    // test began with ended at the date.
    EXPECT_TRUE(e.footer.endsWith(QStringLiteral("/c출력일:2024.05.01/n"))) << e.footer.toStdString();
    EXPECT_TRUE(e.header.isEmpty());
    const HfLayout l = read(e.footer);
    EXPECT_TRUE(l.at(2, HfPlace::Left).pageNumber);
    EXPECT_EQ(l.at(2, HfPlace::Center).font.size, 9);

    e.type(5, 1, QStringLiteral("x"));
    EXPECT_TRUE(e.w->cmdSave->isEnabled());
    // Unsaved changes are lost when switching back; the header was never written.
    QTest::mouseClick(e.w->optHeader, Qt::LeftButton);
    QTest::mouseClick(e.w->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(e.w->result(), QDialog::Rejected);
    EXPECT_TRUE(e.header.isEmpty());
    // A cell is written with its place code right before its text, so an x saved from column 5
    // would show as /rx.
    EXPECT_FALSE(e.footer.contains(QStringLiteral("/rx")));
}

TEST(HeaderFooterEditor, RightClickTogglesThePageNumber) {
    RecordingPresenter rp;
    Editor e(QStringLiteral("/lPage/rold"), QString());
    e.rightClick(3, 1);  // empty: becomes the marker without a question
    EXPECT_EQ(e.g().getText(3, 1), FrmSPPrint_HeaderFooter::kPageMarker);
    EXPECT_TRUE(rp.entries.empty());
    e.rightClick(3, 1);  // the marker: back to an empty edit cell
    EXPECT_EQ(e.g().getText(3, 1), QString());
    EXPECT_EQ(e.g().foreColor(3, 1), QColor(0, 0, 0));

    rp.answer(MsgNo);
    e.rightClick(1, 1);
    ASSERT_EQ(rp.entries.size(), 1u);
    EXPECT_EQ(rp.entries[0].title, QStringLiteral("Replace Existing Text"));
    EXPECT_EQ(
        rp.entries[0].text,
        QStringLiteral("Inserting page numbering in this cell will overwrite your exiting text.  Do you want "
                       "to replace the existing text with page numbers?"));
    EXPECT_EQ(e.g().getText(1, 1), QStringLiteral("Page"));
    rp.answer(MsgYes);
    e.rightClick(5, 1);
    EXPECT_EQ(e.g().getText(5, 1), FrmSPPrint_HeaderFooter::kPageMarker);
    e.rightClick(2, 1);  // a button column: nothing
    // Two questions in all: for Page and for old. The empty cell, the marker and the button column
    // asked nothing.
    EXPECT_EQ(rp.entries.size(), 2u);

    e.w->SaveConfiguration();
    const HfLayout l = read(e.header);
    EXPECT_EQ(l.at(1, HfPlace::Left).text, QStringLiteral("Page"));
    EXPECT_FALSE(l.at(1, HfPlace::Center).hasData());
    EXPECT_TRUE(l.at(1, HfPlace::Right).pageNumber);
    EXPECT_TRUE(e.w->GetCellData(5, 1).endsWith(QStringLiteral("/r/p")));
}

TEST(HeaderFooterEditor, ResetTextEmptiesTheChosenTextOnYesOnly) {
    RecordingPresenter rp;
    Editor e(QStringLiteral("/cTitle"), QStringLiteral("/lFoot"));
    rp.answer(MsgNo);
    QTest::mouseClick(e.w->cmdReset, Qt::LeftButton);
    EXPECT_EQ(e.header, QStringLiteral("/cTitle"));
    EXPECT_EQ(rp.entries.back().title, QStringLiteral("Clear Text"));
    EXPECT_EQ(
        rp.entries.back().text,
        QStringLiteral("Are you sure you want to clear the text and formatting for the selected header?"));
    rp.answer(MsgYes);
    QTest::mouseClick(e.w->cmdReset, Qt::LeftButton);
    EXPECT_EQ(e.header, QString());
    EXPECT_EQ(e.g().getText(3, 1), QString());
    EXPECT_EQ(e.footer, QStringLiteral("/lFoot"));
    QTest::mouseClick(e.w->cmdCancel, Qt::LeftButton);
    // Cancel does not take the reset back: the cleared header was written at once, and written()
    // still says so.
    EXPECT_TRUE(e.w->written());
}

TEST(HeaderFooterEditor, FontButtonGivesTheCellTheChosenFont) {
    RecordingPresenter rp;
    Editor e(QStringLiteral("/fn\"Serif\"/fz\"10\"/lName"), QString());
    const QStringList families = QFontDatabase::families();
    const QString family =
        families.contains(QStringLiteral("DejaVu Sans")) ? QStringLiteral("DejaVu Sans") : families.value(0);
    ASSERT_FALSE(family.isEmpty());
    auto fontDialog = answerNextModal<QFontDialog>([&](QFontDialog* d) {
        QFont f(family);
        f.setPointSize(14);
        f.setItalic(true);
        f.setUnderline(true);
        d->setCurrentFont(f);
        d->accept();
    });
    // The button in column 2 sets the font of the text cell to its left, column 1.
    QTest::mouseClick(e.g().viewport(), Qt::LeftButton, {}, e.cellCenter(2, 1));
    ASSERT_TRUE(fontDialog.wait());
    const HfCell& c = e.w->cell(1, 1);
    EXPECT_EQ(c.font.name, family);
    EXPECT_EQ(c.font.size, 14);
    EXPECT_TRUE(c.font.italic);
    EXPECT_TRUE(c.font.underline);
    EXPECT_EQ(c.text, QStringLiteral("Name"));
    QTest::mouseClick(e.w->cmdOk, Qt::LeftButton);
    EXPECT_EQ(e.header, QStringLiteral("/fn\"%1\"/fz\"14\"/fb0/fi1/fu1/fk0/lName/n").arg(family));
}

TEST(HeaderFooterEditor, BadFontCodesAreReported) {
    struct Case {
        QString text, message;
    } cases[] = {{QStringLiteral("/lA/fn\"Arial/cB"), QStringLiteral("Error parsing FONT NAME")},
                 {QStringLiteral("/lA/fz\"10/cB"), QStringLiteral("Error parsing FONT SIZE")}};
    // Presenter and editor are made anew for each case, so one message is expected every time. It
    // comes while the editor takes in the text, before any click. A, read before the broken code,
    // stays in its cell; B after it is never reached.
    for (const auto& c : cases) {
        RecordingPresenter rp;
        Editor e(c.text, QString());
        ASSERT_EQ(rp.entries.size(), 1u);
        EXPECT_EQ(rp.entries[0].kind, QStringLiteral("plain"));
        EXPECT_EQ(rp.entries[0].title, QStringLiteral("GetHeaderDetail"));
        EXPECT_EQ(rp.entries[0].text, c.message);
        EXPECT_EQ(e.g().getText(1, 1), QStringLiteral("A"));
        EXPECT_EQ(e.g().getText(3, 1), QString());
    }
}
