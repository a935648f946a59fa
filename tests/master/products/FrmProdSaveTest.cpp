// The product window as a person uses it: typing, Enter, F2 and the buttons, against a real
// database, with the recording presenter answering its questions.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "ProductSaveFixture.h"
#include "common/RecordNotices.h"
#include "common/Settings.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "master/products/FrmProd_save.h"
#include "master/products/ProductList.h"
#include "master/products/ProductStore.h"
#include "master/products/ProductWindows.h"
#include "services/Options.h"
#include "shell/Fonts.h"

// A list window that takes every saved product into its list as the product list does: it
// hears the record-change notices and reads the stored product.
class ListWindow : public QWidget {
public:
    // What a list would show after one saved notice. Apart from mode, the values come from the
    // stored product, so they prove what was written and not what the form held.
    struct Call {
        int mode;
        QString classCode;
        QString code;
        QString name;
        QString picture;
        QString colour;
        bool hidden;
    };
    // Kept in order of arrival. Tests check the size too, so a missing or repeated notice is
    // noticed.
    std::vector<Call> calls;
    explicit ListWindow(const QString& name) {
        setObjectName(name);
        // Passing this as the context ends the connection when the window is destroyed; the notice
        // source outlives it. The row is read inside the handler, so a notice sent before the
        // product is stored would fail here. ASSERT_TRUE leaves just the lambda, not the test.
        connect(&recordNotices(), &RecordNotices::saved, this, [this](const RecordChange& c) {
            const auto p = ProductList(mainDb()).row(c.code, 1, appState().options);
            ASSERT_TRUE(p.has_value());
            calls.push_back({int(c.mode), p->record.classcode, p->record.code, p->record.name,
                             p->record.pics[0], QString::number(p->record.color), p->record.hidden != 0});
        });
    }
};

namespace {

// Stands for the customer and user pickers: the rows of a table whose name contains the typed
// text, as code and name.
class TablePicker : public QWidget, public FindPicker {
public:
    // Static because the form gets its pickers from a factory and the test holds no pointer to
    // them. The customer and user pickers share it, so it must be read before the next search.
    static inline QString lastParam;
    explicit TablePicker(QString sql) : m_sql(std::move(sql)) {}
    // Returns the number of matches and fills the result only when there is exactly one, as nobody
    // is there to choose between several. The percent signs on both sides make it a search for
    // text anywhere in the name.
    int FindRecords(const QString& text, const QString& param) override {
        lastParam = param;
        const Recordset rs = mainDb().query(m_sql, {QLatin1Char('%') + text + QLatin1Char('%')});
        if (rs.rowCount() == 1) m_result = joinRecord({rs.text(0, 0), rs.text(0, 1)});
        return rs.rowCount();
    }
    QString Result() const override { return m_result; }

private:
    // Needs one placeholder for the search text and has to select the code first and the name
    // second, the order in which the result is joined.
    QString m_sql;
    QString m_result;
};

const QString kSaved = QStringLiteral("자료가 저장되었습니다.");

// Opens the window in a given mode and drives it through the keyboard. Since typeText and press
// name no target, the focus decides where the keys go, and the helpers take care of it.
struct FrmProdSaveTest : ProductSaveTest {
    // Stays alive after the window closes, so tests can still read AddedRec() or isVisible(). It
    // is replaced by the next open(), which invalidates earlier pointers to the window or its
    // fields.
    std::unique_ptr<FrmProd_save> w;

    // Mode 1 is a new product, 2 an edit and 3 a copy. For 2 and 3 param is the product code. The
    // mode is set before the window is shown, and the helper waits until the window is active,
    // because keys typed earlier would miss it. A caller passing its own extra loses the default
    // class 0003.
    FrmProd_save* open(int mode, const QString& param = QString(), QWidget* opener = nullptr,
                       const QVariantMap& extra = {{QStringLiteral("classCode"), QStringLiteral("0003")}}) {
        w = std::make_unique<FrmProd_save>();
        w->SetFormMode(mode, opener, param, extra);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        settle();
        return w.get();
    }
    // Selects the old text first, so typing replaces it. Unlike setText() this goes through the
    // key handling of the field, including its refusals. The field is not left, so whatever
    // happens on leaving needs a following Enter or focus change.
    static void typeInto(HCText* f, const QString& text) {
        f->txtBox()->setFocus();
        f->txtBox()->selectAll();
        typeText(text);
    }
    static void enter() { press(Qt::Key_Return); }
    static void f2() { press(Qt::Key_F2); }
    // Stores a product directly through the store, without the window, and clears the recorded
    // messages so that the test sees just its own. The ASSERT ends this helper, not the calling
    // test.
    void saveExisting(const QString& code, const QString& name, const QString& norm = QString(),
                      int bmanage = 1) {
        ProductRecord p = sample(code, name, norm);
        p.bmanage = bmanage;
        ProductSaveContext ctx;
        ASSERT_TRUE(bool(store().save(p, ctx)));
        rec.clear();
    }
    // Compares whole messages; part of a message does not match.
    bool hasText(const QString& t) const { return rec.texts().contains(t); }
};

TEST_F(FrmProdSaveTest, NewProductTypedWithEnterAndSavedWithF2) {
    open(1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("상품 - 『신규입력』"));
    EXPECT_EQ(w->classCode(), QStringLiteral("0003"));
    // The code is made automatically; the barcode is the first stop.
    EXPECT_EQ(focused(), w->htField[1]->txtBox());
    // An empty barcode is allowed: Enter simply moves on to the name.
    enter();
    EXPECT_EQ(focused(), w->htField[2]->txtBox());
    typeText(QStringLiteral("Cola"));
    enter();
    EXPECT_EQ(focused(), w->htField[3]->txtBox());
    typeText(QStringLiteral("1.5L"));
    enter();
    // The path goes from the size, field 3, to the sales price, field 5, and only then back to the
    // buying price, field 4.
    EXPECT_EQ(focused(), w->htField[5]->txtBox());
    typeText(QStringLiteral("1800"));
    enter();
    // The focus is read after settle(), so that a move made after the key press has taken effect.
    settle();
    // the buy price follows the sale price, then the VAT box
    EXPECT_EQ(focused(), w->htField[4]->txtBox());
    typeInto(w->htField[4], QStringLiteral("1200"));
    enter();
    settle();
    EXPECT_EQ(focused(), w->cmbVatType);
    f2();
    EXPECT_EQ(rec.texts(), QStringList{kSaved});
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code = '000001' AND name = 'Cola'"
                             " AND norm = '1.5L' AND classcode = '0003' AND unit = 'EA' AND taxmode = 1")),
        1);
    // One save fills several tables: prices go into three product_d rows, and six invn_real rows
    // are created. A count that is too low means that part of the product is missing.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_d WHERE pcode = '000001' AND buyprice = 1200"
                                   " AND saleprice = 1800")),
              3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM invn_real WHERE pcode = '000001'")), 6);
    // The caller gets the new record as one string with its parts separated by a null character.
    // Empty parts keep their place, so the position of a value is fixed: 0 is the code, 1 the
    // name.
    EXPECT_EQ(w->AddedRec(),
              QStringList({"000001", "Cola", "1.5L", "", "1800", "EA", "1", ""}).join(QChar(0)));
}

