/*
 * Tests the box that finds a customer, product or user by typed text and holds its name and code.
 * Enter starts a search through a registered picker window: one match is taken at once, several
 * open the picker, and none gives a message and keeps the focus. Changing the text empties the
 * code, and afterFind reports false for that and true for a find, so many tests clear the recorded
 * list after typing. A derived fixture adds customers and drives the multi-selection dialog, whose
 * codes come back as an SQL condition. Both fixtures need the main database open before it is
 * used.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "Typing.h"
#include "common/AppState.h"
#include "controls/FindBoxList.h"
#include "controls/HCText.h"
#include "controls/MultiSelectDialog.h"
#include "controls/VbColor.h"
#include "controls/ucFindBox.h"
#include "controls/windows/PickerProtocol.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "db/SchemaMain.h"
#include "grid/SpreadGrid.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "windows/ListPicker.h"

namespace {

QString rec(const QStringList& fields) { return joinRecord(fields); }

struct FindBoxForm : ::testing::Test {
    TestFolder folder;
    RecordingPresenter msgs;
    // Three window names lead to the same ListPicker class, so the tests steer and read a search
    // through its static members, whichever kind the box is set to.
    ScopedWindow customers{wn::CustomerPicker, [] { return new ListPicker; }};
    ScopedWindow products{wn::ProductPicker, [] { return new ListPicker; }};
    ScopedWindow users{wn::UserPicker, [] { return new ListPicker; }};
    TestForm form;
    HCText* before = form.add(new HCText);
    ucFindBox* box = form.add(new ucFindBox);
    HCText* after = form.add(new HCText);
    QList<bool> found;  // afterFind arguments in order

    void SetUp() override {
        // Each test gets its own new database in the temporary folder, with the schema created
        // before a control or test queries it.
        mainDb().open(folder.path("dbMain.db"), Connection::Mode::Create);
        createMainSchema(mainDb());
        // The picker's records and counters are static and would otherwise carry over from the
        // test before.
        ListPicker::reset();
        QObject::connect(box, &ucFindBox::afterFind, [this](bool s) { found << s; });
        ASSERT_TRUE(form.showActive());
        box->setFocus();
        // The focus given to the box has to end in its name field, where the tests' key presses
        // are meant to arrive.
        ASSERT_EQ(focused(), box->txtName());
    }
    // TearDown runs before the members are destroyed, so the database is closed while its folder
    // object still exists.
    void TearDown() override { mainDb().close(); }
    // After a picker or dialog has closed, the form is active again.
    void backToForm() {
        settle();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // For searches that open a picker: its closing leaves the form inactive, and focus checks need
    // it active again. Tests in which no window opens call press directly.
    void enter() {
        press(Qt::Key_Return);
        backToForm();
    }
    static void addCustomer(const QString& code, const QString& alias, int part, int office = 1,
                            int share = 0, int hidden = 0) {
        // Customers refer to group 1. OR IGNORE lets repeated calls share that one row where a
        // second insert would fail on the duplicate code.
        mainDb().exec("INSERT OR IGNORE INTO custgroup (code, name) VALUES (1, '기본')");
        mainDb().exec(
            "INSERT INTO customer (code, compname, compalias, part, ocode, custshare, hidden, gcode)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, 1)",
            {code, alias + "(주)", alias, part, office, share, hidden});
    }
};

TEST_F(FindBoxForm, OneMatchFillsNameAndCodeAtOnceAndMovesOn) {
    ListPicker::records = {rec({"000001", "가나상사"}), rec({"000002", "다라상회"})};
    box->setFilterVal("1");
    typeText("가");
    press(Qt::Key_Return);
    EXPECT_EQ(box->text(), "가나상사");
    EXPECT_EQ(box->code(), "000001");
    EXPECT_EQ(box->pnlCCode()->text(), "000001");
    // The false comes from typing, which changes the text, and the true from the find. The search
    // itself adds nothing in between.
    EXPECT_EQ(found, (QList<bool>{false, true}));
    EXPECT_EQ(ListPicker::shown, 0);
    EXPECT_EQ(ListPicker::lastText, "가");
    EXPECT_EQ(ListPicker::lastParam, "1");
    EXPECT_EQ(focused(), after->txtBox());
    EXPECT_TRUE(msgs.entries.empty());
}

TEST_F(FindBoxForm, SeveralMatchesOpenThePickerAndTakeItsChoice) {
    struct Case {
        int kind;
        int choose;
        QString name, code;
    } cases[] = {
        {FindProductKind, 1, "볼트(M8)", "000011"},
        {FindProductKind, 0, "볼트", "000010"},
        {FindUserKind, 2, "볼트대", "000012"},
    };
    // The fields are code, name and, for products, a size that is put in brackets after the name:
    // 볼트(M8). An empty size adds no brackets, and for users the third field is left out, so 볼트대
    // stays without its L.
    ListPicker::records = {rec({"000010", "볼트", "", "EA"}), rec({"000011", "볼트", "M8", "EA"}),
                           rec({"000012", "볼트대", "L", ""})};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        box->setFindType(c.kind);
        // Empties the code of the previous round as well; with a code still set, Enter would only
        // move on and not search. The recorded list is cleared later because this call reports
        // false too.
        box->setText(QString());
        box->setFocus();
        ListPicker::shown = 0;
        ListPicker::chooseOnShow = c.choose;
        found.clear();
        typeText("볼트");
        enter();
        EXPECT_EQ(ListPicker::shown, 1);
        EXPECT_EQ(box->text(), c.name);
        EXPECT_EQ(box->code(), c.code);
        EXPECT_EQ(found.last(), true);
        EXPECT_EQ(found.count(true), 1);
        EXPECT_EQ(focused(), after->txtBox());
    }
}

TEST_F(FindBoxForm, PickerClosedWithoutChoiceKeepsTheTextAndTheFocus) {
    ListPicker::records = {rec({"000010", "볼트"}), rec({"000011", "볼트대"})};
    box->setFindType(FindProductKind);
    typeText("볼");
    // Cleared after typing, so that the one false checked below comes from the picker closing
    // without a choice.
    found.clear();
    enter();
    EXPECT_EQ(ListPicker::shown, 1);
    EXPECT_EQ(found, QList<bool>{false});
    EXPECT_EQ(box->text(), "볼");
    EXPECT_EQ(box->code(), "");
    EXPECT_EQ(focused(), box->txtName());
    EXPECT_TRUE(msgs.entries.empty());
}

TEST_F(FindBoxForm, NoMatchShowsTheFindersMessageAndKeepsTheFocus) {
    // A filter can have several fields separated by NUL characters. They are joined with QChar(0)
    // because a plain literal would end at the first NUL. The first field picks sales or purchase
    // customers, and a second field of 1 turns the purchase wording into that for subcontractors.
    struct Case {
        int kind;
        QString filter, typed, text, title;
    } cases[] = {
        {FindCustomerKind, "1", "없는", "검색한 매출거래처이(가) 등록되어 있지 않습니다.", "매출거래처 검색"},
        {FindCustomerKind, "0", "없는", "검색한 매입거래처이(가) 등록되어 있지 않습니다.", "매입거래처 검색"},
        {FindCustomerKind, QString("0") + QChar(0) + "1", "없는",
         "검색한 외주거래처이(가) 등록되어 있지 않습니다.", "외주거래처 검색"},
        {FindProductKind, "", "없는", "검색한 상품이(가) 등록되어 있지 않습니다.", "상품 검색"},
        {FindUserKind, "", "", "등록된 담당자이(가) 없습니다.", "담당자 검색"},
    };
    ListPicker::records = {rec({"000001", "가나상사"})};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        box->setFindType(c.kind);
        box->setFilterVal(c.filter);
        box->setText(QString());
        // Empty text matches every record, so the no-match case needs an empty list. It has to
        // stay the last row, as the records are not filled again.
        if (c.typed.isEmpty()) ListPicker::records.clear();
        msgs.clear();
        typeText(c.typed);
        found.clear();
        press(Qt::Key_Return);
        ASSERT_EQ(msgs.entries.size(), 1u);
        EXPECT_EQ(msgs.entries[0].text, c.text);
        EXPECT_EQ(msgs.entries[0].title, c.title);
        EXPECT_EQ(found, QList<bool>{false});
        EXPECT_EQ(box->text(), c.typed);
        EXPECT_EQ(box->code(), "");
        EXPECT_EQ(focused(), box->txtName());
    }
}

TEST_F(FindBoxForm, DeclinedProductRegistrationGivesTheTypedTextWithoutSeparators) {
    box->setFindType(FindProductKind);
    box->setBAddNew(true);
    // The answer is queued before Enter asks the question. No registers nothing, yet it counts as
    // found: the code becomes 000000, the typed text stays and the focus moves on.
    msgs.answer(MsgNo);
    typeText("특수볼트");
    press(Qt::Key_Return);
    ASSERT_EQ(msgs.entries.size(), 1u);
    EXPECT_EQ(msgs.entries[0].kind, "ask3");
    EXPECT_EQ(box->code(), "000000");
    EXPECT_EQ(box->text(), "특수볼트");
    EXPECT_EQ(found.last(), true);
    EXPECT_EQ(focused(), after->txtBox());
}

TEST_F(FindBoxForm, TypingAfterAFindEmptiesTheCodeAndEnterFindsAgain) {
    ListPicker::records = {rec({"000001", "가나상사"}), rec({"000002", "가나상사2"})};
    ListPicker::chooseOnShow = 0;
    typeText("가나");
    enter();
    ASSERT_EQ(box->code(), "000001");
    box->setFocus();
    // Puts the caret behind the name without a selection, so that the 2 is appended and does not
    // replace the text.
    box->txtName()->end(false);
    found.clear();
    typeText("2");
    EXPECT_EQ(box->code(), "");
    EXPECT_EQ(found, QList<bool>{false});
    // 가나상사2 now fits only the second record, which is taken without the picker. It is a real
    // second search, as the counter below shows.
    enter();
    EXPECT_EQ(box->code(), "000002");
    EXPECT_EQ(box->text(), "가나상사2");
    EXPECT_EQ(ListPicker::searches, 2);
}

TEST_F(FindBoxForm, EnterWithAChosenCodeOnlyMovesOn) {
    box->setText("가나상사");
    // The code is set after the text, because a changed text would empty it again.
    box->setCode("000001");
    box->setFocus();
    found.clear();
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), after->txtBox());
    EXPECT_TRUE(found.isEmpty());
    EXPECT_EQ(ListPicker::searches, 0);
    box->setAutoTab(false);
    box->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), box->txtName());
}

TEST_F(FindBoxForm, EnterInAnEmptyBoxSearchesEverything) {
    // An empty text matches every record; with a single one in the list it is taken at once.
    ListPicker::records = {rec({"01", "김영업"})};
    box->setFindType(FindUserKind);
    press(Qt::Key_Return);
    EXPECT_EQ(ListPicker::lastText, "");
    EXPECT_EQ(box->text(), "김영업");
    EXPECT_EQ(box->code(), "01");
}

TEST_F(FindBoxForm, VehicleSiteAndUnknownKindsNeverFind) {
    // None of these kinds has a search. The two named ones fail silently, while the unknown 3 also
    // shows a message.
    for (int kind : {int(FindCarKind), int(FindSiteKind), 3}) {
        SCOPED_TRACE(kind);
        msgs.clear();
        box->setFindType(kind);
        box->setText(QString());
        typeText("12가");
        found.clear();
        press(Qt::Key_Return);
        EXPECT_EQ(found, QList<bool>{false});
        EXPECT_EQ(box->code(), "");
        EXPECT_EQ(focused(), box->txtName());
        EXPECT_EQ(msgs.texts(), kind == 3 ? QStringList{"fixme"} : QStringList{});
    }
}

TEST_F(FindBoxForm, UpAndDownMoveWithAutoTabAndTheHostSeesKeysFirst) {
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), after->txtBox());
    box->setFocus();
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), before->txtBox());
    box->setFocus();
    // The host gets the key by reference before the box acts on it, and 0 cancels it. Other keys
    // pass through, so Down staying put at the end is due to AutoTab alone.
    QObject::connect(box, &ucFindBox::keyDown, [](int& k, int&) {
        if (k == Qt::Key_Return) k = 0;
    });
    press(Qt::Key_Return);
    EXPECT_EQ(ListPicker::searches, 0);
    box->setAutoTab(false);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), box->txtName());
}

TEST_F(FindBoxForm, FindNameShowsTheNameOfACodeByKind) {
    addCustomer("000001", "가나", 1);
    mainDb().exec("INSERT INTO product_m (code, name, norm) VALUES ('000010', '볼트', 'M8')");
    box->FindName("000001");
    EXPECT_EQ(box->text(), "가나");
    EXPECT_EQ(box->code(), "000001");
    // The single false comes from the changed text. Showing the name of a known code is not
    // reported as a find.
    EXPECT_EQ(found, QList<bool>{false});
    box->FindName("000001", "1");
    EXPECT_EQ(box->text(), "가나(주)");
    // An unknown code empties the name but is itself kept, whereas the null code below empties
    // both.
    box->FindName("999999");
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(box->code(), "999999");
    box->FindName(QString());
    EXPECT_EQ(box->code(), "");
    box->setFindType(FindProductKind);
    box->FindName("000010");
    EXPECT_EQ(box->text(), "볼트(M8)");
    // For a kind it does not know, FindName shows a message and leaves the earlier name in place.
    box->setFindType(9);
    box->FindName("000010");
    EXPECT_EQ(msgs.texts(), QStringList{"fixme"});
    EXPECT_EQ(box->text(), "볼트(M8)");
}

TEST_F(FindBoxForm, SettingTheTextClearsTheCodeOnlyWhenItChanges) {
    box->setText("가나");
    box->setCode("000001");
    found.clear();
    box->setText("가나");
    EXPECT_EQ(box->code(), "000001");
    EXPECT_TRUE(found.isEmpty());
    box->setText("다라");
    EXPECT_EQ(box->code(), "");
    EXPECT_EQ(found, QList<bool>{false});
}

TEST_F(FindBoxForm, CodePanelAndEnabledColours) {
    // Taken before the panel is hidden, to compare the first layout with the restored one. 785 /
    // 15 is an integer division and gives 52 pixels.
    const int shown = box->txtName()->x();
    box->setCodeShow(false);
    EXPECT_EQ(box->txtName()->x(), 0);
    EXPECT_EQ(box->txtName()->width(), box->width());
    EXPECT_FALSE(box->pnlCCode()->isVisible());
    box->setCodeShow(true);
    EXPECT_EQ(box->txtName()->x(), 785 / 15);
    EXPECT_EQ(shown, 785 / 15);
    box->setEnabled(false);
    EXPECT_EQ(box->backColor(), VbDisabledGrey);
    EXPECT_EQ(box->txtName()->palette().color(QPalette::Base), vbColor(VbDisabledGrey));
    box->setEnabled(true);
    EXPECT_EQ(box->backColor(), VbWhite);
}

// ---- multi-selection ----

struct FindBoxMulti : FindBoxForm {
    void SetUp() override {
        FindBoxForm::SetUp();
        addCustomer("000001", "가나", 1);
        addCustomer("000002", "다라", 2);
        addCustomer("000003", "마바", 0);
        addCustomer("000004", "사아", 1, 2);
        addCustomer("000005", "자차", 1, 2, 1);
        addCustomer("000006", "카타", 1, 1, 0, 1);
        box->setUseMultiSelect(true);
    }
    // Opens the dialog with the "+" button and runs act on it.
    FrmMultiSelect* dialogSeen = nullptr;
    QString caption;
    QStringList listed;
    void clickPlus(const std::function<void(FrmMultiSelect*)>& act) {
        // Title and codes are copied before act runs, since act usually closes the dialog. Rows
        // count from 1 and column 2 holds the code.
        auto dialog = answerNextModal<FrmMultiSelect>([this, act](FrmMultiSelect* d) {
            caption = d->windowTitle();
            listed.clear();
            for (int r = 1; r <= d->spList()->maxRows(); ++r) listed << d->spList()->getText(2, r);
            act(d);
        });
        QTest::mouseClick(box->btnMultiSel(), Qt::LeftButton);
        dialog.wait();
        backToForm();
    }
    // Only sets ticks and never removes any, so rows ticked from an earlier selection stay ticked.
    static void tick(FrmMultiSelect* d, const QStringList& codes) {
        for (int r = 1; r <= d->spList()->maxRows(); ++r)
            if (codes.contains(d->spList()->getText(2, r))) d->setTicked(r, true);
    }
};

TEST_F(FindBoxMulti, OkTakesTheTickedCodesAndMarksTheBox) {
    box->setFilterVal("1");
    clickPlus([](FrmMultiSelect* d) {
        tick(d, {"000001", "000002", "000005"});
        QTest::mouseClick(d->btnOK(), Qt::LeftButton);
    });
    EXPECT_EQ(caption, "거래처 다중선택");
    EXPECT_EQ(box->GetMultiSelCount(), 3);
    // Several codes give an IN list and a single one, further down, an equals sign. The text names
    // the first customer and counts the others: 3 chosen, so 외 2건.
    EXPECT_EQ(box->GetSQL(), " IN ('000001','000002','000005')");
    EXPECT_EQ(box->text(), "가나 외 2건 선택");
    EXPECT_EQ(found.last(), false);
    EXPECT_TRUE(box->btnMultiSel()->font().bold());
    EXPECT_EQ(box->btnMultiSel()->palette().color(QPalette::Button), vbColor(0x00C000));
    EXPECT_EQ(box->txtName()->palette().color(QPalette::Base), vbColor(0x80FF80));
    // The condition brings its own leading blank and operator, so it can follow a column name
    // directly. Running it shows that the database accepts it.
    const int n = mainDb().scalar("SELECT COUNT(*) FROM customer WHERE code" + box->GetSQL()).toInt();
    EXPECT_EQ(n, 3);

    // The dialog opens with the earlier ticks, so each row is set either way here; the tick helper
    // would leave all three chosen.
    clickPlus([](FrmMultiSelect* d) {
        for (int r = 1; r <= d->spList()->maxRows(); ++r)
            d->setTicked(r, d->spList()->getText(2, r) == "000002");
        QTest::mouseClick(d->btnOK(), Qt::LeftButton);
    });
    EXPECT_EQ(box->GetSQL(), " = '000002'");
    EXPECT_EQ(box->text(), "다라");
}

TEST_F(FindBoxMulti, ClosingWithoutOkKeepsTheEarlierSelection) {
    box->SetMultyCodes("'000001','000002'", 2);
    // The text is set by hand, because SetMultyCodes changes codes and marking but not the text.
    box->setText("가나 외 1건 선택");
    found.clear();
    for (bool byEsc : {true, false}) {
        clickPlus([byEsc](FrmMultiSelect* d) {
            tick(d, {"000003"});
            if (byEsc)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                QTest::mouseClick(d->btnClose(), Qt::LeftButton);
        });
        EXPECT_EQ(box->GetMultyCodes(), "'000001','000002'");
        EXPECT_EQ(box->GetMultiSelCount(), 2);
        EXPECT_EQ(box->text(), "가나 외 1건 선택");
        EXPECT_TRUE(found.isEmpty());
    }
}

TEST_F(FindBoxMulti, DeselectAllEmptiesTextAndMarking) {
    box->SetMultyCodes("'000001'", 1);
    box->setText("가나");
    // This button needs no OK after it: it closes the dialog and hands back an empty selection.
    clickPlus([](FrmMultiSelect* d) { QTest::mouseClick(d->btnDeSelectAll(), Qt::LeftButton); });
    EXPECT_EQ(box->GetMultiSelCount(), 0);
    EXPECT_EQ(box->GetSQL(), "");
    EXPECT_EQ(box->text(), "");
    EXPECT_FALSE(box->btnMultiSel()->font().bold());
    EXPECT_EQ(box->backColor(), VbWindowBack);
}

TEST_F(FindBoxMulti, TheListFollowsSideMakeTypeAndOffice) {
    mainDb().exec("UPDATE customer SET maketype = 1 WHERE code = '000004'");
    // The filter fields are side, make type and office. Side 1 takes parts 1 and 2, while 2 or an
    // empty side also lets part 0 in. Without an office field the login office counts, and 0 means
    // every office. Office 1 lists 000005 because it is shared but not 000004, and the hidden
    // 000006 appears nowhere.
    struct Case {
        QString filter;
        int office;
        QStringList codes;
    } cases[] = {
        {"1", 1, {"000001", "000002", "000005"}},
        {"2", 1, {"000001", "000002", "000003", "000005"}},
        {QString("1") + QChar(0) + QChar(0) + "0", 1, {"000001", "000002", "000004", "000005"}},
        {QString("1") + QChar(0) + "1" + QChar(0) + "0", 1, {"000004"}},
        {QString("1") + QChar(0) + QChar(0) + "2", 1, {"000004", "000005"}},
        {"", 2, {"000004", "000005"}},
        {"", 0, {"000001", "000002", "000003", "000004", "000005"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        appState().loginOffice = c.office;
        box->setFilterVal(c.filter);
        clickPlus([](FrmMultiSelect* d) { QTest::keyClick(d, Qt::Key_Escape); });
        // Sorted because the test is about which customers are listed, not about their order.
        QStringList got = listed;
        got.sort();
        EXPECT_EQ(got, c.codes);
    }
}

TEST_F(FindBoxMulti, ProductsListVisibleProductsAndOtherKindsListNothing) {
    mainDb().exec(
        "INSERT INTO product_m (code, name, hidden) VALUES ('000010', '볼트', 0), ('000011', '숨김', 1)");
    box->setFindType(FindProductKind);
    clickPlus([](FrmMultiSelect* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_EQ(caption, "상품 다중선택");
    EXPECT_TRUE(listed.contains("000010"));
    EXPECT_FALSE(listed.contains("000011"));
    // For users the dialog still opens under its own title but lists nothing; an unknown kind gets
    // the general title.
    box->setFindType(FindUserKind);
    clickPlus([](FrmMultiSelect* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_EQ(caption, "담당자 다중선택");
    EXPECT_TRUE(listed.isEmpty());
    box->setFindType(4);
    clickPlus([](FrmMultiSelect* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_EQ(caption, "다중선택");
}

TEST_F(FindBoxMulti, SetCodesReachSqlRequotedAndCountZeroKeepsTheText) {
    box->setText("보이는 글");
    // The doubled apostrophe belongs to the second code, x') OR 1=1 --. It is doubled again on the
    // way into the SQL, so the whole stays one literal.
    box->SetMultyCodes("'000001','x'') OR 1=1 --'", 2);
    EXPECT_EQ(box->GetSQL(), " IN ('000001','x'') OR 1=1 --')");
    // Only 000001 matches. With the apostrophe left single, the condition would be true for every
    // customer.
    EXPECT_EQ(mainDb().scalar("SELECT COUNT(*) FROM customer WHERE code" + box->GetSQL()).toInt(), 1);
    EXPECT_EQ(box->txtName()->palette().color(QPalette::Base), vbColor(0x80FF80));
    // A count of zero removes the marking and the condition but leaves the visible text, unlike
    // deselecting everything in the dialog.
    box->SetMultyCodes("", 0);
    EXPECT_EQ(box->text(), "보이는 글");
    EXPECT_EQ(box->GetSQL(), "");
    EXPECT_EQ(box->backColor(), VbWindowBack);
}

TEST(FindBoxCodes, QuotedCodeListsParse) {
    // A comma or blank inside quotes belongs to the code, and blanks between codes are skipped. A
    // doubled apostrophe stands for one, and codes without quotes are read too.
    struct Case {
        QString text;
        QStringList codes;
    } cases[] = {
        {"", {}},
        {"'a'", {"a"}},
        {"'a','b''c'", {"a", "b'c"}},
        {"'a, b', 'c'", {"a, b", "c"}},
        {"a, b", {"a", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseQuotedCodes(c.text), c.codes) << c.text.toStdString();
    // Joining doubles the apostrophe again, so the result is the same list that was parsed in the
    // third row.
    EXPECT_EQ(joinQuotedCodes({"a", "b'c"}), "'a','b''c'");
}

}  // namespace

TEST_F(FindBoxForm, EnteringTheBoxByMouseOrKeySelectsItsCaptionSoTypingReplacesIt) {
    ListPicker::records = {rec({"000003", "서울상사"})};
    box->setFilterVal("1");
    // by mouse, the click landing inside the caption text; by Tab and back-Tab
    const std::function<void()> entries[] = {
        [this] {
            QTest::mouseClick(box->txtName(), Qt::LeftButton, {}, QPoint(12, box->txtName()->height() / 2));
        },
        [] { press(Qt::Key_Tab); },
        [] { press(Qt::Key_Backtab); },
    };
    int entry = 0;
    // The loop variable hides the fixture's enter(), so the call below runs one of the three ways
    // in and does not press Enter.
    for (const auto& enter : entries) {
        // Every round needs the caption back, since the round before has typed over it.
        box->setText("거래처");
        (entry == 1 ? static_cast<QWidget*>(before) : after)->setFocus();  // Tab comes from before
        settle();
        enter();
        ASSERT_EQ(focused(), box->txtName()) << entry;
        EXPECT_EQ(box->txtName()->selectedText(), "거래처") << entry;
        // With the whole caption selected, the first syllable replaces it. Had the click only
        // placed the caret, the old text would remain around the new.
        typeText("서울");
        EXPECT_EQ(box->text(), "서울") << entry;
        ++entry;
    }
    // a second click inside the focused box places the caret, as in any text box
    QTest::mouseClick(box->txtName(), Qt::LeftButton, {}, QPoint(4, box->txtName()->height() / 2));
    EXPECT_FALSE(box->txtName()->hasSelectedText());
}
