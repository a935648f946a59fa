// The customer-product and customer-class assignment windows as a person uses them: a customer
// or several, a side, ticks and unticks that are stored at once, and ticks that could not be.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "CustomerFixture.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "grid/SpreadGrid.h"
#include "master/customers/CustomerWindows.h"
#include "master/customers/FrmCust_ProdMatch.h"

namespace {

using P = FrmCust_ProdMatch;
using K = FrmCust_PClassMatch;
// The tests read these colours from the name column, not from the tick cell, so they also show
// that a tick colours more of the row than its own cell.
const QColor kTicked(254, 254, 186), kWhite(255, 255, 255);
const QString kCantDelete = QStringLiteral(
    "자료를 삭제 할 수 없습니다.\r\n\r\n이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다.");

// Gives each test three customers and three products in two small classes. The windows store a
// tick at once, so the tests compare the grid with the table after each click.
struct MatchTest : CustomerTest {
    void SetUp() override {
        CustomerTest::SetUp();
        appState().loginUserCode = QStringLiteral("00");
        // The classes 0003 and 0004 share the start 0101 in fullpath. 0008 stands under 0909, for
        // which no class is inserted here; the class test uses it to check that such a class stays
        // out of the list.
        mainDb().execScript(QStringLiteral(
            "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0003', '음료', 0, 2, "
            "'01010003');"
            "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0004', '과자', 0, 2, "
            "'01010004');"
            "INSERT INTO pclass (code, name, listview, plevel, fullpath) VALUES ('0008', '고아', 0, 2, "
            "'09090008');"
            "INSERT INTO customer (code, compname, compalias, part, ocode, custshare, hidden, gcode) VALUES"
            " ('C00001', '가나상회', '', 1, 1, 0, 0, 1), ('C00002', '다라상사', '', 2, 1, 0, 0, 1),"
            " ('C00003', '마바유통', '', 1, 1, 0, 0, 1);"));
        // The last two numbers are the purchase price and the sale price. Two products are in
        // class 0003 and one in 0004, so a list of one class can be told from a list of both.
        product(QStringLiteral("P00001"), QStringLiteral("사이다"), QStringLiteral("0003"), 600, 1000);
        product(QStringLiteral("P00002"), QStringLiteral("콜라"), QStringLiteral("0003"), 700, 1200);
        product(QStringLiteral("P00003"), QStringLiteral("새우깡"), QStringLiteral("0004"), 300, 500);
    }
    static void product(const QString& code, const QString& name, const QString& cls, double buy,
                        double sale) {
        mainDb().exec(
            QStringLiteral(
                "INSERT INTO product_m (code, name, norm, classcode, hidden, bmanage, taxmode, unit,"
                " bigo, code2, bcode) VALUES (?, ?, '', ?, 0, 1, 1, 'EA', '', '', '')"),
            {code, name, cls});
        // Writes one price row for each row of office, because the office codes come from the
        // SELECT. The placeholders are filled in order: product code, purchase price, sale price.
        mainDb().exec(
            QStringLiteral(
                "INSERT INTO product_d (pcode, ocode, buyprice, saleprice) SELECT ?, code, ?, ? FROM office"),
            {code, buy, sale});
    }
    // Counts stored assignments directly in the database, independent of what the grid shows. The
    // condition 1 = 1 counts the whole table.
    static int rows(const QString& where, const QVariantList& params = {},
                    const QString& table = QStringLiteral("custprodmatch")) {
        // Both names are replaced in a single arg call, so a percent sign with a digit inside the
        // condition would not be replaced a second time.
        return mainDb()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), params)
            .toInt();
    }
    template <class W>
    std::unique_ptr<W> open() {
        // The caller owns the window. The check on activation is an EXPECT because a fatal
        // assertion can be used just in functions that return void.
        auto w = std::make_unique<W>();
        w->show();
        QApplication::setActiveWindow(w.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    // Setting the customer alone does not list anything the tests rely on; the query button loads
    // the products with the ticks for that customer and side.
    static void chooseCustomer(CustMatchWindow& w, const QString& code) {
        w.fbCust->FindName(code);
        QTest::mouseClick(w.btnQuery, Qt::LeftButton);
    }
    // The grid counts columns and rows from 1 and the model from 0, hence the two subtractions,
    // and the model takes the row first. The rectangle is in viewport coordinates, so the click
    // goes to the viewport. Pending events are handled before the test looks at the result.
    static void click(SpreadGrid& g, int col, int row) {
        const QRect cell = g.visualRect(g.model()->index(row - 1, col - 1));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QApplication::processEvents();
    }
    // Returns the texts in row order, so one comparison checks the content, the sorting and the
    // number of rows.
    static QStringList column(const SpreadGrid& g, int col) {
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r) l << g.getText(col, r);
        return l;
    }
};

}  // namespace