// Creates the window by its registered name, as a caller without the class would. It is never
// shown, so visibility is asked relative to the window and the save is called directly instead of
// pressing F2.
TEST_F(FrmProdSaveTest, SearchTextBecomesTheNameAndTheRegistryMakesTheWindow) {
    registerProductWindows();
    std::unique_ptr<QWidget> made(windowRegistry().create(QStringLiteral("FrmProd_save")));
    auto* form = dynamic_cast<AddRecordForm*>(made.get());
    ASSERT_NE(form, nullptr);
    // In mode 1 the parameter is the text the caller searched for in vain, and it becomes the
    // name.
    form->SetFormMode(1, nullptr, QStringLiteral("새상품"), {});
    auto* save = static_cast<FrmProd_save*>(made.get());
    EXPECT_EQ(save->htField[2]->text(), QStringLiteral("새상품"));
    EXPECT_FALSE(save->btnBCodePrn->isVisibleTo(save));
    EXPECT_TRUE(save->saveRecord());
    EXPECT_EQ(splitRecord(form->AddedRec()).value(1), QStringLiteral("새상품"));
    // The registry is shared by the whole process, so the entry is taken out again before other
    // tests run.
    windowRegistry().unregister(QStringLiteral("FrmProd_save"));
}

// Each case leaves one thing wrong and expects exactly one message, an open window and no new row.
// Code 000000 is left out of the count because a new database already contains that product.
TEST_F(FrmProdSaveTest, RefusalsOfTheSaveButtonWriteNothing) {
    struct Case {
        const char* what;
        std::function<void(FrmProd_save*)> fill;
        QString message;
    };
    const Case cases[] = {
        {"no name", [](FrmProd_save*) {}, QStringLiteral("[상품명]은(는) 필수 입력 사항입니다.")},
        {"supplier not confirmed",
         [](FrmProd_save* f) {
             f->htField[2]->setText(QStringLiteral("상품"));
             // Typing without Enter leaves a name with no code behind it. The save must refuse
             // that, or the supplier would be lost unnoticed.
             QTest::mouseClick(f->fbCust->txtName(), Qt::LeftButton);
             typeText(QStringLiteral("대한"));
         },
         QStringLiteral(
             "주매입처 입력후 엔터를 치지 않아 코드를 알수 없습니다.\r\n주매입처에서 엔터를 치세요.")},
        {"person not confirmed",
         [](FrmProd_save* f) {
             f->htField[2]->setText(QStringLiteral("상품"));
             QTest::mouseClick(f->fbUser->txtName(), Qt::LeftButton);
             typeText(QStringLiteral("김"));
         },
         QStringLiteral("담당자 입력후 엔터를 치지 않아 코드를 알수 없습니다.\r\n담당자에서 엔터를 치세요.")},
        {"six Hangul units",
         [](FrmProd_save* f) {
             f->htField[2]->setText(QStringLiteral("상품"));
             // The limit is 10 bytes with two for each Hangul syllable: six syllables make 12 and
             // are refused. The eleven letters of the next case exceed it by one.
             f->cmbUnit->setEditText(QStringLiteral("가나다라마바"));
         },
         QStringLiteral("단위의 최대길이는 영문10자(한글5자)입니다.")},
        {"eleven letters",
         [](FrmProd_save* f) {
             f->htField[2]->setText(QStringLiteral("상품"));
             f->cmbUnit->setEditText(QStringLiteral("ABCDEFGHIJK"));
         },
         QStringLiteral("단위의 최대길이는 영문10자(한글5자)입니다.")},
    };
    for (const Case& c : cases) {
        open(1);
        rec.clear();
        c.fill(w.get());
        f2();
        EXPECT_EQ(rec.texts(), QStringList{c.message}) << c.what;
        EXPECT_TRUE(w->isVisible()) << c.what;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code <> '000000'")), 0)
            << c.what;
    }
    open(1);
    w->htField[2]->setText(QStringLiteral("상품"));
    // Exactly at the limit: five syllables are 10 bytes and pass. The code is 000001, so the
    // refused attempts above used up no number.
    w->cmbUnit->setEditText(QStringLiteral("가나다라마"));
    f2();
    EXPECT_EQ(value(QStringLiteral("SELECT unit FROM product_m WHERE code = '000001'")).toString(),
              QStringLiteral("가나다라마"));
}

