// The customer list window as a person uses it: kinds, office filter, hidden toggle, search
// keys and counts; add and edit through the customer window with the rows kept up to date;
// multi-row delete with its probes; spreadsheet export.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "CustomerFixture.h"
#include "common/IniFile.h"
#include "common/LayoutFile.h"
#include "common/Settings.h"
#include "common/widgets/MdiChild.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/XlsxRead.h"
#include "master/customers/CustomerAdminGrid.h"
#include "master/customers/CustomerWindows.h"
#include "master/customers/FrmCust_admin.h"
#include "master/customers/FrmCust_save.h"
#include "support/ModalAnswer.h"

namespace {

const QString kDeleteAsk = QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?");
// The count message also closes a refused delete, so those tests expect deleted(0).
QString deleted(int n) { return QString::number(n) + QStringLiteral("건의 자료를 삭제하였습니다."); }
QString inUse(const char* label) {
    return QStringLiteral("해당 데이터가 「") + QString::fromUtf8(label) +
           QStringLiteral("」에서 사용중이기 때문에 삭제할 수 없습니다.");
}

// Holds the list window over six inserted customers. The expected lists also contain OLD001, which
// SetUp here does not insert, so a change to the base data shifts the lists and counts below.
struct FrmCustAdminTest : CustomerTest {
    std::unique_ptr<FrmCust_admin> w;

