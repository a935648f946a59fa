/*
 * Exercises a form dialog from construction to closing, together with the grid builder that places
 * its captions and controls. One sample dialog serves the tests and counts its callbacks, so a
 * test can tell once from twice. The decision on access arrives after show() has returned, so the
 * tests wait for the granted count, or for the window to vanish, before going on. Layout is
 * carried from one dialog to the next by a file named after the form.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "common/AppState.h"
#include "common/LayoutFile.h"
#include "controls/FieldRows.h"
#include "controls/FieldSet.h"
#include "controls/FormFrame.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace {

struct SampleDialog : FormDialog {
    enum class F { Code, Name, Count };
    FieldSet<F, QLineEdit> fields;
    QCheckBox* chkAuto;
    int firstShows = 0, granted = 0, keys = 0;
    FieldRows rows{this};

    explicit SampleDialog(const FormSpec& spec) : FormDialog(spec) {
        // Keep this creation order: Qt builds the Tab chain from it, and the grid test at the end
        // walks from code to name to check box.
        fields[F::Code] = frame().named(new QLineEdit(this), QStringLiteral("txtCode"));
        fields[F::Name] = frame().named(new QLineEdit(this), QStringLiteral("txtName"));
        chkAuto = frame().named(new QCheckBox(QStringLiteral("자동"), this), QStringLiteral("chkAuto"));
        // The first row holds two caption-and-field pairs, with two controls sharing the first
        // cell. The 2 in the second row makes its cell reach over both pairs.
        rows.row({{QStringLiteral("*코    드"), {fields[F::Code], chkAuto}},
                  {QStringLiteral(" 이름"), {fields[F::Name]}, 1, "lblName"}})
            .row({{QStringLiteral(" 비고"), {new QLineEdit(this)}, 2}});
        setLayout(vbox({rows.layout(), hbox({stretch, new QLabel(QStringLiteral("끝"), this)})}));
        frame().onFirstShow([this] { ++firstShows; });
        frame().onAccessGranted([this] { ++granted; });
        frame().addKey(QKeySequence(Qt::Key_F2), [this] { ++keys; });
    }
};

// The rights text is the part that varies: an empty one leads to access being granted in the tests
// that show the dialog.
FormSpec spec(const char* rights) {
    return {QStringLiteral("FrmSample_save"), QStringLiteral("견본"), QString::fromLatin1(rights),
            QStringLiteral("견본")};
}

TEST(FormFrame, NameCaptionKeysAndNamedControls) {
    TestFolder folder;
    SampleDialog w(spec(""));
    EXPECT_EQ(w.objectName(), "FrmSample_save");
    EXPECT_EQ(w.windowTitle(), "견본");
    EXPECT_EQ(w.frame().control<QLineEdit>(QStringLiteral("txtName")), w.fields[SampleDialog::F::Name]);
    EXPECT_EQ(w.frame().control<QLineEdit>(QStringLiteral("nothing")), nullptr);
    w.show();
    // The callback needs the event loop, which this macro keeps running for up to five seconds
    // until the count is 1.
    QTRY_COMPARE_WITH_TIMEOUT(w.granted, 1, 5000);
    EXPECT_EQ(w.firstShows, 1);
    w.fields[SampleDialog::F::Code]->setFocus();
    // The key goes to the line edit, yet the frame's handler counts it, so frame keys work while a
    // field has the focus.
    QTest::keyClick(w.fields[SampleDialog::F::Code], Qt::Key_F2);
    EXPECT_EQ(w.keys, 1);
    w.hide();
    w.show();
    // Gives a repeated callback the chance to run; without it the counts of 1 would prove little.
    QApplication::processEvents();
    EXPECT_EQ(w.firstShows, 1);  // once only
    EXPECT_EQ(w.granted, 1);
}

TEST(FormFrame, RefusedAccessClosesTheWindow) {
    TestFolder folder;
    RecordingPresenter presenter;
    // Has to be set before the window is shown, because the outcome depends on the user: code 01
    // is refused here as not being an administrator.
    appState().loginUserCode = QStringLiteral("01");
    SampleDialog w(
        {QStringLiteral("FrmTool_LockMon"), QString(), QStringLiteral("FrmTool_LockMon"), QString()});
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 5000);
    EXPECT_EQ(w.granted, 0);
    ASSERT_EQ(presenter.entries.size(), 1u);
    EXPECT_EQ(presenter.entries[0].text, "관리자만 사용할 수 있는 기능입니다.");
}

TEST(FormFrame, LayoutFileWrittenOnlyWhenMovedOrResized) {
    TestFolder folder;
    const QString path = layoutFilePath(QStringLiteral("FrmSample_save"));
    {
        SampleDialog w(spec(""));
        w.resize(400, 300);
        // Loading comes after the resize, so a stored size would win over 400 x 300. No file
        // exists yet, the size stays as it was, and closing writes nothing.
        w.frame().loadLayout();
        w.show();
        QTRY_COMPARE_WITH_TIMEOUT(w.granted, 1, 5000);
        w.close();
    }
    EXPECT_FALSE(QFile::exists(path));
    {
        SampleDialog w(spec(""));
        w.resize(400, 300);
        w.frame().loadLayout();
        w.show();
        QTRY_COMPARE_WITH_TIMEOUT(w.granted, 1, 5000);
        // Differs from the 400 x 300 in force at loading, which is what makes close() leave a file
        // behind.
        w.resize(520, 330);
        w.close();
    }
    ASSERT_TRUE(QFile::exists(path));
    SampleDialog w(spec(""));
    // This dialog is never shown, so its size can come only from the load.
    w.frame().loadLayout();
    EXPECT_EQ(w.size(), QSize(520, 330));
}

TEST(FieldRows, CaptionsAndCellsOnTheGrid) {
    TestFolder folder;
    SampleDialog w(spec(""));
    QGridLayout* g = w.rows.layout();
    EXPECT_EQ(w.rows.rowCount(), 2);
    // row 0: caption, controls, caption, field
    auto* code = qobject_cast<QLabel*>(g->itemAtPosition(0, 0)->widget());
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->text(), "*코    드");
    // The leading star marks a required field and brings the caption style; the caption without a
    // star has an empty style sheet.
    EXPECT_EQ(code->styleSheet(), requiredCaptionStyle());
    EXPECT_EQ(g->itemAtPosition(0, 3)->widget(), w.fields[SampleDialog::F::Name]);
    EXPECT_EQ(w.rows.label(QStringLiteral("lblName"))->text(), " 이름");
    // This caption was given the name lblName, but it is found by its text as well.
    EXPECT_TRUE(w.rows.label(QStringLiteral(" 이름"))->styleSheet().isEmpty());
    // row 1: one cell over both columns
    int r, c, rs, cs;
    g->getItemPosition(g->indexOf(g->itemAtPosition(1, 1)->widget()), &r, &c, &rs, &cs);
    // Two caption-and-field pairs take four grid columns. The caption keeps column 0, so the cell
    // spans 2 * 2 - 1 = 3.
    EXPECT_EQ(cs, 3);
    // the focus order follows creation (code, name, auto box), not the places on the grid
    w.show();
    // A widget reports focus only in the active window, so the Tab walk cannot start earlier.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.fields[SampleDialog::F::Code]->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(w.fields[SampleDialog::F::Code]->hasFocus(), 5000);
    QTest::keyClick(w.fields[SampleDialog::F::Code], Qt::Key_Tab);
    EXPECT_TRUE(w.fields[SampleDialog::F::Name]->hasFocus());
    QTest::keyClick(w.fields[SampleDialog::F::Name], Qt::Key_Tab);
    EXPECT_TRUE(w.chkAuto->hasFocus());
}

}  // namespace