TEST_F(FrmProdSaveTest, SupplierAndPersonAreConfirmedWithEnterAndLoadedForAnEdit) {
    // Puts a TablePicker behind each of the two picker names, so a search from the form runs on
    // the test database without a picker dialog.
    ScopedWindow customers{wn::CustomerPicker, [] {
                               return new TablePicker(QStringLiteral(
                                   "SELECT code, compalias FROM customer WHERE compalias LIKE ?"));
                           }};
    ScopedWindow users{
        wn::UserPicker, [] {
            return new TablePicker(QStringLiteral("SELECT code, name FROM local_user WHERE name LIKE ?"));
        }};
    open(1);
    w->htField[2]->setText(QStringLiteral("상품"));
    QTest::mouseClick(w->fbCust->txtName(), Qt::LeftButton);
    typeText(QStringLiteral("대한"));
    enter();
    EXPECT_EQ(TablePicker::lastParam, QStringLiteral("0")) << "purchase-side customers";
    // One customer matches, so Enter takes the code without asking. With several matches the
    // picker's result would stay empty.
    EXPECT_EQ(w->fbCust->code(), QStringLiteral("C00001"));
    EXPECT_EQ(w->fbCust->text(), QStringLiteral("대한"));
    EXPECT_NE(focused(), w->fbCust->txtName()) << "Enter moves on";
    QTest::mouseClick(w->fbUser->txtName(), Qt::LeftButton);
    typeText(QStringLiteral("김"));
    enter();
    EXPECT_EQ(w->fbUser->code(), QStringLiteral("01"));
    f2();
    EXPECT_EQ(rec.texts(), QStringList{kSaved});
    // The supplier is stored once with the product, the person in charge in product_d together
    // with the prices, hence the condition on ocode in the next query.
    EXPECT_EQ(value(QStringLiteral("SELECT ccode FROM product_m WHERE code = '000001'")).toString(),
              QStringLiteral("C00001"));
    EXPECT_EQ(value(QStringLiteral("SELECT salecharge FROM product_d WHERE pcode = '000001' AND ocode = 1"))
                  .toString(),
              QStringLiteral("01"));

    // The edit starts from the stored codes and has to look up both names again. The person's full
    // name appears, although only its first syllable was typed.
    open(2, QStringLiteral("000001"));
    EXPECT_EQ(w->fbCust->code(), QStringLiteral("C00001"));
    EXPECT_EQ(w->fbCust->text(), QStringLiteral("대한"));
    EXPECT_EQ(w->fbUser->code(), QStringLiteral("01"));
    EXPECT_EQ(w->fbUser->text(), QStringLiteral("김영업"));
    // Typing over the confirmed supplier forgets its code.
    QTest::mouseClick(w->fbCust->txtName(), Qt::LeftButton);
    typeText(QStringLiteral("X"));
    // If the old code stayed, a save would store the previous supplier under a different text.
    // Without a code, the save asks for Enter again.
    EXPECT_EQ(w->fbCust->code(), QString());
}

TEST_F(FrmProdSaveTest, SalesPersonOfTheMainOfficeIsTheUserUnderBusinessType8) {
    // Has to be set before open(), since the person's box is filled and disabled when the window
    // starts.
    appState().options.businessType.set(8);
    open(1);
    EXPECT_FALSE(w->fbUser->isEnabled());
    EXPECT_EQ(w->fbUser->text(), QStringLiteral("김영업"));
    EXPECT_EQ(w->fbUser->code(), QStringLiteral("01"));
    w->htField[2]->setText(QStringLiteral("상품"));
    f2();
    EXPECT_EQ(rec.texts(), QStringList{kSaved});
    EXPECT_EQ(value(QStringLiteral("SELECT salecharge FROM product_d WHERE pcode = '000001' AND ocode = 1"))
                  .toString(),
              QStringLiteral("01"));
}

TEST_F(FrmProdSaveTest, WithoutClassesTheWindowWarnsAndRefusesEverySave) {
    mainDb().exec(QStringLiteral("DELETE FROM pclass WHERE plevel = 2"));
    // The empty extra keeps the default class 0003 out, so the window must cope with no class at
    // all.
    open(1, QString(), nullptr, {});
    EXPECT_EQ(rec.texts().value(0),
              QStringLiteral("등록된 대분류가 하나도 없습니다. 먼저, 대분류를 등록하세요."));
    w->htField[2]->setText(QStringLiteral("상품"));
    // Drops the warning from opening, so the single entry counted below belongs to the save.
    rec.clear();
    f2();
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("필수입력"));
    EXPECT_EQ(rec.entries[0].text, QStringLiteral("[대분류]은(는) 필수 입력 사항입니다."));
}

TEST_F(FrmProdSaveTest, EditLocksTheCodeAndCallsTheOpenerBack) {
    saveExisting(QStringLiteral("000001"), QStringLiteral("콜라"), QStringLiteral("1.5L"));
    // Passed as the opener and also listening for notices, so it records what a product list would
    // receive.
    ListWindow list(QStringLiteral("FrmProd_admin"));
    open(2, QStringLiteral("000001"), &list, {{QStringLiteral("continueAdd"), false}});
    EXPECT_FALSE(w->chkContinueAdd->isVisibleTo(w.get()));
    // Only the start of the title is compared, because the modification date behind it changes
    // with every run.
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("상품 - 『수정』") + QString(56, ' ') +
                                            QStringLiteral("[최종수정일 : ")));
    EXPECT_EQ(w->htField[0]->text(), QStringLiteral("000001"));
    EXPECT_EQ(w->htField[5]->text(), QStringLiteral("1800"));
    EXPECT_FALSE(w->chkAutoCode[0]->isEnabled());
    EXPECT_TRUE(w->chkAllOffice->isVisibleTo(w.get()));
    EXPECT_TRUE(w->btnBCodePrn->isVisibleTo(w.get()));
    w->htField[0]->txtBox()->setFocus();
    typeText(QStringLiteral("9"));
    // The field still takes the focus in an edit, but a typed character is answered with a message
    // and dropped. The code identifies the stored product, so it must not change.
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("코드는 수정할 수 없습니다.")});
    EXPECT_EQ(w->htField[0]->text(), QStringLiteral("000001"));
    typeInto(w->htField[2], QStringLiteral("Cider"));
    rec.clear();
    f2();
    EXPECT_EQ(rec.texts(), QStringList{kSaved});
    ASSERT_EQ(list.calls.size(), 1u);
    // The notice carries mode 2 for a change; a new or copied product arrives as mode 1.
    EXPECT_EQ(list.calls[0].mode, 2);
    EXPECT_EQ(list.calls[0].classCode, QStringLiteral("0003"));
    EXPECT_EQ(list.calls[0].name, QStringLiteral("Cider"));
    // The added record is for callers waiting for a new product, so an edit leaves it empty.
    EXPECT_TRUE(w->AddedRec().isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT name FROM product_m WHERE code = '000001'")).toString(),
              QStringLiteral("Cider"));
}