    void SetUp() override {
        CustomerTest::SetUp();
        registerCustomerWindows();
        // The numbers after the alias are the kind (1 buyer, 0 supplier, 2 both), the office and
        // the shared flag. B00003 and B00004 both belong to office 2, but only B00003 is shared,
        // so the head office lists it and leaves B00004 out. B00001 has different sale and
        // purchase balances, -5000 and 77, so that a list reading the wrong one is caught.
        insertCustomer(
            "B00001", "가나상사", "가나", 1, 1, 0,
            "hpno = '010-1111-2222', telno1 = '02-100-1000', curn_baln_sale = -5000, curn_baln_buy = 77");
        insertCustomer("B00002", "다라상사", "다라", 1, 1, 0, "hidden = 1");
        insertCustomer("B00003", "마바상사", "마바", 1, 2, 1);
        insertCustomer("B00004", "사아상사", "사아", 1, 2);
        insertCustomer("S00001", "자차상사", "자차", 0, 1, 0, "curn_baln_buy = 300");
        insertCustomer("T00001", "카타상사", "카타", 2, 1);
    }
    void TearDown() override {
        w.reset();
        CustomerTest::TearDown();
    }
    // A failed ASSERT_TRUE leaves only this function; the calling test is marked as failed but
    // goes on with its next line.
    void openList() {
        w = std::make_unique<FrmCust_admin>();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        settle();
    }
    // Reads the code column from the top row down, so a comparison checks the order as well as the
    // content. Grid rows count from 1.
    QStringList codes() const {
        QStringList out;
        for (int r = 1; r <= w->spList->maxRows(); ++r) out << w->spList->getText(col(AdminCol::Code), r);
        return out;
    }
    // Supplier, buyer and both kinds, then the total, which is their sum: 1 + 3 + 1 gives "5".
    QStringList captions() const {
        return {w->optPart[0]->text(), w->optPart[1]->text(), w->optPart[2]->text(), w->lblRecCount->text()};
    }
    // Turns the 0-based list index into a grid row; an absent code gives -1 from indexOf and so
    // row 0, which is no customer row.
    int rowOf(const QString& code) const { return int(codes().indexOf(code)) + 1; }
    // Key and mode are indexes in their boxes. They are set before the word and Return, so the
    // search starts with all three in place.
    void search(int key, int mode, const QString& word) {
        w->cmbFindKey->setCurrentIndex(key);
        w->cmbFindOP->setCurrentIndex(mode);
        w->htName->txtBox()->setFocus();
        w->htName->setText(word);
        QTest::keyClick(w->htName->txtBox(), Qt::Key_Return);
    }
    // The row is 1-based like the grid while the model counts from 0, hence the two subtractions.
    // The click goes to the viewport because visualRect gives its coordinates.
    void clickRow(int row, Qt::KeyboardModifiers m = Qt::NoModifier) {
        SpreadGrid* g = w->spList;
        const QRect r = g->visualRect(g->model()->index(row - 1, col(AdminCol::Code) - 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, m, r.center());
    }
    // Counts by ccode, so it does not suit the customer table itself, which is keyed by code.
    static qint64 rows(const char* table, const char* code) {
        return count(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table) +
                         QStringLiteral(" WHERE ccode = ?"),
                     {QString::fromLatin1(code)});
    }
};

TEST_F(FrmCustAdminTest, KindsOfficesHiddenAndCounts) {
    // Login "00" has the office box enabled; the next test leaves this line out and finds it
    // disabled.
    appState().loginUserCode = QStringLiteral("00");
    openList();
    EXPECT_EQ(w->windowTitle(), "거래처 관리");
    EXPECT_TRUE(w->optPart[1]->isChecked());
    EXPECT_FALSE(w->optPart[2]->isVisible());
    // The own office and the shared customers, by alias; hidden and other offices' left out.
    EXPECT_EQ(codes(), (QStringList{"B00001", "OLD001", "B00003"}));
    EXPECT_EQ(captions(), (QStringList{"매입처(총:1건)", "매출처(총:3건)", "매입.매출처(총:1건)", "5"}));
    // A buyer's balance is curn_baln_sale, -5000 here, and not the 77 in curn_baln_buy.
    EXPECT_DOUBLE_EQ(w->spList->getNumber(col(AdminCol::Balance), 1), -5000);
    EXPECT_EQ(w->spList->getText(col(AdminCol::Mobile), 1), "010-1111-2222");

    // B00002 is a hidden buyer of office 1, so buyers rise from 3 to 4 and the total from 5 to 6.
    // Its alias sorts it into row 3, the row whose red text is checked.
    QTest::mouseClick(w->chkShowHidden, Qt::LeftButton);
    EXPECT_EQ(codes(), (QStringList{"B00001", "OLD001", "B00002", "B00003"}));
    EXPECT_EQ(w->spList->foreColor(col(AdminCol::Alias), 3), QColor(255, 0, 0));
    EXPECT_NE(w->spList->foreColor(col(AdminCol::Alias), 1), QColor(255, 0, 0));
    EXPECT_EQ(captions(), (QStringList{"매입처(총:1건)", "매출처(총:4건)", "매입.매출처(총:1건)", "6"}));
    // Hidden customers go off again, or B00002 would turn up in the office cases and raise their
    // counts.
    QTest::mouseClick(w->chkShowHidden, Qt::LeftButton);

    // S00001 and T00001 belong to office 1, so the branch counts none of their kinds and its total
    // is just its two buyers. Every office adds only B00004 to the head office's view, taking
    // buyers from 3 to 4. The head office comes last because the supplier check after the loop
    // needs S00001 in view.
    struct Case {
        int office;  // index in the office box: 0 every office, 1 head office, 2 the branch
        QStringList listed, counted;
    } cases[] = {
        {0,
         {"B00001", "OLD001", "B00003", "B00004"},
         {"매입처(총:1건)", "매출처(총:4건)", "매입.매출처(총:1건)", "6"}},
        {2, {"B00003", "B00004"}, {"매입처(총:0건)", "매출처(총:2건)", "매입.매출처(총:0건)", "2"}},
        {1, {"B00001", "OLD001", "B00003"}, {"매입처(총:1건)", "매출처(총:3건)", "매입.매출처(총:1건)", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.office);
        w->hcmbBPlace->setListIndex(c.office);
        EXPECT_EQ(codes(), c.listed);
        EXPECT_EQ(captions(), c.counted);
    }
    // Suppliers with their purchase balance; code order is remembered.
    QTest::mouseClick(w->optPart[0], Qt::LeftButton);
    EXPECT_EQ(codes(), QStringList{"S00001"});
    EXPECT_DOUBLE_EQ(w->spList->getNumber(col(AdminCol::Balance), 1), 300);
    QTest::mouseClick(w->optPart[1], Qt::LeftButton);
    w->cmbOrderBy->setCurrentIndex(0);
    // By code B00003 comes before OLD001, which the alias order had placed between the two B
    // codes.
    EXPECT_EQ(codes(), (QStringList{"B00001", "B00003", "OLD001"}));
    EXPECT_EQ(getSetting(QStringLiteral("정렬기준"), QStringLiteral("거래처")), "0");
}

// The list matches the head office's: B00003 of office 2 is there because it is shared, B00004 is
// not.
TEST_F(FrmCustAdminTest, AnotherUserSeesOnlyTheOwnOfficeAndTheShared) {
    openList();
    EXPECT_FALSE(w->hcmbBPlace->isEnabled());
    EXPECT_EQ(codes(), (QStringList{"B00001", "OLD001", "B00003"}));
}

TEST_F(FrmCustAdminTest, SearchKeysAndModes) {
    openList();
    // The mode says how the word must match: 0 anywhere, 1 at the start, 2 at the end, 3 the whole
    // value. "100-10" is found inside 02-100-1000, while "OLD00" with mode 3 finds nothing
    // although OLD001 begins with it. Unescaped, the percent sign would be LIKE's wildcard and
    // list everyone.
    struct Case {
        int key, mode;
        const char* word;
        QStringList found;
    } cases[] = {
        {5, 0, "1111", {"B00001"}},    // Tel,HP: the mobile number holds it
        {5, 0, "100-10", {"B00001"}},  // ... and the telephone
        {2, 1, "가", {"B00001"}},      // alias begins with
        {2, 2, "바", {"B00003"}},      // alias ends with
        {0, 3, "OLD00", {}},           // code equal
        {0, 3, "old001", {"OLD001"}},  // without case
        {1, 0, "%", {}},               // the percent sign is literal
        {1, 0, "상사", {"B00001", "OLD001", "B00003"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Cleared for each case, so that the recorded texts belong to this search alone.
        rec.clear();
        search(c.key, c.mode, QString::fromUtf8(c.word));
        EXPECT_EQ(codes(), c.found);
        // An empty result is told by a message; otherwise the focus has moved from the search box
        // to the list.
        if (c.found.isEmpty()) {
            EXPECT_EQ(rec.texts(), QStringList{"검색된 결과가 없습니다."});
        } else {
            EXPECT_EQ(focused(), w->spList);
        }
        // The counts ignore the search text.
        EXPECT_EQ(w->lblRecCount->text(), "5");
    }
}

TEST_F(FrmCustAdminTest, NameViewSwapsTheColumnAndIsRemembered) {
    openList();
    // Read before the click, since the name column must take over the width the alias column had
    // while it was visible.
    const double width = w->spList->colWidth(col(AdminCol::Alias));
    QTest::mouseClick(w->chkViewCName, Qt::LeftButton);
    EXPECT_TRUE(w->spList->colHidden(col(AdminCol::Alias)));
    EXPECT_FALSE(w->spList->colHidden(col(AdminCol::CompName)));
    EXPECT_DOUBLE_EQ(w->spList->colWidth(col(AdminCol::CompName)), width);
    // Off and on again, so the name view is on when the window is destroyed and the second window
    // must come up with it.
    QTest::mouseClick(w->chkViewCName, Qt::LeftButton);
    QTest::mouseClick(w->chkViewCName, Qt::LeftButton);
    // Destroyed first, because the assignment in openList would otherwise construct the second
    // window while the first still exists.
    w.reset();
    openList();
    EXPECT_TRUE(w->chkViewCName->isChecked());
    EXPECT_FALSE(w->spList->colHidden(col(AdminCol::CompName)));
    EXPECT_TRUE(w->spList->colHidden(col(AdminCol::Alias)));
}

TEST_F(FrmCustAdminTest, EditKeepsTheRowsUpToDate) {
    appState().loginUserCode = QStringLiteral("00");
    openList();
    // A double-click edits; the renamed customer's row changes in place.
    {
        // Registered before the double-click, because it answers the next FrmCust_save to appear.
        // F2 in the handler saves the customer and ends the edit.
        auto edit = answerNextModal<FrmCust_save>([](FrmCust_save* s) {
            EXPECT_EQ(s->field(CustField::Code)->text(), "B00001");
            s->field(CustField::Alias)->setText(QStringLiteral("가나다"));
            press(Qt::Key_F2);
        });
        const QRect r = w->spList->visualRect(w->spList->model()->index(0, col(AdminCol::Code) - 1));
        QTest::mouseDClick(w->spList->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    EXPECT_EQ(w->spList->getText(col(AdminCol::Alias), 1), "가나다");
    EXPECT_EQ(w->spList->maxRows(), 3);

    // A shared customer of the branch stays in the head office's list after its save.
    w->spList->setActiveCell(col(AdminCol::Code), rowOf(QStringLiteral("B00003")));
    {
        auto edit = answerNextModal<FrmCust_save>([](FrmCust_save* s) {
            s->field(CustField::Ceo)->setText(QStringLiteral("박사장"));
            press(Qt::Key_F2);
        });
        // The button edits the active row, found by code as row 3. B00003 belongs to office 2, so
        // the check after a save must take the shared flag into account, or the row would drop out
        // of the list.
        QTest::mouseClick(w->btnRecEdit, Qt::LeftButton);
    }
    EXPECT_EQ(codes(), (QStringList{"B00001", "OLD001", "B00003"}));
    EXPECT_EQ(w->spList->getText(col(AdminCol::Ceo), 3), "박사장");

    // Turned into a supplier, the customer leaves the buyers' list and the counts follow.
    w->spList->setActiveCell(col(AdminCol::Code), 1);
    {
        auto edit = answerNextModal<FrmCust_save>([](FrmCust_save* s) {
            // Index 0 is the supplier kind. B00001 moves from one count to the other: suppliers go
            // from 1 to 2, buyers from 3 to 2.
            s->cmbField->setListIndex(0);
            press(Qt::Key_F2);
        });
        QTest::keyClick(w->spList, Qt::Key_Return);
    }
    EXPECT_EQ(codes(), (QStringList{"OLD001", "B00003"}));
    EXPECT_EQ(w->optPart[0]->text(), "매입처(총:2건)");
    EXPECT_EQ(w->optPart[1]->text(), "매출처(총:2건)");
}

TEST_F(FrmCustAdminTest, AddAppendsNewCustomersOfTheListOnly) {
    appState().loginUserCode = QStringLiteral("00");
    openList();
    {
        // One handler does both saves: with chkContinueAdd checked the window stays open after F2
        // and takes the next customer, so it has to be closed with its button at the end.
        auto add = answerNextModal<FrmCust_save>([](FrmCust_save* s) {
            EXPECT_TRUE(s->chkContinueAdd->isVisible());
            EXPECT_TRUE(s->chkContinueAdd->isChecked());
            EXPECT_EQ(s->cmbField->Text(), "매출처");
            s->field(CustField::Name)->setText(QStringLiteral("가가상사"));
            press(Qt::Key_F2);
            // The next one is a supplier: counted, not listed.
            s->field(CustField::Name)->setText(QStringLiteral("하하상사"));
            s->cmbField->setListIndex(0);
            press(Qt::Key_F2);
            QTest::mouseClick(s->btnClose, Qt::LeftButton);
        });
        w->spList->setFocus();
        press(Qt::Key_F2);
    }
    const QStringList listed = codes();
    ASSERT_EQ(listed.size(), 4);
    // No alias was entered, so the column shows the name. Sorted by alias, this customer would
    // come before B00001's 가나다 or 가나; row 4 shows that the list is not sorted again after an add.
    EXPECT_EQ(w->spList->getText(col(AdminCol::Alias), 4), "가가상사") << "appended at the end";
    EXPECT_EQ(w->spList->activeRow(), 4);
    // Both saves count although only one is listed: suppliers 1 to 2, buyers 3 to 4, total 5 to 7.
    EXPECT_EQ(captions(), (QStringList{"매입처(총:2건)", "매출처(총:4건)", "매입.매출처(총:1건)", "7"}));

    // With the branch's list shown a new head-office customer adds no row.
    w->hcmbBPlace->setListIndex(2);
    {
        auto add = answerNextModal<FrmCust_save>([](FrmCust_save* s) {
            s->field(CustField::Name)->setText(QStringLiteral("나나상사"));
            // Unchecked, the window closes after this one save, so the handler needs no click on
            // btnClose.
            s->chkContinueAdd->setChecked(false);
            press(Qt::Key_F2);
        });
        QTest::mouseClick(w->btnRecAdd, Qt::LeftButton);
    }
    EXPECT_EQ(codes(), (QStringList{"B00003", "B00004"}));
}

// Turning the buyers into suppliers empties the list the window starts with, and the add window
// then opens without a key or click.
TEST_F(FrmCustAdminTest, AnEmptyListOpensTheAddWindowAtOnce) {
    mainDb().exec(QStringLiteral("UPDATE customer SET part = 0 WHERE part = 1"));
    auto add = answerNextModal<FrmCust_save>([](FrmCust_save* s) {
        EXPECT_EQ(s->cmbField->Text(), "매출처");
        s->reject();
    });
    // Built without openList, which would wait for the list to become active while the modal add
    // window comes up over it. The handler is already registered, and add.wait() gives it time to
    // run.
    w = std::make_unique<FrmCust_admin>();
    w->show();
    add.wait();
    EXPECT_TRUE(add.shown());
    EXPECT_EQ(w->spList->maxRows(), 0);
}

// The selected rows are taken from the top: B00001 goes, OLD001 is refused because of its sale,
// and B00003 stays although nothing refers to it, because the run ends at the first refusal. The
// last message still reports the 1 deleted before that.
TEST_F(FrmCustAdminTest, DeleteStopsAtTheFirstCustomerInUse) {
    appState().loginUserCode = QStringLiteral("00");
    // B00001 gets rows in the tables that do not hold a delete back. Its 202501 base equals the
    // 000000 one, 10 and 10, so it does not count as written by a closing.
    mainDb().execScript(QStringLiteral(
        "INSERT INTO sale (code, ocode, ccode, scode, pcode, pname, qnt, price, dealdate)"
        " VALUES ('S1', 1, 'OLD001', 1, 'P1', '', 1, 1, '2026-01-01');"
        "INSERT INTO special_price (pcode, ccode) VALUES ('P1', 'B00001');"
        "INSERT INTO special_dc (pcode, ccode) VALUES ('P1', 'B00001');"
        "INSERT INTO product_m (code, name, ccode) VALUES ('P1', '볼트', 'B00001');"
        "INSERT INTO custprodmatch (ccode, pcode, btype) VALUES ('B00001', 'P1', 1);"
        "INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES ('000000', 'B00001', 0, 10),"
        " ('202501', 'B00001', 0, 10);"));
    openList();
    ASSERT_EQ(codes(), (QStringList{"B00001", "OLD001", "B00003"}));
    clickRow(1);
    // Control adds the row to the selection; a plain click would replace it.
    clickRow(2, Qt::ControlModifier);
    clickRow(3, Qt::ControlModifier);
    rec.answer(MsgYes);
    press(Qt::Key_F4);
    // Guards the indexed reads below, which would run out of range if fewer messages had come.
    ASSERT_GE(rec.entries.size(), 3u);
    EXPECT_EQ(rec.entries[0].text, kDeleteAsk);
    EXPECT_EQ(rec.entries[1].text, inUse("매출전표(샘플출고)"));
    EXPECT_EQ(rec.entries.back().text, deleted(1));
    EXPECT_EQ(codes(), (QStringList{"OLD001", "B00003"}));
    EXPECT_EQ(captions()[1], "매출처(총:2건)");
    // The customer went with everything that was only its own.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer WHERE code = 'B00001'")), 0);
    for (const char* t : {"cust_base", "special_price", "special_dc", "custprodmatch"})
        EXPECT_EQ(rows(t, "B00001"), 0) << t;
    // The product itself stays and only loses its customer. NULL and empty text both compare equal
    // to QString() here.
    EXPECT_EQ(value(QStringLiteral("SELECT ccode FROM product_m WHERE code = 'P1'")).toString(), QString());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer WHERE code IN ('OLD001', 'B00003')")), 2);
}

// Each round adds the referring data of one case, tries the delete and removes that data again, so
// the refusal can come only from that case's table.
TEST_F(FrmCustAdminTest, EveryProbeRefusesTheDelete) {
    struct Case {
        const char* insert;
        const char* label;
    } cases[] = {
        {"INSERT INTO buy (code, ocode, ccode) VALUES (1, 1, 'B00001')", "매입전표"},
        {"INSERT INTO receive (code, ocode, ccode) VALUES (1, 1, 'B00001')", "입금전표"},
        {"INSERT INTO payment (code, ocode, ccode) VALUES (1, 1, 'B00001')", "출금전표"},
        {"INSERT INTO billnote (code, ocode, ccode) VALUES (1, 1, 'B00001')", "어음"},
        {"INSERT INTO taxlist_m (code, ocode, ccode) VALUES (1, 1, 'B00001')", "세금계산서"},
        {"INSERT INTO estimate_m (code, ocode, ccode) VALUES (1, 1, 'B00001')", "견적서"},
        {"INSERT INTO constrt (code, ocode, ccode) VALUES (1, 1, 'B00001')", "공사"},
        {"INSERT INTO aslist (code, ocode, ccode) VALUES (1, 1, 'B00001')", "AS관리"},
        {"INSERT INTO ordbook_m (ordno, ccode) VALUES (1, 'B00001')", "주문서"},
        // a closed month's base that a closing wrote
        {"INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES ('000000', 'B00001', 0, 0),"
         " ('202501', 'B00001', 0, 700)",
         "월마감"},
    };
    openList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // only the customer's side of the row matters here
        mainDb().exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        mainDb().execScript(QString::fromUtf8(c.insert));
        mainDb().exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        rec.clear();
        rec.answer(MsgYes);
        // Drops what the previous round left selected, so that the delete takes just the active
        // row, B00001.
        w->spList->clearSelection();
        w->spList->setActiveCell(col(AdminCol::Code), 1);
        QTest::mouseClick(w->btnRecDel, Qt::LeftButton);
        // The whole list of messages is compared, so a second refusal for the same customer would
        // fail the case too.
        EXPECT_EQ(rec.texts(), (QStringList{kDeleteAsk, inUse(c.label), deleted(0)}));
        EXPECT_EQ(codes().value(0), "B00001");
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer WHERE code = 'B00001'")), 1);
        // Takes the third word of the insert: "INSERT INTO buy (code" split at spaces gives
        // INSERT, INTO, buy, and section 2 is the table. The statements above must therefore keep
        // single spaces and one after the table name.
        const QString table = QString::fromUtf8(c.insert).section(QLatin1Char(' '), 2, 2);
        // Left in place, the row would also refuse the later rounds and the final delete, which
        // has to succeed.
        mainDb().exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ccode = 'B00001'"));
    }
    // Opening bases of a closed month as the new customer got them do not keep it.
    mainDb().exec(
        QStringLiteral("INSERT INTO cust_base (yyyymm, ccode, baln_buy, baln_sale) VALUES"
                       " ('000000', 'B00001', 0, 5), ('202501', 'B00001', 0, 5)"));
    // Here 202501 repeats the 5 of 000000, unlike the refused 700 against 0, so the delete goes
    // through and takes both rows along.
    rec.clear();
    rec.answer(MsgYes);
    w->spList->clearSelection();
    w->spList->setActiveCell(col(AdminCol::Code), 1);
    QTest::mouseClick(w->btnRecDel, Qt::LeftButton);
    EXPECT_EQ(rec.texts(), (QStringList{kDeleteAsk, deleted(1)}));
    EXPECT_EQ(rows("cust_base", "B00001"), 0);
}

// Changing the code leaves the alias alone, so guest is still the first row. The test adds nothing
// that refers to this customer, yet the delete is refused even after Yes: the code alone decides.
TEST_F(FrmCustAdminTest, GuestNoSelectionAndNo) {
    mainDb().exec(QStringLiteral("UPDATE customer SET code = 'guest' WHERE code = 'B00001'"));
    openList();
    ASSERT_EQ(codes().value(0), "guest");
    rec.answer(MsgYes);
    w->spList->setActiveCell(col(AdminCol::Code), 1);
    QTest::mouseClick(w->btnRecDel, Qt::LeftButton);
    EXPECT_EQ(rec.texts(),
              (QStringList{kDeleteAsk, "비회원(guest)은 쇼핑몰버전에 필수자료이므로, 삭제할 수 없습니다.",
                           deleted(0)}));
    // Answered No, nothing goes.
    rec.clear();
    rec.answer(MsgNo);
    w->spList->clearSelection();
    // Row 2 is OLD001, with no sale in this test, so it is the No that keeps it. No count message
    // follows either.
    w->spList->setActiveCell(col(AdminCol::Code), 2);
    QTest::mouseClick(w->btnRecDel, Qt::LeftButton);
    EXPECT_EQ(rec.texts(), QStringList{kDeleteAsk});
    EXPECT_EQ(codes().size(), 3);
}

TEST_F(FrmCustAdminTest, F8ExportsTheListedCustomers) {
    QStringList opened;
    // The opener writes into the local list by reference, so it is taken out again before the test
    // ends; left installed, it would refer to a destroyed object.
    setExcelExportOpener([&](const QString& p) { opened << p; });
    openList();
    rec.answer(MsgYes);
    w->spList->setFocus();
    press(Qt::Key_F8);
    setExcelExportOpener(nullptr);
    const QStringList files =
        QDir(folder.path(QStringLiteral("ExpExcel"))).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const XlsxSheet s = readXlsx(QDir(folder.path(QStringLiteral("ExpExcel"))).filePath(files[0]));
    ASSERT_TRUE(s.ok);
    // Row 1 holds the headings, so grid row n lands on sheet row n + 1: B00003, third in the list,
    // is in A4. Column D is the alias and L the balance.
    EXPECT_EQ(s.value(QStringLiteral("A1")), "코드");
    EXPECT_EQ(s.value(QStringLiteral("A2")), "B00001");
    EXPECT_EQ(s.value(QStringLiteral("D2")), "가나");
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("L2")).toDouble(), -5000);
    EXPECT_EQ(s.value(QStringLiteral("A4")), "B00003");
    EXPECT_EQ(opened.size(), 1);
}

}  // namespace

namespace {
TEST_F(FrmCustAdminTest, EveryCaptionOfTheTopStripIsWholeAtTheDesignSize) {
    QMdiArea area;
    area.resize(1600, 1000);
    // Handed to addMdiChild and not kept in w, so the fixture's TearDown does not delete it.
    auto* list = new FrmCust_admin;
    QMdiSubWindow* frame = addMdiChild(&area, list);
    area.show();
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    settle();
    // The checks below mean something only at this width: a wider frame could give the controls
    // more room and hide a caption that is cut short.
    ASSERT_EQ(frame->width(), 897);  // the design width
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             list->optPart[0], list->optPart[1], list->chkViewCName, list->chkShowHidden})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    // The combo boxes are held to minimumSizeHint, the buttons above to their full sizeHint.
    for (QComboBox* c : {list->cmbFindKey, list->cmbFindOP, list->cmbOrderBy})
        EXPECT_GE(c->width(), c->minimumSizeHint().width()) << c->objectName().toStdString();
}

TEST_F(FrmCustAdminTest, AListLeftLowInTheAreaOpensWhollyInsideIt) {
    // left last time with its top at 800 of a 1000 px high area: it opens moved up, not cut
    IniFile ini(layoutFilePath(QStringLiteral("FrmCust_admin")));
    // The file stores pixels times 15: 300 is written as 4500 and 800 as 12000, and the frame's x
    // of 300 at the end shows the way back.
    ini.setValue(QStringLiteral("FormPosition"), QStringLiteral("Left"), QString::number(300 * 15));
    ini.setValue(QStringLiteral("FormPosition"), QStringLiteral("Top"), QString::number(800 * 15));
    // Saved before the list is created, since the position must be on disk when the window reads
    // it.
    ASSERT_TRUE(ini.save());
    QMdiArea area;
    area.resize(1600, 1000);
    auto* list = new FrmCust_admin;
    QMdiSubWindow* frame = addMdiChild(&area, list);
    area.show();
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    settle();
    // The frame moves up only as far as it must: its lower edge meets the viewport's instead of
    // the frame jumping to the top.
    EXPECT_EQ(frame->geometry().bottom(), area.viewport()->rect().bottom());
    EXPECT_EQ(frame->x(), 300);  // moved up only
}
}  // namespace