// The stored row has btype 0, the purchase side, while the window opens on the sale side with
// btype 1. Ticking and unticking there must leave the purchase row untouched.
TEST_F(MatchTest, TickingAndUntickingForOneCustomer) {
    mainDb().exec(
        QStringLiteral("INSERT INTO custprodmatch (ccode, pcode, btype) VALUES ('C00001', 'P00001', 0)"));
    auto w = open<P>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("거래처 상품 지정"));
    EXPECT_TRUE(w->optSaleBuy[1]->isChecked());
    chooseCustomer(*w, QStringLiteral("C00001"));
    SpreadGrid& g = *w->spList;
    ASSERT_EQ(column(g, P::CName), (QStringList{"사이다", "콜라"}));  // the first small class, by name
    EXPECT_EQ(column(g, P::CTick), (QStringList{"", ""}));            // the purchase row is another side
    EXPECT_EQ(g.getText(P::CBuy, 1), QStringLiteral("600"));

    click(g, P::CTick, 1);
    EXPECT_EQ(rows(QStringLiteral("ccode = 'C00001' AND pcode = 'P00001' AND btype = 1")), 1);
    EXPECT_EQ(g.backColor(P::CName, 1), kTicked);
    click(g, P::CTick, 1);
    // The untick deletes the row of the shown side alone; the next line checks that the purchase
    // row with the same customer and product is still there.
    EXPECT_EQ(rows(QStringLiteral("ccode = 'C00001' AND pcode = 'P00001' AND btype = 1")), 0);
    EXPECT_EQ(rows(QStringLiteral("ccode = 'C00001' AND pcode = 'P00001' AND btype = 0")), 1);
    EXPECT_EQ(g.backColor(P::CName, 1), kWhite);
    EXPECT_TRUE(rec.entries.empty()) << rec.texts().join("|").toStdString();

    // the purchase side shows its own ticks
    w->optSaleBuy[0]->setChecked(true);
    EXPECT_TRUE(w->fbCust->code().isEmpty());
    EXPECT_EQ(g.maxRows(), 0);
    chooseCustomer(*w, QStringLiteral("C00001"));
    EXPECT_EQ(column(g, P::CTick), (QStringList{"1", ""}));
    EXPECT_EQ(g.backColor(P::CName, 1), kTicked);

    // ticking every row, then none
    QTest::mouseClick(w->chkAllSelect, Qt::LeftButton);
    EXPECT_EQ(rows(QStringLiteral("ccode = 'C00001' AND btype = 0")), 2);
    QTest::mouseClick(w->chkAllSelect, Qt::LeftButton);
    EXPECT_EQ(rows(QStringLiteral("ccode = 'C00001'")), 0);
}

// One customer already has the product on the sale side and another on the purchase side. Ticking
// for all three adds just the two missing sale rows, and unticking removes all three.
TEST_F(MatchTest, TickingAndUntickingForSeveralCustomers) {
    mainDb().exec(
        QStringLiteral("INSERT INTO custprodmatch (ccode, pcode, btype) VALUES ('C00002', 'P00001', 0),"
                       " ('C00003', 'P00001', 1)"));
    auto w = open<P>();
    w->fbCust->SetMultyCodes(QStringLiteral("'C00001','C00002','C00003'"), 3);
    QTest::mouseClick(w->btnQuery, Qt::LeftButton);
    SpreadGrid& g = *w->spList;
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(column(g, P::CTick), (QStringList{"", ""}));  // several customers: no ticks shown

    click(g, P::CTick, 1);
    EXPECT_EQ(rows(QStringLiteral("pcode = 'P00001' AND btype = 1")), 3);
    EXPECT_EQ(rows(QStringLiteral("pcode = 'P00001' AND btype = 0")), 1);
    click(g, P::CTick, 1);
    EXPECT_EQ(rows(QStringLiteral("pcode = 'P00001' AND btype = 1")), 0);
    EXPECT_EQ(rows(QStringLiteral("pcode = 'P00001' AND btype = 0")), 1);
    EXPECT_TRUE(rec.entries.empty()) << rec.texts().join("|").toStdString();

    // an untick that finds nothing to delete goes back and says so
    click(g, P::CTick, 2);
    mainDb().exec(QStringLiteral("DELETE FROM custprodmatch WHERE pcode = 'P00002'"));
    click(g, P::CTick, 2);
    EXPECT_EQ(rec.lastText(), kCantDelete);
    EXPECT_EQ(g.getText(P::CTick, 2), QStringLiteral("1"));
    EXPECT_EQ(g.backColor(P::CName, 2), kTicked);
}