// The column bmanage has three values here, but the box only two states. An unticked box must
// therefore leave a set product at 2 and not turn it into an ordinary 1. Ticking the box does
// overrule it and stores 0.
TEST_F(FrmProdSaveTest, EditingASetProductKeepsItsKind) {
    saveExisting(QStringLiteral("000001"), QStringLiteral("세트"), QString(), 2);
    open(2, QStringLiteral("000001"));
    EXPECT_FALSE(w->chkNoInvn->isChecked());
    f2();
    EXPECT_EQ(value(QStringLiteral("SELECT bmanage FROM product_m WHERE code = '000001'")).toInt(), 2);
    open(2, QStringLiteral("000001"));
    w->chkNoInvn->click();
    f2();
    EXPECT_EQ(value(QStringLiteral("SELECT bmanage FROM product_m WHERE code = '000001'")).toInt(), 0);
}

TEST_F(FrmProdSaveTest, CopyTakesEveryValueButTheCode) {
    saveExisting(QStringLiteral("000001"), QStringLiteral("콜라"), QStringLiteral("1.5L"));
    // The class differs from the window's usual 0003, so finding 0004 in the copy proves that it
    // came from the source product.
    mainDb().exec(QStringLiteral("UPDATE product_m SET pic1 = '/p/a.jpg', color = 255, classcode = '0004'"));
    ListWindow picker(QStringLiteral("FrmProd_sel"));
    open(3, QStringLiteral("000001"), &picker, {});
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("상품 - 『복사』")));
    // A copy is saved like a new product: from here on the window works in mode 1, with an empty
    // code that is filled on saving.
    EXPECT_EQ(w->Mode(), 1);
    EXPECT_TRUE(w->htField[0]->text().isEmpty());
    EXPECT_EQ(w->htField[2]->text(), QStringLiteral("콜라"));
    EXPECT_EQ(w->picturePath(0), QStringLiteral("/p/a.jpg"));
    EXPECT_FALSE(w->btnBCodePrn->isVisibleTo(w.get()));
    // Name and size are the same as in the source, so the save first asks about the duplicate.
    // That question is message 0 and the success message is number 1.
    rec.answer(MsgYes);  // the same name and size once more
    f2();
    EXPECT_EQ(rec.texts().value(1), kSaved);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code = '000002' AND pic1 = '/p/a.jpg'"
                             " AND color = 255 AND classcode = '0004'")),
        1);
    ASSERT_EQ(picker.calls.size(), 1u);
    EXPECT_EQ(picker.calls[0].mode, 1);
    EXPECT_EQ(picker.calls[0].code, QStringLiteral("000002"));
    EXPECT_EQ(picker.calls[0].classCode, QStringLiteral("0004"));
    EXPECT_EQ(picker.calls[0].picture, QStringLiteral("/p/a.jpg"));
    EXPECT_EQ(picker.calls[0].colour, QStringLiteral("255"));
    EXPECT_EQ(splitRecord(w->AddedRec()).value(0), QStringLiteral("000002"));
}

// After a save with continuous entry the window stays open for the next product. Code and field 8
// are emptied in both rounds; name, price and unit depend on the setting.
TEST_F(FrmProdSaveTest, ContinuousEntryClearsOrKeepsTheFields) {
    for (bool keep : {false, true}) {
        // Written before open(), so each round's window starts with its own value.
        saveSetting(QStringLiteral("Config_Form"), QStringLiteral("상품등록_입력내용유지"), keep ? "1" : "0");
        open(1, QString(), nullptr,
             {{QStringLiteral("classCode"), QStringLiteral("0003")}, {QStringLiteral("continueAdd"), true}});
        EXPECT_TRUE(w->chkContinueAdd->isChecked());
        typeInto(w->htField[2], keep ? QStringLiteral("Keep") : QStringLiteral("Clear"));
        typeInto(w->htField[5], QStringLiteral("500"));
        w->cmbUnit->setEditText(QStringLiteral("BOX"));
        // Gives m0 in the first round and m1 in the second, so the two products differ in this
        // field.
        typeInto(w->htField[8], QStringLiteral("m") + QString::number(keep));
        f2();
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->htField[0]->text().isEmpty());
        EXPECT_TRUE(w->htField[8]->text().isEmpty());
        EXPECT_EQ(w->htField[2]->text(), keep ? QStringLiteral("Keep") : QString());
        // Clearing means going back to the start values, which are 0 for the price and EA for the
        // unit, not to empty fields.
        EXPECT_EQ(w->htField[5]->text(), keep ? QStringLiteral("500") : QStringLiteral("0"));
        EXPECT_EQ(w->cmbUnit->currentText(), keep ? QStringLiteral("BOX") : QStringLiteral("EA"));
    }
    // The database is kept between the rounds, so each one must have added its own product under
    // the next code.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code IN ('000001', '000002')")), 2);
}

