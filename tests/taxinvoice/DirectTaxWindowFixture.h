#pragma once
// The direct invoice window on the tax fixture's database, shown and active, with the customer
// and product pickers of the program: prices of the login office for 콜라 and 사이다, a purchase
// customer, invoices of other writers to count in the numbers.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "TaxFixture.h"
#include "controls/DateControls.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "controls/ucFindBox.h"
#include "controls/windows/PickerProtocol.h"
#include "controls/windows/WindowRegistry.h"
#include "grid/SpreadGrid.h"
#include "master/customers/CustomerWindows.h"
#include "master/offices/OfficeWindows.h"
#include "master/products/ProductWindows.h"
#include "support/CustomerChoice.h"
#include "support/LineGridTyping.h"
#include "support/ModalAnswer.h"
#include "taxinvoice/direct/FrmTax_immd.h"

// The product picker: answers a search of one of the fixture's words with that product's record
// (code, U+0000, name, specification, ...), as a picker with one match does; nothing else matches.
struct DirectProductPicker : QDialog, FindPicker {
    QString found;
    int FindRecords(const QString& text, const QString&) override {
        static const QHash<QString, QString> products{
            {QStringLiteral("콜라"),
             QStringLiteral("P00001") + QChar(0) + joinRecord({"콜라", "500ml", "", "", "BOX"})},
            {QStringLiteral("사이다"),
             QStringLiteral("P00004") + QChar(0) + joinRecord({"사이다", "1.5L", "", "", "EA"})},
        };
        found = products.value(text);
        return found.isEmpty() ? 0 : 1;
    }
    QString Result() const override { return found; }
};

struct DirectTaxWindowTest : TaxTest {
    std::unique_ptr<FrmTax_immd> w;

    void SetUp() override {
        TaxTest::SetUp();
        registerCustomerWindows();
        registerOfficeWindows();
        registerProductWindows();
        windowRegistry().registerWindow(wn::ProductPicker, [] { return new DirectProductPicker; });
        appState().options.reset();
        Connection& db = mainDb();
        // sale 11,000 and purchase 8,800 at the login office; another price at office 2
        db.exec(
            QStringLiteral("INSERT INTO product_d (pcode, ocode, buyprice, saleprice) VALUES "
                           "('P00001', 1, 8800, 11000), ('P00001', 2, 1, 2), ('P00004', 1, 500, 1000)"));
        db.exec(QStringLiteral("UPDATE product_m SET unit = 'BOX' WHERE code = 'P00001'"));
        product(QStringLiteral("P00004"), QStringLiteral("사이다"), QStringLiteral("1.5L"));
        db.exec(
            QStringLiteral("INSERT INTO customer (code, ocode, compname, compalias, part, hidden)"
                           " VALUES ('B00001', 1, '부산물산', '부산물산', 0, 0)"));
    }
    void TearDown() override {
        closeOpenWindows();
        w.reset();
        appState().options.reset();
        registerProductWindows();
        TaxTest::TearDown();
    }
    // A fresh window of the side, shown and active.
    void open(int side, const QString& code = QString()) {
        w.reset();
        w = std::make_unique<FrmTax_immd>();
        w->InitForm(side, code);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        settle();
    }
    void chooseCustomer(const QString& word) { chooseCustomerIn(*w->fbCust, word); }
    SpreadGrid& grid() { return *w->spList; }
    int entryRow() { return grid().maxRows(); }
    LineGridTyping typing() { return {grid()}; }
    QLineEdit* editorNow() { return typing().lineEditor(); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { typing().key(k, m); }
    // Goes to the cell, types the text over it and presses Enter.
    void edit(int col, int row, const QString& typed) { typing().edit(col, row, typed); }
    void addProduct(const QString& typed) { edit(immdcol::Item, entryRow(), typed); }
    // Types into a head text box and leaves it for the grid.
    void typeInto(HCText* box, const QString& text) {
        QLineEdit* e = box->findChild<QLineEdit*>();
        ASSERT_NE(e, nullptr);
        e->setFocus();
        settle();
        e->selectAll();
        typeText(text);
        grid().setFocus();
        settle();
    }
    static QVariant head(const char* column) {
        return mainDb().scalar(
            QStringLiteral("SELECT %1 FROM taxlist_m WHERE immd = 1").arg(QLatin1String(column)));
    }
    static QVariant line(const char* column, int seq = 1) {
        return mainDb().scalar(
            QStringLiteral("SELECT %1 FROM taxlist_d WHERE seq = ?").arg(QLatin1String(column)), {seq});
    }
    static int count(const char* table) {
        return int(mainDb()
                       .scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
                       .toLongLong());
    }
    // An invoice of another writer (issued from slips).
    static void issued(int office, int part, const QString& date, int serial, int book, int issue) {
        mainDb().exec(
            QStringLiteral("INSERT INTO taxlist_m (code, taxsn, bookno, issueno, ocode, part, immd,"
                           " taxtype, ccode, issuedate, blank) VALUES (?, ?, ?, ?, ?, ?, 0, 1,"
                           " 'C00001', ?, 0)"),
            {QStringLiteral("X%1%2").arg(office).arg(serial), serial, book, issue, office, part, date});
    }
};
