// The slip window's copy of chosen lines and its office transfer as a person uses them: ticking
// lines, the copy settings dialog, and the stored copies with their balances, stock and set
// makings; a copy that cannot store every line stores none and says why once.
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>

#include "SlipEditWindowFixture.h"
#include "common/AppState.h"
#include "common/messages.h"
#include "controls/DateControls.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "shell/FrmMain.h"
#include "slips/FrmSlip_sale_copy.h"
#include "slips/store/SlipCopy.h"
#include "support/ModalAnswer.h"

namespace {
using namespace slipcol;

// What the person sets in the copy dialog before OK.
struct CopyAnswer {
    QString date = QStringLiteral("2024-03-25");
    int side = -1;     // clicks that side button when set
    QString customer;  // typed into the customer box and found with Enter when set
    int priceMode = 0;
    QString percent;  // typed into the percent box when set
    int office = 0;   // chosen in the office combo when set
};

// Clicks an option button on its round mark (a stretched button takes clicks only there and on its caption).
void clickCopyOption(QRadioButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

void typeInto(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::mouseClick(field, Qt::LeftButton);
    if (auto* e = qobject_cast<QLineEdit*>(field)) e->selectAll();
    typeText(text);
}

struct SlipCopyTest : SlipEditTest {
    void SetUp() override {
        SlipEditTest::SetUp();
        mainDb().execScript(QStringLiteral(
            "INSERT INTO office (code, compname) VALUES (2, '부산지점');"
            "INSERT INTO customer (code, compname, compalias, part, ocode, hidden, gcode, taxmode, charge,"
            " curn_baln_sale, curn_baln_buy) VALUES ('S00003', '새한상사', '새한', 1, 1, 0, 1, 2, '02', 0, "
            "0),"
            " ('S00004', '부산상사', '부산', 1, 2, 0, 1, 2, '01', 0, 0);"
            "UPDATE product_d SET saleprice = 1000 WHERE pcode = 'P00001' AND ocode = 1;"
            "INSERT INTO product_d (pcode, ocode, saleprice, buyprice) VALUES ('P00001', 2, 777, 333);"));
        // a line at 1,001 with a discount, for the percentage
        line("sale", "240316000101", "S00001", "P00001", "볼펜", "흑색", "2024-03-16", 3, 1001, 100, "",
             "1000", "", "", "", 0);
    }
    // Ticks the lines by code, clicks the copy button and answers the dialog; look sees the
    // dialog as it opened.
    void copy(int index, const QStringList& codes, const CopyAnswer& a,
              const std::function<void(FrmSlip_sale_copy*)>& look = {}) {
        for (const QString& c : codes) tick(rowOf(c));
        auto answer = answerNextModal<FrmSlip_sale_copy>([&](FrmSlip_sale_copy* d) {
            if (look) look(d);
            if (a.side >= 0) clickCopyOption(d->optSType[a.side]);
            if (a.office > 0) d->hcmbBPlace->FindCODE(QString::number(a.office), true);
            if (!a.customer.isEmpty()) {
                typeInto(d->fbCust->txtName(), a.customer);
                QTest::keyClick(d->fbCust->txtName(), Qt::Key_Return);
            }
            d->hcDate->setText(a.date);
            if (d->optPType[a.priceMode]->isEnabled()) clickCopyOption(d->optPType[a.priceMode]);
            if (!a.percent.isEmpty()) typeInto(d->htPct->txtBox(), a.percent);
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        QTest::mouseClick(w->btnCopyData[index], Qt::LeftButton);
        answer.wait();
        settle();
    }
    static QVariant copied(const char* column, const char* table = "sale") {
        return value(QStringLiteral("SELECT %1 FROM %2 WHERE input_type = 40 ORDER BY code DESC LIMIT 1")
                         .arg(QLatin1String(column), QLatin1String(table)));
    }
    static int copies(const char* table = "sale") {
        return value(
                   QStringLiteral("SELECT COUNT(*) FROM %1 WHERE input_type = 40").arg(QLatin1String(table)))
            .toInt();
    }
    static double buyBalance(const char* cust) {
        return value(QStringLiteral("SELECT curn_baln_buy FROM customer WHERE code = ?"),
                     {QString::fromLatin1(cust)})
            .toDouble();
    }
    void linkOffices(const char* here, const char* there, int part) {
        appState().options.officeCount.set(2);
        mainDb().exec(
            QStringLiteral("INSERT INTO customer (code, compname, compalias, part, ocode, hidden, gcode,"
                           " taxmode, charge, curn_baln_sale, curn_baln_buy) VALUES (?, '본점', '본점', ?, 2,"
                           " 0, 1, 2, '02', 0, 0)"),
            {QString::fromLatin1(there), part});
        mainDb().exec(
            QStringLiteral("INSERT INTO ocustlink (ocode_from, ocode_to, ccode) VALUES (1, 2, ?), (2, 1, ?)"),
            {QString::fromLatin1(here), QString::fromLatin1(there)});
    }
};

TEST_F(SlipCopyTest, NothingTickedAsksForTicks) {
    openMarch();
    QTest::mouseClick(w->btnCopyData[0], Qt::LeftButton);
    EXPECT_EQ(rec.lastText(), "복사할 자료의 선택칼럼에 체크 후 [거래복사]를 클릭하세요.");
    EXPECT_FALSE(w->btnCopyData[1]->isEnabled());  // no office link for this customer
    EXPECT_EQ(copies(), 0);
}

// Each price mode: the copy of one line to 2024-03-25 for the same customer.
TEST_F(SlipCopyTest, PriceModes) {
    struct Case {
        const char* name;
        const char* source;
        int mode;
        const char* percent;
        double saleDc;
        int batchDc;
        double special;  // a special price of the customer (< 0: none)
        int office;
        double qnt, price, amount, tax, dc;
    };
    const Case cases[] = {
        // a provisional line (kind 2) becomes an ordinary line at its own values
        {"slip price", "240320000202", 0, "100", 0, 0, -1, 1, 5, 2000, 10000, 1000, 0},
        // 1,001 x 50 % = 500.5 -> 501; VAT separate recomputed and cut; the discount unscaled
        {"half price", "240316000101", 0, "50", 0, 0, -1, 1, 3, 501, 1503, 150, 100},
        {"customer price, discount", "240315000101", 1, "", 10, 0, -1, 1, 30, 1000, 30000, 3000, 3000},
        {"customer price, lower price", "240315000101", 1, "", 10, 1, -1, 1, 30, 900, 27000, 2700, 0},
        {"special price", "240315000101", 1, "", 10, 0, 700, 1, 30, 700, 21000, 2100, 0},
        {"special price of 0", "240315000101", 1, "", 10, 0, 0, 1, 30, 1000, 30000, 3000, 3000},
        // into office 2 for a customer of that office, at the base price of the user's office
        {"base price", "240315000101", 2, "", 0, 0, -1, 2, 30, 1000, 30000, 3000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mainDb().exec(QStringLiteral("UPDATE customer SET sale_dc = ? WHERE code = 'S00001'"), {c.saleDc});
        ASSERT_TRUE(setOption(QStringLiteral("일괄DC적용방식"), QString::number(c.batchDc)));
        mainDb().exec(QStringLiteral("DELETE FROM special_price"));
        appState().options.useSpecialPrice.set(c.special >= 0 ? 1 : 0);
        if (c.special >= 0)
            mainDb().exec(
                QStringLiteral("INSERT INTO special_price (pcode, ccode, part, amount, sdate) VALUES"
                               " ('P00001', 'S00001', 1, ?, '2024-01-01')"),
                {c.special});
        openMarch();
        const char* cust = c.office == 1 ? "S00001" : "S00004";
        const double bal = balance(cust), stockBefore = stock(c.qnt == 5 ? "P00002" : "P00001", 1, c.office);
        const int before = copies();
        rec.clear();
        rec.answer(MsgYes);                      // 정말로 복사할까요?
        if (c.special >= 0) rec.answer(MsgYes);  // the special price applies
        if (c.office == 1) rec.answer(MsgNo);    // stay on this slip
        CopyAnswer a;
        a.priceMode = c.mode;
        a.percent = QString::fromLatin1(c.percent);
        if (c.office != 1) {
            // another office empties the customer box: the customer is found again
            a.office = c.office;
            a.customer = QStringLiteral("부산");
        }
        copy(0, {QString::fromLatin1(c.source)}, a);
        ASSERT_EQ(copies(), before + 1) << rec.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(copied("qnt").toDouble(), c.qnt);
        EXPECT_EQ(copied("price").toDouble(), c.price);
        EXPECT_EQ(copied("amount").toDouble(), c.amount);
        EXPECT_EQ(copied("tax").toDouble(), c.tax);
        EXPECT_EQ(copied("dc").toDouble(), c.dc);
        const double total = c.amount + c.tax - c.dc;
        EXPECT_EQ(copied("total").toDouble(), total);
        EXPECT_EQ(copied("ocode").toInt(), c.office);
        EXPECT_EQ(copied("dealdate").toString(), "2024-03-25");
        EXPECT_EQ(copied("gatype").toInt(), 0);
        EXPECT_EQ(copied("boxqnt").toDouble(), 0);
        EXPECT_EQ(copied("charge").toString(), "01");  // the customer's person in charge
        EXPECT_EQ(copied("regucode").toString(), "01");
        EXPECT_EQ(copied("ccode").toString(), QString::fromLatin1(cust));
        EXPECT_EQ(balance(cust), bal + total);
        EXPECT_EQ(stock(c.qnt == 5 ? "P00002" : "P00001", 1, c.office), stockBefore - c.qnt);
        if (c.special >= 0) EXPECT_EQ(rec.entries[1].title, "볼펜(흑색)");
        EXPECT_EQ(rec.lastText(),
                  c.office == 1 ? "복사된 자료로 이동하시겠습니까?" : "복사가 완료되었습니다.");
    }
    // line codes of the copy's date and the user, one after another
    EXPECT_EQ(
        value(QStringLiteral("SELECT group_concat(code) FROM (SELECT code FROM sale WHERE input_type = 40"
                             " ORDER BY code)"))
            .toString(),
        "240325000101,240325000201,240325000301,240325000401,240325000501,240325000601,240325000701");
}

TEST_F(SlipCopyTest, OfficeTransferOfTheDaysLinesFromASalesSlip) {
    linkOffices("S00001", "B00009", 0);
    saveSetting(QStringLiteral("Config"), slipcopykey::percent(), QStringLiteral("90"));
    open(1, QStringLiteral("2024-03"));
    chooseCustomer(QStringLiteral("한빛"));
    ASSERT_TRUE(w->btnCopyData[1]->isEnabled());
    EXPECT_EQ(w->btnCopyData[1]->text(), "사업장입고");
    grid().setActiveCell(PName, rowOf(QStringLiteral("240315000101")));
    settle();
    const double stock2 = stock("P00001", 1, 2), stock1 = stock("P00001", 1, 1), sale = balance();
    rec.clear();
    copy(1, {}, CopyAnswer{}, [](FrmSlip_sale_copy* d) {
        EXPECT_EQ(d->windowTitle(), "사업장입고 설정");
        EXPECT_EQ(d->Label1[0]->text(), "입고일자:");
        EXPECT_EQ(d->fbCust->code(), "B00009");
        EXPECT_EQ(d->fbCust->text(), "본점");
        EXPECT_EQ(d->hcmbBPlace->Text2(), "2");
        EXPECT_TRUE(d->optSType[0]->isChecked());
        EXPECT_TRUE(d->optPType[0]->isChecked());
        EXPECT_EQ(d->htPct->text(), "100");
        for (QWidget* c : std::initializer_list<QWidget*>{d->optSType[0], d->optSType[1], d->optPType[1],
                                                          d->optPType[2], d->htPct, d->fbCust, d->hcmbBPlace})
            EXPECT_FALSE(c->isEnabled());
        EXPECT_TRUE(d->hcDate->isEnabled());
        EXPECT_TRUE(d->hcmbSHouse->isEnabled());
    });
    // both lines of the 15th became purchases of office 2 from the customer standing for office 1
    ASSERT_EQ(copies("buy"), 2);
    EXPECT_EQ(
        value(
            QStringLiteral(
                "SELECT group_concat(pcode || ':' || qnt || ':' || price || ':' || ocode || ':' ||"
                " ccode || ':' || scode, ' ') FROM (SELECT * FROM buy WHERE input_type = 40 ORDER BY pcode)"))
            .toString(),
        "P00001:30.0:500.0:2:B00009:1 P00002:2.0:2000.0:2:B00009:1");
    // 30 x 500 + VAT 1,500; 2 x 2,000 + VAT 400 - discount 400
    EXPECT_EQ(buyBalance("B00009"), 16500 + 4000);
    EXPECT_EQ(stock("P00001", 1, 2), stock2 + 30);
    EXPECT_EQ(stock("P00002", 1, 2), 2);
    EXPECT_EQ(stock("P00001", 1, 1), stock1);
    EXPECT_EQ(balance(), sale);
    EXPECT_EQ(copies("sale"), 0);
    EXPECT_EQ(rec.lastText(), "복사가 완료되었습니다.");
    EXPECT_FALSE(rec.texts().contains(QStringLiteral("복사된 자료로 이동하시겠습니까?")));
    // the transfer's fixed 100 % is not remembered as the user's choice
    EXPECT_EQ(getSetting(QStringLiteral("Config"), slipcopykey::percent()), "90");
}

TEST_F(SlipCopyTest, OfficeTransferFromAPurchaseMakesTheSetInTheOtherOffice) {
    linkOffices("B00001", "S00009", 1);
    appState().options.useSetGoods.set(true);
    appState().options.setGoodsMode.set(1);
    mainDb().execScript(QStringLiteral(
        "INSERT INTO product_m (code, name, norm, taxmode, packqnt, unit, bmanage, hidden, classcode) VALUES"
        " ('P00009', '필기세트', '', 1, 0, 'SET', 2, 0, '0001');"
        "INSERT INTO product_d (pcode, ocode, saleprice, buyprice) VALUES ('P00009', 1, 3000, 2000),"
        " ('P00009', 2, 3000, 2000);"
        "INSERT INTO prodset (pcode, pscode, qnt) VALUES ('P00009', 'P00001', 2), ('P00009', 'P00002', 1);"));
    line("buy", "240315000201", "B00001", "P00009", "필기세트", "", "2024-03-15", 3, 2000, 0, "", "1000", "",
         "", "", 0);
    open(0, QStringLiteral("2024-03"));
    chooseCustomer(QStringLiteral("대한"));
    ASSERT_TRUE(w->btnCopyData[1]->isEnabled());
    EXPECT_EQ(w->btnCopyData[1]->text().trimmed(), "사업장출고");
    const double pen2 = stock("P00001", 1, 2);
    copy(1, {QStringLiteral("240315000201")}, CopyAnswer{}, [](FrmSlip_sale_copy* d) {
        EXPECT_EQ(d->windowTitle(), "사업장출고 설정");
        EXPECT_EQ(d->Label1[0]->text(), "출고일자:");
        EXPECT_TRUE(d->optSType[1]->isChecked());
    });
    ASSERT_EQ(copies("sale"), 1);
    EXPECT_EQ(copied("ocode").toInt(), 2);
    EXPECT_EQ(copied("ccode").toString(), "S00009");
    EXPECT_EQ(balance("S00009"), 6600);
    // the set making and its components' stock are those of office 2
    EXPECT_EQ(value(QStringLiteral("SELECT TOTAL(qnt) FROM makelist_m WHERE pcode = 'P00009' AND ocode = 2"
                                   " AND dealdate = '2024-03-25'"))
                  .toDouble(),
              3);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM makelist_m WHERE ocode = 1")).toInt(), 0);
    EXPECT_EQ(stock("P00001", 1, 2), pen2 - 6);
}

// A copy that cannot store every line stores none: the refusal or failure is said once, with
// the line that stopped it, and the balance and the stock stay as they were.
TEST_F(SlipCopyTest, CopyStoresAllLinesOrNone) {
    // the three lines in the order the grid shows them
    openMarch();
    QStringList lines{QStringLiteral("240315000101"), QStringLiteral("240315000201"),
                      QStringLiteral("240316000101")};
    std::sort(lines.begin(), lines.end(),
              [&](const QString& a, const QString& b) { return rowOf(a) < rowOf(b); });
    const QString middle = lines[1];
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int stoppedLine;  // index in lines; -1: the copy as a whole
        QString why;
    };
    const Case cases[] = {
        // another PC closed March after this one loaded: the guard inside the write refuses
        {"closed month", [] { ASSERT_TRUE(setOption(QStringLiteral("마감년월"), QStringLiteral("202403"))); },
         -1, slipClosedMonthText()},
        {"line without a product",
         [&] { mainDb().exec(QStringLiteral("UPDATE sale SET pcode = '' WHERE code = ?"), {middle}); }, 1,
         QStringLiteral("상품은(는) 공백이 허용되지 않습니다.")},
        // the day's serials are used up: no code can be made for the first line
        {"no line code",
         [] {
             line("sale", "240325FFFF01", "S00003", "P00001", "볼펜", "흑색", "2024-03-25", 1, 1, 0, "",
                  "0900", "", "", "", 0);
         },
         0, QStringLiteral("해당 순번이 최대값을 넘어 자동으로 값을 구할 수가 없습니다.")},
        // one serial is left for the day: the second line finds none, and the first goes as well
        {"serials used up within the copy",
         [] {
             line("sale", "240325FFFE01", "S00003", "P00001", "볼펜", "흑색", "2024-03-25", 1, 1, 0, "",
                  "0900", "", "", "", 0);
         },
         1, QStringLiteral("해당 순번이 최대값을 넘어 자동으로 값을 구할 수가 없습니다.")},
        // the stock write of the first line fails after its row and balance: neither stays
        {"failed stock write",
         [] {
             mainDb().execScript(
                 QStringLiteral("CREATE TRIGGER fail_write BEFORE UPDATE ON invn_real BEGIN SELECT "
                                "RAISE(ABORT, 'disk full'); END;"));
         },
         0, QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다.\r\n\r\nError ")},
        // the last line fails after two were written: the two go as well
        {"failed last line",
         [] {
             mainDb().execScript(QStringLiteral(
                 "CREATE TRIGGER fail_write BEFORE INSERT ON sale WHEN NEW.input_type = 40 AND"
                 " (SELECT COUNT(*) FROM sale WHERE input_type = 40) >= 2 BEGIN SELECT RAISE(ABORT, 'disk "
                 "full'); END;"));
         },
         2, QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다.\r\n\r\nError ")},
    };
    const QString middleProduct = stored("pcode", middle).toString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mainDb().execScript(QStringLiteral(
            "DROP TRIGGER IF EXISTS fail_write;"
            "DELETE FROM sale WHERE input_type = 40 OR code IN ('240325FFFF01', '240325FFFE01');"));
        mainDb().exec(QStringLiteral("UPDATE sale SET pcode = ? WHERE code = ?"), {middleProduct, middle});
        ASSERT_TRUE(setOption(QStringLiteral("마감년월"), QStringLiteral("000000")));
        c.arrange();
        openMarch();
        const double bal = balance(), pens = stock("P00001"), pads = stock("P00002");
        rec.clear();
        rec.answer(MsgYes);
        copy(0, lines, CopyAnswer{});
        EXPECT_EQ(copies(), 0);
        QString where;
        if (c.stoppedLine >= 0) {
            const int row = rowOf(lines[c.stoppedLine]);
            where = QStringLiteral("%1번째 줄(%2(%3)): ").arg(row).arg(text(PName, row), text(Norm, row));
        }
        const QString said = where + c.why;
        const auto saidOnce = std::count_if(rec.entries.begin(), rec.entries.end(), [&](const auto& e) {
            return e.text.startsWith(said) &&
                   e.text.endsWith(QStringLiteral("\r\n\r\n선택한 3건 모두 복사하지 않았습니다."));
        });
        EXPECT_EQ(saidOnce, 1) << rec.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(rec.entries.size(), 2u);  // the question and the one report
        EXPECT_EQ(balance(), bal);
        EXPECT_EQ(stock("P00001"), pens);
        EXPECT_EQ(stock("P00002"), pads);
    }
}

TEST_F(SlipCopyTest, CustomerRemovedWhileTheDialogWasOpenStopsTheCopy) {
    openMarch();
    const QString code = QStringLiteral("240315000101");
    tick(rowOf(code));
    rec.clear();
    auto answer = answerNextModal<FrmSlip_sale_copy>([&](FrmSlip_sale_copy* d) {
        typeInto(d->fbCust->txtName(), QStringLiteral("새한"));
        QTest::keyClick(d->fbCust->txtName(), Qt::Key_Return);
        ASSERT_EQ(d->fbCust->code(), "S00003");
        // another PC removes the customer meanwhile
        mainDb().exec(QStringLiteral("DELETE FROM customer WHERE code = 'S00003'"));
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    QTest::mouseClick(w->btnCopyData[0], Qt::LeftButton);
    answer.wait();
    settle();
    EXPECT_EQ(copies(), 0);
    EXPECT_EQ(rec.lastText(), "거래처 정보를 찾을 수 없습니다.\r\n\r\n선택한 1건 모두 복사하지 않았습니다.");
}

TEST_F(SlipCopyTest, SameSideCopyForAnotherCustomerMovesToItsMonth) {
    openMarch();
    rec.answer(MsgYes);
    rec.answer(MsgYes);  // move to the copies
    CopyAnswer a;
    a.customer = QStringLiteral("새한");
    a.date = QStringLiteral("2024-04-09");
    copy(0, {QStringLiteral("240315000101"), QStringLiteral("240320000102")}, a);
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM sale WHERE ccode = 'S00003' AND input_type = 40")).toInt(),
        2);
    EXPECT_EQ(copied("charge").toString(), "02");
    EXPECT_EQ(w->fbCust->code(), "S00003");
    EXPECT_EQ(w->btnDate->text(), "2024-04");
    ASSERT_EQ(grid().maxRows(), 3);  // the two copies and the entry row
    EXPECT_EQ(text(SaleNo, 1), "240409000101");
    EXPECT_EQ(w->chosenCount(), 0);
}

TEST_F(SlipCopyTest, CopyToTheOtherSideReopensTheWindowForThatSide) {
    appState().loginUserCode = QStringLiteral("00");
    FrmMain m;
    m.show();
    m.runCommand("mnuSlip2");
    auto* sale = qobject_cast<FrmSlip_sale*>(m.loadedWindow("FrmSlip_sale"));
    ASSERT_NE(sale, nullptr);
    sale->btnDate->setText(QStringLiteral("2024-03"));
    sale->fbCust->setText(QStringLiteral("한빛상사"));
    sale->fbCust->setCode(QStringLiteral("S00001"));
    sale->fbCustAfterFind();
    settle();
    int row = 0;
    for (int r = 1; r < sale->spList->maxRows(); ++r)
        if (sale->spList->getText(SaleNo, r) == QLatin1String("240315000101")) row = r;
    ASSERT_GT(row, 0);
    const double pens = stock("P00001"), owed = buyBalance("B00001");
    const auto copyOnce = [&](FrmSlip_sale* from, int r) {
        from->spList->setCheck(Choose, r, true);
        auto answer = answerNextModal<FrmSlip_sale_copy>([](FrmSlip_sale_copy* d) {
            clickCopyOption(d->optSType[0]);
            EXPECT_EQ(d->fbCust->code(), "");
            EXPECT_EQ(d->fbCust->filterVal(),
                      QStringLiteral("0") + QChar(0) + QChar(0) + QStringLiteral("1"));
            typeInto(d->fbCust->txtName(), QStringLiteral("대한"));
            QTest::keyClick(d->fbCust->txtName(), Qt::Key_Return);
            d->hcDate->setText(QStringLiteral("2024-03-25"));
            QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        QTest::mouseClick(from->btnCopyData[0], Qt::LeftButton);
        answer.wait();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
    };
    rec.clear();
    rec.answer(MsgYes);  // copy
    rec.answer(MsgYes);  // move
    rec.answer(MsgYes);  // skip the notice from now on
    QPointer<FrmSlip_sale> first = sale;
    copyOnce(sale, row);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(rec.texts().contains(
        QStringLiteral("거래구분이 달라 해당 전표로 전환됩니다.\r\n다음부터 이 메시지를 생략하시겠습니까?")));
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("전표복사후멘트1생략")), "1");
    auto* buy = qobject_cast<FrmSlip_sale*>(m.loadedWindow("FrmSlip_sale"));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->table(), "buy");
    EXPECT_EQ(buy->fbCust->code(), "B00001");
    EXPECT_EQ(buy->btnDate->text(), "2024-03");
    ASSERT_EQ(copies("buy"), 1);
    EXPECT_EQ(copied("charge", "buy").toString(), "02");
    EXPECT_EQ(copied("code", "buy").toString(), "240325000100");
    // a purchase of 30 pens at 500 + VAT
    EXPECT_EQ(buyBalance("B00001"), owed + 16500);
    EXPECT_EQ(stock("P00001"), pens + 30);

    // the second copy from the purchase slip asks no more
    int buyRow = 0;
    for (int r = 1; r < buy->spList->maxRows(); ++r)
        if (buy->spList->getText(SaleNo, r) == QLatin1String("240315000101")) buyRow = r;
    ASSERT_GT(buyRow, 0);
    rec.clear();
    rec.answer(MsgYes);  // copy
    rec.answer(MsgYes);  // move
    QPointer<FrmSlip_sale> second = buy;
    buy->spList->setCheck(Choose, buyRow, true);
    auto answer = answerNextModal<FrmSlip_sale_copy>([](FrmSlip_sale_copy* d) {
        EXPECT_TRUE(d->optSType[0]->isChecked());
        EXPECT_EQ(d->fbCust->code(), "B00001");
        clickCopyOption(d->optSType[1]);
        typeInto(d->fbCust->txtName(), QStringLiteral("한빛"));
        QTest::keyClick(d->fbCust->txtName(), Qt::Key_Return);
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    QTest::mouseClick(buy->btnCopyData[0], Qt::LeftButton);
    answer.wait();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    EXPECT_EQ(copies("sale"), 1);
    EXPECT_FALSE(rec.texts().contains(
        QStringLiteral("거래구분이 달라 해당 전표로 전환됩니다.\r\n다음부터 이 메시지를 생략하시겠습니까?")));
    EXPECT_TRUE(second.isNull());
    auto* again = qobject_cast<FrmSlip_sale*>(m.loadedWindow("FrmSlip_sale"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->table(), "sale");
    EXPECT_EQ(again->fbCust->code(), "S00001");
    for (QMdiSubWindow* s : m.mdiArea()->subWindowList()) s->close();
}
}  // namespace