// The next automatic barcode is the highest existing number of the right length plus one, with
// leading zeros kept. Barcodes of another length or with letters do not count.
TEST_F(FrmProdSaveTest, AutomaticBarcodeFollowsTheLongestNumberOfItsLength) {
    struct Case {
        const char* option;
        QStringList existing;
        QString expected;
    };
    // First case: of the six-digit numbers 000200 is the highest, so 000201 follows; the 13-digit
    // and 5-digit ones are skipped. Second case: no usable number exists, so it starts at 000001.
    // Third case: with option 4 the result still continues 000200 and not 0007.
    const Case cases[] = {
        {"6", {"000123", "000200", "8801234567893", "12345"}, QStringLiteral("000201")},
        {"6", {"ABCDEF", "8801234567893"}, QStringLiteral("000001")},
        {"4", {"000123", "000200", "0007"}, QStringLiteral("000201")},
    };
    for (const Case& c : cases) {
        // Empties the tables between the cases, as barcodes left over would change the highest
        // number. These three tables refer to the product by pcode, while product_m has its own
        // code column and needs a separate statement.
        for (const char* t : {"product_d", "invn_base", "invn_real"})
            mainDb().exec(QStringLiteral("DELETE FROM %1 WHERE pcode <> '000000'").arg(QLatin1String(t)));
        mainDb().exec(QStringLiteral("DELETE FROM product_m WHERE code <> '000000'"));
        appState().options.autoBarcodeLength.setText(QLatin1String(c.option));
        int i = 0;
        for (const QString& b : c.existing)
            mainDb().exec(QStringLiteral("INSERT INTO product_m (code, name, bcode) VALUES (?, ?, ?)"),
                          {QStringLiteral("E%1").arg(i++), QStringLiteral("기존"), b});
        open(1);
        w->chkAutoCode[1]->setChecked(true);
        w->htField[2]->setText(QStringLiteral("새 상품"));
        f2();
        // Finds the product by name because its code does not matter here. On failure the recorded
        // messages are printed, since a refused save would show up just as an empty barcode.
        EXPECT_EQ(value(QStringLiteral("SELECT bcode FROM product_m WHERE name = '새 상품'")).toString(),
                  c.expected)
            << rec.texts().join('|').toStdString();
    }
}

TEST_F(FrmProdSaveTest, TickingAutomaticBarcodeEmptiesAndLocksTheField) {
    open(1);
    typeInto(w->htField[1], QStringLiteral("12345"));
    w->chkAutoCode[1]->click();
    EXPECT_TRUE(w->htField[1]->text().isEmpty());
    // With an automatic barcode there is nothing to stop for, so the skip box is ticked and
    // locked, and the check digit box is locked as well.
    EXPECT_TRUE(w->chkSkipCode[0]->isChecked());
    EXPECT_FALSE(w->chkSkipCode[0]->isEnabled());
    EXPECT_FALSE(w->chkBCodeChkDGT->isEnabled());
    w->htField[1]->txtBox()->setFocus();
    typeText(QStringLiteral("7"));
    EXPECT_EQ(rec.lastText(), QStringLiteral("자동에 체크된 경우 코드는 입력할 수 없습니다."));
    w->chkAutoCode[1]->click();
    settle();
    // Unticking makes the field usable again and puts the focus there, ready for a barcode.
    EXPECT_EQ(focused(), w->htField[1]->txtBox());
    EXPECT_TRUE(w->chkBCodeChkDGT->isEnabled());
    // The box is remembered as soon as it is clicked, without a save.
    EXPECT_EQ(getSetting(QStringLiteral("Config"), QStringLiteral("NewProd_AutoCode1")), QStringLiteral("0"));
}

TEST_F(FrmProdSaveTest, CheckDigitIsAddedToTwelveDigitBarcodes) {
    open(1);
    w->chkBCodeChkDGT->click();
    typeInto(w->htField[1], QStringLiteral("880123456789"));
    enter();
    // The digits are weighted 1 and 3 in turn: 28 + 3 * 33 = 127. The check digit fills this up to
    // the next multiple of ten, 130, and so is 3.
    EXPECT_EQ(w->htField[1]->text(), QStringLiteral("8801234567893"));
    w->htField[1]->txtBox()->setFocus();  // 13 characters: nothing
    enter();
    EXPECT_TRUE(rec.entries.empty());
    // Enter on an empty field with the box ticked explains the function instead of calculating
    // anything.
    w->htField[1]->setText(QString());
    w->htField[1]->txtBox()->setFocus();
    enter();
    EXPECT_EQ(rec.texts(),
              QStringList{QStringLiteral("체크digit는 바코드 12자리 입력시 자동으로\r\n\r\n"
                                         "마지막자리(13번째)에 체크digit값을 입력해 주는 기능입니다.\r\n\r\n"
                                         "(계산방식: 10 digit 알고리즘)")});
    // These windows do not click the box again, so its state must have been remembered. The text
    // is set without Enter, so the digit has to be added by the save. For 400638133393 the sum is
    // 20 + 3 * 23 = 89, giving 1; the 11-digit text stays as it is.
    for (const QString& typed : {QStringLiteral("400638133393"), QStringLiteral("40063813339")}) {
        open(1);
        w->htField[1]->setText(typed);
        // The typed text also serves as the name, so the query can find the product whatever its
        // barcode has become.
        w->htField[2]->setText(typed);
        f2();
        EXPECT_EQ(value(QStringLiteral("SELECT bcode FROM product_m WHERE name = ?"), {typed}).toString(),
                  typed.size() == 12 ? QStringLiteral("4006381333931") : typed);
    }
}

TEST_F(FrmProdSaveTest, BarcodePrintSavesAndBuildsTheLabel) {
    // the label goes to a PDF file in the program folder (BarcodeLabelTest reads it)
    saveSetting(QStringLiteral("Config"), QStringLiteral("DM_Printer"), QStringLiteral("PDF"));
    ListWindow list(QStringLiteral("FrmProd_admin"));
    open(1, QString(), &list);
    w->htField[2]->setText(QStringLiteral("라벨"));
    // Without a barcode there is nothing to print: the button gives a message and does not save.
    w->btnBCodePrn->click();
    EXPECT_EQ(rec.texts(),
              QStringList{QStringLiteral(
                  "바코드가 등록되지 않았습니다. 자동으로 생성하려면 [자동]에 체크 후 인쇄하세요!")});
    w->htField[1]->setText(QStringLiteral("8801"));
    rec.clear();
    rec.answer(MsgNo);
    w->btnBCodePrn->click();
    EXPECT_EQ(rec.entries.size(), 1u);
    // Printing needs a saved product, and No to the question stops both.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE name = '라벨'")), 0);
    rec.answer(MsgYes);
    w->btnBCodePrn->click();
    EXPECT_FALSE(w->isVisible());
    // The label text has one value per line. The product has its code 000001 here, so the label
    // was built after the save had assigned it. The blank third line must stay, or the later
    // values would move up.
    EXPECT_EQ(w->barcodeLabel(), QStringLiteral("000001\n라벨\n\n8801\n0\n1\n"));
    // A single notice, from the confirmed attempt; the two earlier clicks sent none.
    EXPECT_EQ(list.calls.size(), 1u);
}