namespace {
TEST_F(FrmCustAdminTest, TheOfficeBoxDropsItsListOnlyWhenTheUserEntersIt) {
    appState().loginUserCode = QStringLiteral("00");
    openList();
    HCCombo* office = w->hcmbBPlace;
    // A disabled widget takes no focus, so the rest of the test depends on the "00" login.
    ASSERT_TRUE(office->isEnabled());
    // the window giving the box its focus as it opens (a plain setFocus, as a sub-window's
    // activation gives it) leaves the list closed, and the next key moves the choice instead of
    // being taken by an open list
    office->cmbMain()->setFocus(Qt::OtherFocusReason);
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(office->cmbMain()->view()->isVisible());
    // Compared relatively, so it does not matter which office is chosen at the start, as long as
    // another entry follows it.
    const int before = office->cmbMain()->currentIndex();
    QTest::keyClick(office->cmbMain(), Qt::Key_Down);
    settle();
    EXPECT_EQ(office->cmbMain()->currentIndex(), before + 1);
    EXPECT_FALSE(office->cmbMain()->view()->isVisible());

    // entering it with Tab drops the list
    w->htName->txtBox()->setFocus(Qt::OtherFocusReason);
    settle();
    // The box must have lost the focus first: setFocus on a widget that already has it sends no
    // focus-in event, and the Tab reason would go unnoticed.
    ASSERT_FALSE(office->cmbMain()->hasFocus());
    office->cmbMain()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return office->cmbMain()->view()->isVisible(); }, kModalTimeoutMs));
    // The key goes to the open list itself. Waiting for it to close keeps a popup from being left
    // over when the window is destroyed.
    QTest::keyClick(office->cmbMain()->view(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !office->cmbMain()->view()->isVisible(); }, kModalTimeoutMs));
}
}  // namespace

