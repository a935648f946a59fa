// A customer find box over the real customer picker, as a person uses it: type part of a name,
// press Enter, and take the one match, choose among several, or hear that there is none; the
// box's kind text and the picker's stored search fields decide what is found.
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "CustomerFixture.h"
#include "common/Settings.h"
#include "controls/FindBoxList.h"
#include "controls/HCText.h"
#include "controls/Typing.h"
#include "controls/ucFindBox.h"
#include "grid/SpreadGrid.h"
#include "master/customers/CustomerGrid.h"
#include "master/customers/CustomerWindows.h"
#include "master/customers/FrmCust_sel.h"
#include "support/ModalAnswer.h"

namespace {

QString kindText(std::initializer_list<const char*> fields) {
    QStringList l;
    for (const char* f : fields) l << QString::fromUtf8(f);
    return l.join(QChar(0));
}

struct CustomerFindBoxTest : CustomerTest {
    TestForm form;
    HCText* before = form.add(new HCText);
    ucFindBox* box = form.add(new ucFindBox);
    HCText* after = form.add(new HCText);
    ModalAnswer watch;
    int pickerShown = 0;
    QList<bool> found;

    void SetUp() override {
        CustomerTest::SetUp();
        registerCustomerWindows();
        mainDb().exec(QStringLiteral("DELETE FROM customer"));
        insertCustomer("S00001", "가나상사", "가나", 0, 1, 0, "maketype = 1, ceoname = '홍길동'");
        insertCustomer("S00002", "가람상회", "가람", 0, 1);
        insertCustomer("B00001", "한빛상사", "한빛", 1, 1);
        insertCustomer("B00002", "한별상사", "한별", 1, 1, 0, "ceoname = '홍길동'");
        insertCustomer("T00001", "한결유통", "한결", 2, 1);
        insertCustomer("O00001", "한울(지점)", "한울", 1, 2);
        insertCustomer("H00001", "한숨상사", "한숨", 1, 1, 0, "hidden = 1");
        box->setFindType(FindCustomerKind);
        QObject::connect(box, &ucFindBox::afterFind, [this](bool s) { found << s; });
        ASSERT_TRUE(form.showActive());
    }
    void TearDown() override {
        watch = ModalAnswer();
        CustomerTest::TearDown();
    }
    // Runs act in the picker whenever it shows modally; without act the picker is closed.
    void onPicker(const std::function<void(FrmCust_sel*)>& act = nullptr) {
        watch = answerModalIfShown<FrmCust_sel>([this, act](FrmCust_sel* p) {
            ++pickerShown;
            if (act)
                act(p);
            else
                p->reject();
        });
    }
    // Clicks into the box, types over what it holds and presses Enter.
    void find(const QString& kind, const QString& word) {
        box->setFilterVal(kind);
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(box->txtName(), Qt::LeftButton);
        settle();
        box->txtName()->selectAll();
        typeText(word);
        press(Qt::Key_Return);
        settle();
        watch.wait();
    }
    static QStringList codes(FrmCust_sel* p) {
        QStringList out;
        for (int r = 1; r <= p->spList->maxRows(); ++r) out << p->spList->getText(col(CustCol::Code), r);
        return out;
    }
};

TEST_F(CustomerFindBoxTest, OneMatchFillsTheBoxAtOnce) {
    onPicker();
    find(QStringLiteral("1"), QStringLiteral("한빛"));
    EXPECT_EQ(pickerShown, 0) << "one match never shows the picker";
    EXPECT_EQ(box->code(), "B00001");
    EXPECT_EQ(box->pnlCCode()->text(), "B00001");
    EXPECT_EQ(box->text(), "한빛") << "the alias is shown";
    EXPECT_EQ(found.last(), true);
    EXPECT_EQ(focused(), after->txtBox());
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(CustomerFindBoxTest, SeveralMatchesShowThePickerWhereTheSearchIsRefinedAndARowChosen) {
    QStringList listed, refined;
    onPicker([&](FrmCust_sel* p) {
        listed = codes(p);
        EXPECT_EQ(focused(), p->spList);
        // A new word in the picker's own search box narrows the list.
        QTest::mouseClick(p->txtInput, Qt::LeftButton);
        settle();
        p->txtInput->selectAll();
        typeText(QStringLiteral("한별"));
        press(Qt::Key_Return);
        refined = codes(p);
        EXPECT_EQ(focused(), p->spList);
        press(Qt::Key_Return);
    });
    find(QStringLiteral("1"), QStringLiteral("한"));
    EXPECT_EQ(pickerShown, 1);
    // Buyers and both-sides customers of the office, by alias, the hidden one and the other
    // office's left out.
    EXPECT_EQ(listed, (QStringList{"T00001", "B00002", "B00001"}));
    EXPECT_EQ(refined, QStringList{"B00002"});
    EXPECT_EQ(box->code(), "B00002");
    EXPECT_EQ(box->text(), "한별");
    EXPECT_EQ(found.last(), true);

    // Closing the picker leaves the box without a code and the typed word in it.
    onPicker();
    find(QStringLiteral("1"), QStringLiteral("한"));
    EXPECT_EQ(pickerShown, 2);
    EXPECT_EQ(box->code(), QString());
    EXPECT_EQ(box->text(), "한");
    EXPECT_EQ(found.last(), false);
}

TEST_F(CustomerFindBoxTest, NoMatchSaysSoOrOffersANewCustomer) {
    onPicker();
    find(QStringLiteral("1"), QStringLiteral("한숨"));  // hidden
    EXPECT_EQ(pickerShown, 0);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, "검색한 매출거래처이(가) 등록되어 있지 않습니다.");
    EXPECT_EQ(rec.entries[0].title, "매출거래처 검색");
    EXPECT_EQ(box->code(), QString());
    EXPECT_EQ(found.last(), false);
    EXPECT_EQ(focused(), box->txtName());

    // With new records allowed the box asks; "no" keeps the typed word without a code.
    box->setBAddNew(true);
    rec.clear();
    rec.answer(MsgNo);
    find(kindText({"0", "1"}), QStringLiteral("가람"));  // a seller but not an outsourcer
    EXPECT_EQ(pickerShown, 0);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, "검색한 외주거래처가 등록되어 있지 않습니다.\r\n신규 등록하겠습니까?");
    EXPECT_EQ(rec.entries[0].title, "외주거래처 검색");
    EXPECT_EQ(box->code(), QString());
    EXPECT_EQ(box->text(), "가람");
}

