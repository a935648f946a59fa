// A product find box over the real product picker, as a person uses it: type part of a name,
// press Enter, and take the one match, choose among several, or answer the offer of a new product.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "PickerFixture.h"
#include "controls/FindBoxList.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "grid/SpreadGrid.h"
#include "support/ModalAnswer.h"

namespace {

struct ProductFindBoxTest : PickerTest {
    ScopedWindow picker{wn::ProductPicker, [] { return new FrmProd_sel; }};
    TestForm form;
    HCText* before = form.add(new HCText);
    ucFindBox* box = form.add(new ucFindBox);
    HCText* after = form.add(new HCText);
    ModalAnswer watch;
    int pickerShown = 0;
    QList<bool> found;  // afterFind arguments in order

    void SetUp() override {
        PickerTest::SetUp();
        box->setFindType(FindProductKind);
        box->setFilterVal(QString());  // a product box passes no parameter
        box->setBAddNew(true);
        QObject::connect(box, &ucFindBox::afterFind, [this](bool s) { found << s; });
        ASSERT_TRUE(form.showActive());
        QTest::mouseClick(box->txtName(), Qt::LeftButton);
        ASSERT_EQ(focused(), box->txtName());
    }
    void TearDown() override {
        watch = ModalAnswer();
        PickerTest::TearDown();
    }
    // Runs act in the picker whenever it shows modally; without act the picker is closed.
    void onPicker(const std::function<void(FrmProd_sel*)>& act = nullptr) {
        watch = answerModalIfShown<FrmProd_sel>([this, act](FrmProd_sel* p) {
            ++pickerShown;
            if (act)
                act(p);
            else
                p->reject();
        });
    }
    void typeAndEnter(const QString& word) {
        typeText(word);
        press(Qt::Key_Return);
        settle();
    }
    static QStringList names(FrmProd_sel* p) {
        QStringList out;
        for (int r = 1; r <= p->spPList->maxRows(); ++r) out << p->spPList->getText(pcol::Name, r);
        return out;
    }
};

TEST_F(ProductFindBoxTest, OneMatchFillsTheBoxAtOnce) {
    onPicker();
    typeAndEnter(QStringLiteral("육각너"));
    EXPECT_EQ(pickerShown, 0) << "one match never shows the picker";
    EXPECT_EQ(box->code(), "P00003");
    EXPECT_EQ(box->pnlCCode()->text(), "P00003");
    EXPECT_EQ(box->text(), "육각너트(M10)");
    EXPECT_EQ(found.last(), true);
    EXPECT_EQ(focused(), after->txtBox());
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(ProductFindBoxTest, SeveralMatchesShowThePickerAndTheChosenRowFillsTheBox) {
    QStringList listed;
    onPicker([&](FrmProd_sel* p) {
        listed = names(p);
        EXPECT_EQ(focused(), p->spPList) << "the list of all classes has the focus";
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    });
    typeAndEnter(QStringLiteral("볼트"));
    EXPECT_EQ(pickerShown, 1);
    EXPECT_EQ(listed, (QStringList{"볼트세트", "육각볼트", "접시볼트"})) << "by name, without the hidden one";
    EXPECT_EQ(box->code(), "P00002");
    EXPECT_EQ(box->text(), "접시볼트(M8)");
    EXPECT_EQ(found.last(), true);

    // Typing again forgets the code; closing the picker leaves the box without one.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(box->txtName(), Qt::LeftButton);
    box->txtName()->selectAll();
    onPicker();
    typeAndEnter(QStringLiteral("볼트"));
    EXPECT_EQ(pickerShown, 2);
    EXPECT_EQ(box->code(), QString());
    EXPECT_EQ(box->text(), "볼트");
    EXPECT_EQ(found.last(), false);
}

TEST_F(ProductFindBoxTest, NoMatchOffersANewProduct) {
    const QString question = QStringLiteral(
        "검색한 상품이 등록되어 있지 않거나, 숨김설정이 되어 있습니다.\r\n\r\n신규 등록하겠습니까?\r\n\r\n"
        "상품 기초등록을 하고 전표를 등록하려면 [예]를\r\n기초등록을 하지 않고 전표를 등록하려면 "
        "[아니오]를\r\n"
        "등록을 취소하실려면 [취소]를 누르세요.");
    struct Case {
        int answer;
        QString code;
        bool movesOn;
    } cases[] = {
        {MsgNo, QStringLiteral("000000"), true},  // a free-text product: the typed name only
        {MsgCancel, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(box->txtName(), Qt::LeftButton);
        box->txtName()->selectAll();
        rec.clear();
        rec.answer(c.answer);
        onPicker();
        typeAndEnter(QStringLiteral("숨김볼트"));  // the hidden product is not found
        EXPECT_EQ(pickerShown, 0);
        ASSERT_EQ(rec.entries.size(), 1u);
        EXPECT_EQ(rec.entries[0].text, question);
        EXPECT_EQ(rec.entries[0].title, "상품 검색");
        EXPECT_EQ(box->code(), c.code);
        EXPECT_EQ(box->text(), "숨김볼트");
        EXPECT_EQ(focused(), c.movesOn ? after->txtBox() : box->txtName());
    }
}

}  // namespace