TEST_F(FrmProdSaveTest, TypedShortCodeIsCompletedAndExistingCodeKeepsTheFocus) {
    saveExisting(QStringLiteral("A10001"), QStringLiteral("하나"));
    saveExisting(QStringLiteral("A10002"), QStringLiteral("둘"));
    // Automatic codes have to be off before the window opens, otherwise the code field would be
    // locked.
    saveSetting(QStringLiteral("Config"), QStringLiteral("NewProd_AutoCode0"), QStringLiteral("0"));
    open(1);
    EXPECT_FALSE(w->htField[0]->locked());
    typeInto(w->htField[0], QStringLiteral("a1"));
    rec.answer(MsgYes);
    enter();
    settle();
    EXPECT_EQ(rec.entries.at(0).text,
              QStringLiteral("코드는 6자리를 사용하길 권장합니다. 나머지를 자동으로 채울까요?"));
    EXPECT_EQ(rec.entries.at(0).defaultAnswer, MsgNo);
    // The typed a1 becomes the prefix A1, and the rest continues the highest code starting with
    // it: A10002 is followed by A10003.
    EXPECT_EQ(w->htField[0]->text(), QStringLiteral("A10003"));

    rec.clear();
    typeInto(w->htField[0], QStringLiteral("A10002"));
    enter();
    settle();
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("『A10002』는 이미 존재하는 코드입니다.")});
    // The focus stays on the code, so the duplicate can be corrected at once and is not carried
    // through the rest of the form.
    EXPECT_EQ(focused(), w->htField[0]->txtBox());
}

TEST_F(FrmProdSaveTest, LeavingTheEmptiedNameAfterASaveFindsNoDuplicate) {
    // The new database's free-text product has an empty name and size.
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE code = '000000'")), 1);
    saveSetting(QStringLiteral("Config_Form"), QStringLiteral("상품등록_입력내용유지"), "0");
    open(1, QString(), nullptr,
         {{QStringLiteral("classCode"), QStringLiteral("0003")}, {QStringLiteral("continueAdd"), true}});
    // The price comes first, so that the name is the field in use when F2 saves and empties the
    // form.
    typeInto(w->htField[5], QStringLiteral("500"));
    typeInto(w->htField[2], QStringLiteral("Pen"));
    f2();
    settle();
    ASSERT_TRUE(w->htField[2]->text().isEmpty());
    // Enters the emptied name and leaves it again. A duplicate search for an empty name and size
    // would match product 000000 and show a message for something nobody typed.
    w->htField[2]->txtBox()->setFocus();
    press(Qt::Key_Tab);
    settle();
    EXPECT_EQ(rec.texts(), QStringList{kSaved});
}

TEST_F(FrmProdSaveTest, LeavingTheNameListsTheSizesOfTheSameName) {
    // Eleven sizes, n00 to n10, are more than the list shows, so that the shortening is tested
    // too.
    for (int i = 0; i < 11; ++i)
        saveExisting(QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Tea"),
                     QStringLiteral("n%1").arg(i, 2, 10, QLatin1Char('0')));
    open(1);
    // The size is entered before the name, so leaving the name finds the pair Tea and n03 already
    // registered.
    typeInto(w->htField[3], QStringLiteral("n03"));
    typeInto(w->htField[2], QStringLiteral("Tea"));
    enter();
    settle();
    QStringList expected = {QStringLiteral("Tea(n03)는 이미 등록된 상품명(규격)입니다."), QString(),
                            QStringLiteral("======================================"),
                            QStringLiteral("       ◇ 동일 상품 규격 리스트 ◇"),
                            QStringLiteral("--------------------------------------")};
    // The list stops after nine sizes, n00 to n08; the three dots stand for n09 and n10.
    for (int i = 0; i < 9; ++i) expected << QStringLiteral("n%1").arg(i, 2, 10, QLatin1Char('0'));
    expected << QStringLiteral("...") << QStringLiteral("======================================");
    EXPECT_EQ(rec.texts(), QStringList{expected.join(QStringLiteral("\r\n"))});
    // The same name is fine with another size, so the focus goes to the size and not back to the
    // name.
    EXPECT_EQ(focused(), w->htField[3]->txtBox());
}

// Field 20 is the buying price as a percentage of the sales price in field 5. Whichever of price
// and rate is entered, the other follows: 7000 of 10000 is 70 %, and 65 % of 10000 is 6500.
TEST_F(FrmProdSaveTest, BookDistributionKeepsPriceAndRateInStep) {
    appState().options.businessType.set(3);
    open(1);
    EXPECT_EQ(w->cmbVatType->currentText(), QStringLiteral("0 면세"));
    EXPECT_EQ(w->lblSalePrice->text(), QStringLiteral(" 정    가"));
    typeInto(w->htField[5], QStringLiteral("10000"));
    typeInto(w->htField[4], QStringLiteral("7000"));
    enter();
    EXPECT_EQ(w->htField[20]->text(), QStringLiteral("70"));
    typeInto(w->htField[20], QStringLiteral("65"));
    enter();
    EXPECT_EQ(w->htField[4]->text(), QStringLiteral("6500"));
    // With a sales price of 0 the rate has nothing to refer to, so the buying price stays at 6500
    // and does not drop to 0.
    typeInto(w->htField[5], QStringLiteral("0"));
    typeInto(w->htField[20], QStringLiteral("50"));
    enter();
    EXPECT_EQ(w->htField[4]->text(), QStringLiteral("6500"));
}

TEST_F(FrmProdSaveTest, OtherBusinessTypesStartTaxable) {
    open(1);
    EXPECT_EQ(w->cmbVatType->currentText(), QStringLiteral("1 과세"));
    // The rate belongs to the book business; elsewhere its field is hidden.
    EXPECT_FALSE(w->htField[20]->isVisibleTo(w.get()));
}