TEST_F(CustomerFindBoxTest, KindTextDecidesSideOutsourcingAndOffice) {
    struct Case {
        QString kind;
        const char* word;
        QStringList listed;  // several: the picker's list; one: that code; none: empty
    } cases[] = {
        {QStringLiteral("0"), "가", {"S00001", "S00002"}},
        {kindText({"0", "1"}), "가", {"S00001"}},
        {QStringLiteral("2"), "상", {"S00001", "S00002", "B00002", "B00001"}},
        {kindText({"1", "0", "2"}), "한", {"O00001"}},
        {kindText({"1", "0", "0"}), "한", {"T00001", "B00002", "B00001", "O00001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.kind).replace(QChar(0), QLatin1Char('|')).toStdString() + " " + c.word);
        rec.clear();
        QStringList listed;
        pickerShown = 0;
        onPicker([&](FrmCust_sel* p) {
            listed = codes(p);
            p->reject();
        });
        find(c.kind, QString::fromUtf8(c.word));
        if (c.listed.size() == 1) {
            EXPECT_EQ(pickerShown, 0);
            EXPECT_EQ(box->code(), c.listed.first());
        } else {
            EXPECT_EQ(pickerShown, 1);
            EXPECT_EQ(listed, c.listed);
        }
    }
}

TEST_F(CustomerFindBoxTest, StoredSearchFieldsAndOperators) {
    // The chief's name ticked in the picker's field chooser; the code field set to "equal".
    saveSetting(QStringLiteral("Config"), QStringLiteral("FrmCust_sel_4"), QStringLiteral("1"));
    saveSetting(QStringLiteral("Config"), QStringLiteral("FrmCust_sel_0_OP"), QStringLiteral("="));
    QStringList listed;
    onPicker([&](FrmCust_sel* p) {
        listed = codes(p);
        p->reject();
    });
    find(QStringLiteral("2"), QStringLiteral("길동"));
    EXPECT_EQ(listed, (QStringList{"S00001", "B00002"}));

    find(QStringLiteral("2"), QStringLiteral("B0000"));
    EXPECT_TRUE(box->code().isEmpty()) << "a code field set to equal does not take a prefix";
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_EQ(rec.entries.back().text, "검색한 거래처이(가) 등록되어 있지 않습니다.");
    rec.clear();
    find(QStringLiteral("2"), QStringLiteral("B00001"));
    EXPECT_EQ(box->code(), "B00001");
    EXPECT_TRUE(rec.entries.empty());
}

}  // namespace
