#pragma once
// The estimate window on the estimate database, shown and active, with the customer and
// product windows registered; a product picker stand-in answers scripted choices when a test
// installs one.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "EstimateFixture.h"
#include "common/Settings.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "controls/ucFindBox.h"
#include "controls/windows/PickerProtocol.h"
#include "controls/windows/WindowRegistry.h"
#include "estimates/EstimateGrid.h"
#include "estimates/FrmSlip_esti.h"
#include "grid/SpreadGrid.h"
#include "master/customers/CustomerWindows.h"
#include "master/offices/OfficeWindows.h"
#include "master/products/ProductWindows.h"
#include "support/CustomerChoice.h"
#include "support/LineGridTyping.h"

// Answers every search with the scripted record (code, U+0000, the fields and further records),
// as a picker with one match does; nothing matches while the script is empty.
struct ScriptedPicker : QDialog, FindPicker {
    static inline QString script;
    static inline QStringList params;
    int FindRecords(const QString&, const QString& param) override {
        params << param;
        return script.isEmpty() ? 0 : 1;
    }
    QString Result() const override { return script; }
};

// A picker record: code, name, specification, barcode, price, unit, quantity, second code.
inline QString productRecord(const char* code, const char* name, const char* spec, const char* unit,
                             double qty) {
    return joinRecord({QString::fromUtf8(code), QString::fromUtf8(name), QString::fromUtf8(spec), QString(),
                       QString(), QString::fromUtf8(unit), QString::number(qty), QString()});
}
inline QString moreProducts() { return QStringLiteral("|") + QChar(0) + QChar(0) + QStringLiteral("|"); }

struct EstimateWindowTest : EstimateTest {
    std::unique_ptr<FrmSlip_esti> w;

    void SetUp() override {
        EstimateTest::SetUp();
        registerCustomerWindows();
        registerOfficeWindows();
        registerProductWindows();
        appState().options.reset();
        ScriptedPicker::script.clear();
        ScriptedPicker::params.clear();
    }
    void TearDown() override {
        w.reset();
        appState().options.reset();
        registerProductWindows();
        EstimateTest::TearDown();
    }
    void open() {
        w.reset();
        w = std::make_unique<FrmSlip_esti>();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        settle();
    }
    // The product picker answers the script from now on.
    void scriptPicker(const QString& answer) {
        windowRegistry().registerWindow(wn::ProductPicker, [] { return new ScriptedPicker; });
        ScriptedPicker::script = answer;
    }
    void chooseCustomer(const QString& word) { chooseCustomerIn(*w->fbCust, word); }
    SpreadGrid& grid() { return *w->spList; }
    int inputRow() { return grid().maxRows(); }
    LineGridTyping typing() { return {grid()}; }
    QLineEdit* editorNow() { return typing().lineEditor(); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { typing().key(k, m); }
    // Goes to the cell, types the text over it and presses Enter.
    void edit(int col, int row, const QString& typed) { typing().edit(col, row, typed); }
    // A product chosen on the input row through the picker (the script or the real one).
    void addProduct(const QString& typed) { edit(esticol::Name, inputRow(), typed); }
    QString cell(int col, int row) { return grid().getText(col, row); }
    static QVariant head(const char* column) {
        return value(QStringLiteral("SELECT %1 FROM estimate_m").arg(QLatin1String(column)));
    }
    static int count(const char* table) {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }
};