// The export and the buttons some installations show say they are not offered here, and change
// nothing.
TEST_F(FrmCustAdminTest, ButtonsOfSomeInstallationsSayTheyAreNotOffered) {
    // Points show the base point button with business type 0 but not with 15; type 15 shows both
    // profile buttons whether points are on or off.
    const struct {
        bool points;
        int business;
        bool basePoint, profile;
    } cases[] = {
        {false, 0, false, false}, {true, 0, true, false}, {false, 15, false, true}, {true, 15, false, true}};
    const QStringList notOffered{QStringLiteral("이 프로그램에서는 제공하지 않는 기능입니다.")};
    for (const auto& c : cases) {
        // Set before the window is built. Each case opens its own window, so none relies on an
        // open one following a changed option.
        appState().options.usePoints.set(c.points);
        appState().options.businessType.set(c.business);
        openList();
        const QStringList before = codes();
        EXPECT_EQ(w->btnBasePoint->isVisible(), c.basePoint) << c.points << c.business;
        EXPECT_EQ(w->btnProFile->isVisible(), c.profile) << c.points << c.business;
        EXPECT_EQ(w->btnPrintProFile->isVisible(), c.profile) << c.points << c.business;
        EXPECT_EQ(w->btnBasePoint->text(), QStringLiteral("기초포인트"));
        EXPECT_EQ(w->btnProFile->text(), QStringLiteral("프로파일F12"));
        EXPECT_EQ(w->btnPrintProFile->text(), QStringLiteral("파일인쇄"));
        EXPECT_TRUE(w->btnDataExp->isVisible());
        EXPECT_EQ(w->btnDataExp->text(), QStringLiteral("내보내기"));
        for (QPushButton* b : {w->btnBasePoint, w->btnProFile, w->btnPrintProFile, w->btnDataExp}) {
            // Hidden buttons are passed over; in the first case that leaves only btnDataExp to
            // click.
            if (!b->isVisible()) continue;
            rec.clear();
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_EQ(rec.texts(), notOffered) << b->objectName().toStdString();
        }
        // F12 goes with the profile buttons: while they are hidden the key brings no message, so
        // an empty list is expected.
        rec.clear();
        w->spList->setFocus();
        QTest::keyClick(w->spList, Qt::Key_F12);
        EXPECT_EQ(rec.texts(), c.profile ? notOffered : QStringList{}) << "F12 " << c.business;
        EXPECT_EQ(codes(), before);
        w.reset();
    }
    // appState() outlives the windows, so the options go back to the first case's values.
    appState().options.usePoints.set(false);
    appState().options.businessType.set(0);
}