TEST_F(FrmProdSaveTest, FailedSaveKeepsTheWindowOpenAndWritesNothing) {
    // Makes the database refuse one of the tables a save writes. The other tables must then be
    // left without the product too, which the row count at the end of the test checks.
    mainDb().execScript(
        QStringLiteral("CREATE TRIGGER no_base BEFORE INSERT ON invn_base"
                       " BEGIN SELECT RAISE(ABORT, 'base refused'); END;"));
    ListWindow list(QStringLiteral("FrmProd_admin"));
    open(1, QString(), &list);
    w->htField[2]->setText(QStringLiteral("실패"));
    f2();
    EXPECT_EQ(rec.lastText(), QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다."));
    EXPECT_FALSE(hasText(kSaved));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->AddedRec().isEmpty());
    // Lists may hear of a product only once it is stored; a notice after a failed save would make
    // them look for a missing row.
    EXPECT_TRUE(list.calls.empty());
    EXPECT_EQ(rowsOf(QStringLiteral("000001")), 0);
}

// The close shortcut must not react to C alone, which is ordinary typing in the name field, nor to
// Ctrl+C, the usual key for copying.
TEST_F(FrmProdSaveTest, AltCClosesAndPlainCDoesNot) {
    open(1);
    w->htField[2]->txtBox()->setFocus();
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(w->isVisible());
    press(Qt::Key_C);
    EXPECT_TRUE(w->isVisible());
    press(Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(FrmProdSaveTest, HiddenBoxWarnsOnlyWhenTheUserTicksIt) {
    saveExisting(QStringLiteral("000001"), QStringLiteral("숨김"));
    mainDb().exec(QStringLiteral("UPDATE product_m SET hidden = 1"));
    open(2, QStringLiteral("000001"));
    EXPECT_TRUE(w->chkHidden->isChecked());
    // Loading a hidden product ticks the box from code, and that must not warn.
    EXPECT_TRUE(rec.entries.empty());
    // The first click unticks the box and stays silent, the second ticks it and brings the
    // warning, so one message is expected from two clicks.
    w->chkHidden->click();
    w->chkHidden->click();
    EXPECT_EQ(rec.texts(),
              QStringList{QStringLiteral("상품을 숨길 경우 무조건 모든 사업장에 동시에 적용됩니다.\r\n"
                                         "한 사업장만 숨기는 기능은 지원되지 않습니다.")});
}

TEST_F(FrmProdSaveTest, ColourHelpAndInputModeAreKept) {
    open(1);
    // Replaces the colour dialog, which would otherwise wait for a person. The function also
    // checks the title and the current colour handed to it, and returns the new colour.
    w->chooseColour = [](QWidget*, const QString& title, int current) {
        EXPECT_EQ(title, QStringLiteral("상품색상 선택"));
        EXPECT_EQ(current, 16777215);
        return 255;
    };
    w->btnColor->click();
    w->optIME[1]->click();
    w->bntHelpmark[4]->click();
    // Just the help button shows a message; choosing a colour and an input mode are silent.
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("Zorim 판매관리"));
    EXPECT_EQ(rec.entries[0].text,
              QStringLiteral("담당자를 지정해 두면 담당자별로 상품의 매출조회/집계가 가능합니다."));
    w->htField[2]->setText(QStringLiteral("빨강"));
    f2();
    EXPECT_EQ(value(QStringLiteral("SELECT color FROM product_m WHERE name = '빨강'")).toInt(), 255);
    EXPECT_EQ(value(QStringLiteral("SELECT optvalue FROM options WHERE optname = 'prod_IME'")).toString(),
              QStringLiteral("1"));
    // The input mode was written to the options table, so a new window starts with it and applies
    // it to the name field.
    open(1);
    EXPECT_TRUE(w->optIME[1]->isChecked());
    EXPECT_EQ(w->htField[2]->imeMode(), 8);
}

// A product can refer to a class that no longer exists. The window must still open with the other
// values and leave the class empty, which blocks saving until one is chosen.
TEST_F(FrmProdSaveTest, ProductOfAMissingClassLoadsWithoutAClass) {
    saveExisting(QStringLiteral("000001"), QStringLiteral("고아"));
    mainDb().exec(QStringLiteral("UPDATE product_m SET classcode = '9999'"));
    open(2, QStringLiteral("000001"));
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("동일한 대분류 자료를 찾을 수 없습니다.")});
    EXPECT_TRUE(w->classCode().isEmpty());
    EXPECT_EQ(w->htField[2]->text(), QStringLiteral("고아"));
    rec.clear();
    f2();
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("[대분류]은(는) 필수 입력 사항입니다.")});
}

// Saves a picture of the product window to the file named by ZORIM_SCREENSHOT (run under Xvfb).
TEST_F(FrmProdSaveTest, Screenshot) {
    const QString file = qEnvironmentVariable("ZORIM_SCREENSHOT");
    // Skips the test unless a target file is named, so a normal run writes no picture.
    if (file.isEmpty()) GTEST_SKIP() << "ZORIM_SCREENSHOT not set";
    installKoreanFontSubstitutes();
    saveExisting(QStringLiteral("000001"), QStringLiteral("콜라"), QStringLiteral("1.5L"));
    mainDb().exec(QStringLiteral("UPDATE product_m SET bcode = '8801234567893', bigo = '여름 한정'"));
    open(2, QStringLiteral("000001"));
    w->move(0, 0);
    // Grabbing waits until the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    ASSERT_TRUE(w->grab().save(file, "PNG"));
}

struct PictureTest : FrmProdSaveTest {
    // Writes a small picture in a single colour and returns its path. The colour lets a test tell
    // two files with the same name apart by one pixel.
    QString picture(const QString& folder, const QString& name, Qt::GlobalColor c = Qt::red) {
        QDir().mkpath(folder);
        QString path = QDir(folder).filePath(name);
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(c);
        EXPECT_TRUE(img.save(path, "BMP"));
        return path;
    }
    // Replaces the file dialog of the current window and returns the same path until it is set
    // again. It needs an open window, and the next open() starts without it.
    void chooseNext(const QString& path) {
        w->chooseFile = [path](QWidget*, const QString&, const QString&, const QString&) { return path; };
    }
};