// Checks two failing saves, one without a customer and one with an unknown customer. In both the
// grid must end up as the table is: no tick, white row, nothing stored.
TEST_F(MatchTest, ATickThatCouldNotBeStoredGoesBackAndSaysSo) {
    auto w = open<P>();
    SpreadGrid& g = *w->spList;
    // Enter in the search box lists without a customer
    QTest::keyClick(w->htName->txtBox(), Qt::Key_Return);
    ASSERT_EQ(g.maxRows(), 2);
    click(g, P::CTick, 1);
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral("자료저장을 실패하였습니다.")));
    EXPECT_EQ(g.getText(P::CTick, 1), QString());
    EXPECT_EQ(g.backColor(P::CName, 1), kWhite);
    EXPECT_EQ(rows(QStringLiteral("1 = 1")), 0);

    // a customer the table refuses (no such customer)
    w->fbCust->setCode(QStringLiteral("NOONE"));
    // Without clearing, the message of the first failure would already satisfy the check that
    // something was reported.
    rec.clear();
    click(g, P::CTick, 2);
    EXPECT_FALSE(rec.entries.empty());
    EXPECT_EQ(g.getText(P::CTick, 2), QString());
    EXPECT_EQ(g.backColor(P::CName, 2), kWhite);
    EXPECT_EQ(rows(QStringLiteral("1 = 1")), 0);
}

TEST_F(MatchTest, QueryNeedsACustomerAndTheStateFilters) {
    mainDb().exec(
        QStringLiteral("INSERT INTO custprodmatch (ccode, pcode, btype) VALUES ('C00001', 'P00002', 1)"));
    auto w = open<P>();
    QTest::mouseClick(w->btnQuery, Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), QStringLiteral("먼저 거래처를 입력하세요."));
    w->fbCust->FindName(QStringLiteral("C00001"));
    struct Case {
        int state;
        QStringList names;
    };
    // With just 콜라 assigned, state 0 lists both products, 1 the assigned one and 2 the one not
    // assigned.
    const Case cases[] = {{0, {"사이다", "콜라"}}, {1, {"콜라"}}, {2, {"사이다"}}};
    for (const Case& c : cases) {
        w->cmbState->setCurrentIndex(c.state);
        QTest::mouseClick(w->btnQuery, Qt::LeftButton);
        EXPECT_EQ(column(*w->spList, P::CName), c.names) << c.state;
    }
    // a big class lists all its small classes
    w->cmbState->setCurrentIndex(0);
    // Choosing the big class reloads the list without the query button. The products of 0003 and
    // 0004 come in one order by name, so 새우깡 stands between the two drinks.
    w->hcClass[0]->setListIndex(0);
    EXPECT_EQ(column(*w->spList, P::CName), (QStringList{"사이다", "새우깡", "콜라"}));
}

TEST_F(MatchTest, WithoutTheBuyPriceRightThePurchasePriceIsNeitherShownNorFilled) {
    // Set before the window is created, so the window is built with the option already in force.
    appState().options.hideBuyPrice.set(true);
    auto w = open<P>();
    chooseCustomer(*w, QStringLiteral("C00001"));
    EXPECT_TRUE(w->spList->colHidden(P::CBuy));
    // A hidden column could still hold the prices, so the cells themselves are checked to be
    // empty. The sale price must still appear, with its thousands separator.
    EXPECT_EQ(column(*w->spList, P::CBuy), (QStringList{"", ""}));
    EXPECT_EQ(w->spList->getText(P::CSale, 1), QStringLiteral("1,000"));
}

// Same handling as for products, but with one row for each small class and another table. By name
// 음료 is the second row, so the click there has to store class 0003.
TEST_F(MatchTest, ClassAssignmentsTickAndUntick) {
    auto w = open<K>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("거래처 상품 소분류 지정"));
    EXPECT_EQ(w->fbCust_Buy, nullptr);
    chooseCustomer(*w, QStringLiteral("C00001"));
    SpreadGrid& g = *w->spList;
    ASSERT_EQ(column(g, K::CName), (QStringList{"과자", "음료"}));
    EXPECT_TRUE(g.colHidden(K::CCode));
    click(g, K::CTick, 2);
    EXPECT_EQ(rows(QStringLiteral("ccode = 'C00001' AND pccode = '0003' AND btype = 1"), {},
                   QStringLiteral("custpclassmatch")),
              1);
    EXPECT_EQ(g.backColor(K::CName, 2), kTicked);
    click(g, K::CTick, 2);
    EXPECT_EQ(rows(QStringLiteral("1 = 1"), {}, QStringLiteral("custpclassmatch")), 0);
    // a class without its big and medium classes is never listed
    w->hcClass[0]->setListIndex(0);
    EXPECT_FALSE(column(g, K::CName).contains(QStringLiteral("고아")));
    EXPECT_EQ(column(g, K::CName).size(), 2);
}

// create returns a plain pointer that the unique_ptr takes over. The object name has to equal the
// registered name, and the null check comes first because the next line dereferences the window.
TEST_F(MatchTest, TheWindowsAreRegisteredUnderTheirNames) {
    registerCustomerWindows();
    for (const char* name : {"FrmCust_ProdMatch", "FrmCust_PClassMatch"}) {
        std::unique_ptr<QWidget> w(windowRegistry().create(QString::fromLatin1(name)));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->objectName(), QString::fromLatin1(name));
    }
}