TEST_F(PictureTest, TooLongPathsAreRefusedWhenChosen) {
    open(1);
    struct Case {
        QString path;
        QString message;
    };
    // 125 Hangul syllables at two bytes each make exactly 250 bytes. One more letter gives the 251
    // of the first message.
    const QString hangul250 = QString(125, QChar(0xAC00));
    // Two limits apply to pictures: 250 bytes, and 100 as the second case shows with a slash and
    // 100 letters. The first path breaks both, and the byte limit is the one reported.
    const Case cases[] = {
        {hangul250 + QLatin1Char('a'),
         QStringLiteral("이미지 경로가 너무 깁니다. 최대 250자까지 허용됩니다. 현재길이:251")},
        {QLatin1Char('/') + QString(100, QLatin1Char('p')),
         QStringLiteral("이미지 경로가 너무 깁니다. 최대 100자까지 허용됩니다. 현재길이:101")},
    };
    for (const Case& c : cases) {
        rec.clear();
        chooseNext(c.path);
        w->btnPic[0]->click();
        EXPECT_EQ(rec.texts(), QStringList{c.message + QStringLiteral("\r\n\r\n") + c.path});
        EXPECT_TRUE(w->picturePath(0).isEmpty());
    }
    // An attached file may use the 250 bytes.
    rec.clear();
    // The same 125 syllables are accepted here, so the limit of 100 holds for pictures but not for
    // the attached file.
    chooseNext(hangul250);
    w->btnAddFileSet->click();
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_EQ(w->htField[23]->text(), hangul250);
}

TEST_F(PictureTest, SharedFolderGetsACopyUnderAFreeName) {
    const QString shared = folder.path(QStringLiteral("DBS/상품이미지/"));
    appState().options.shareProductPhotos.set(1);
    appState().options.productImageFolder.set(shared);
    // A file of the same name is already in the shared folder. Blue marks this one and red the
    // newly chosen one, so overwriting would be visible.
    const QString other = picture(shared, QStringLiteral("cola.bmp"), Qt::blue);  // another product's
    const QString mine = picture(folder.path(QStringLiteral("outside")), QStringLiteral("cola.bmp"));
    open(1);
    chooseNext(mine);
    w->btnPic[1]->click();
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_TRUE(w->picturePath(1).startsWith(shared));
    // The copy must get another name, because cola.bmp may be in use by another product.
    EXPECT_NE(QFileInfo(w->picturePath(1)).fileName(), QStringLiteral("cola.bmp"));
    EXPECT_EQ(QImage(other).pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(QImage(w->picturePath(1)).pixelColor(0, 0), QColor(Qt::red));
    // One inside the shared folder is taken as it is.
    chooseNext(other);
    w->btnPic[2]->click();
    EXPECT_EQ(w->picturePath(2), other);
    // Two files: the blue original and the red copy. Choosing the original from inside the folder
    // made no further copy.
    EXPECT_EQ(QDir(shared).entryList(QDir::Files).size(), 2);
}

TEST_F(PictureTest, RemovingAPictureKeepsTheFile) {
    const QString pic = picture(folder.path(QStringLiteral("outside")), QStringLiteral("a.bmp"));
    open(1);
    w->btnPicDel[0]->click();
    // With no picture set there is nothing to confirm, so a message appears in place of the
    // question.
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("지정된 이미지가 없습니다.")});
    chooseNext(pic);
    QTest::mouseClick(w->imgPic[0], Qt::LeftButton);  // an empty box chooses a picture
    EXPECT_EQ(w->picturePath(0), pic);
    EXPECT_FALSE(w->imgPic[0]->pixmap().isNull());
    rec.clear();
    rec.answer(MsgYes);
    w->btnPicDel[0]->click();
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].title, QStringLiteral("상품이미지 제거"));
    EXPECT_TRUE(w->picturePath(0).isEmpty());
    // Removing a picture only clears the path in the form; the file belongs to the user and may be
    // used elsewhere.
    EXPECT_TRUE(QFile::exists(pic));
}

TEST_F(PictureTest, PictureInsideTheProgramFolderIsWarnedAbout) {
    const QString pic = picture(folder.path(QStringLiteral("pics")), QStringLiteral("a.bmp"));
    open(1);
    chooseNext(pic);
    w->btnPic[0]->click();
    EXPECT_EQ(rec.texts(),
              QStringList{QStringLiteral("프로그램 설치 폴더(") + QDir::toNativeSeparators(folder.path()) +
                          QStringLiteral(")\r\n\r\n내에 상품이미지 보관시 재설치(업그레이드) 도중 삭제됩니다."
                                         "\r\n\r\n다른 경로에 저장하길 권장합니다.")});
    // The message is a warning and not a refusal: the picture is taken all the same.
    EXPECT_EQ(w->picturePath(0), pic);
}

// Shared by the test and the function below, so the test has to reset it before use.
bool g_opened = false;
// Takes the place of opening a file, so no outside program starts during the test. The assignment
// also returns true, which reports success to the window.
bool recordOpen(const QString&) { return g_opened = true; }

TEST_F(PictureTest, AttachedFileOpensOnlyAfterAskingAndNeverAProgram) {
    const QString doc = folder.path(QStringLiteral("spec.txt"));
    const QString script = folder.path(QStringLiteral("run.sh"));
    // Both files really exist, so the refusal of run.sh comes from its kind and not from a missing
    // file.
    for (const QString& f : {doc, script}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    open(1);
    w->openFile = recordOpen;
    g_opened = false;
    // An empty field does nothing at all, not even ask.
    w->btnAddFileOpen->click();  // empty field
    EXPECT_TRUE(rec.entries.empty());
    w->htField[23]->setText(script);
    w->btnAddFileOpen->click();
    EXPECT_FALSE(g_opened);
    // For a script there is a warning and no question, so there is no answer that would open it.
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, QStringLiteral("warn"));
    w->htField[23]->setText(doc);
    rec.clear();
    rec.answer(MsgNo);
    w->btnAddFileOpen->click();
    EXPECT_FALSE(g_opened);
    // The question shows the full path, so the user can see which file would be opened before
    // agreeing.
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("첨부파일을 여시겠습니까?\r\n\r\n") + doc});
    rec.answer(MsgYes);
    w->btnAddFileOpen->click();
    EXPECT_TRUE(g_opened);
}

}  // namespace
