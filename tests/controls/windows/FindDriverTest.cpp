#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

#include "ListPicker.h"
#include "common/Settings.h"
#include "controls/windows/FindDriver.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/WindowRegistry.h"
#include "services/ServicesFixture.h"

namespace {

QString rec0(std::initializer_list<const char*> fields) {
    QStringList l;
    for (const char* f : fields) l << QString::fromUtf8(f);
    return joinRecord(l);
}

// An add dialog that saves savedFields with the search text as the name, or nothing.
struct TestAddForm : QWidget, AddRecordForm {
    static inline QStringList savedFields;  // empty: closed without saving
    static inline QString seenText;
    static inline QVariantMap seenExtra;
    static inline int seenMode = 0;
    QString added, text;
    void SetFormMode(int mode, QWidget*, const QString& searchText, const QVariantMap& extra) override {
        seenMode = mode;
        seenText = text = searchText;
        seenExtra = extra;
    }
    QString AddedRec() const override { return added; }
    void showEvent(QShowEvent*) override {
        QTimer::singleShot(0, this, [this] {
            if (!savedFields.isEmpty()) {
                QStringList f = savedFields;
                f[1] = text;
                added = joinRecord(f);
            }
            close();
        });
    }
};

struct FindTest : ServicesTest {
    ScopedWindow users{wn::UserPicker, [] { return new ListPicker; }};
    ScopedWindow customers{wn::CustomerPicker, [] { return new ListPicker; }};
    ScopedWindow products{wn::ProductPicker, [] { return new ListPicker; }};
    ScopedWindow notes{wn::NotePicker, [] { return new ListPicker; }};
    ScopedWindow userSave{wn::UserSave, [] { return new TestAddForm; }};
    ScopedWindow custSave{wn::CustomerSave, [] { return new TestAddForm; }};
    ScopedWindow prodSave{wn::ProductSave, [] { return new TestAddForm; }};
    void SetUp() override {
        ServicesTest::SetUp();
        ListPicker::reset();
        TestAddForm::savedFields.clear();
        TestAddForm::seenExtra.clear();
        TestAddForm::seenMode = 0;
    }
};

TEST_F(FindTest, OneMatchIsTakenWithoutAWindow) {
    ListPicker::records = {rec0({"000001", "가나상사"}), rec0({"000002", "다라상회"})};
    QString code;
    EXPECT_EQ(findCustomer("가나", code, QString("1"), nullptr, 2, false, nullptr), "가나상사");
    EXPECT_EQ(code, "000001");
    EXPECT_EQ(ListPicker::shown, 0);
    EXPECT_EQ(ListPicker::lastParam, "1");
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(FindTest, SeveralMatchesShowThePickerUnderTheAnchor) {
    ListPicker::records = {rec0({"000010", "볼트", "M8", "880", "1000", "EA", "1", "B-1"}),
                           rec0({"000011", "볼트", "", "", "900", "EA", "1", ""}),
                           rec0({"000012", "볼트대", "L", "", "0", "", "1", ""})};
    QWidget host;
    host.setGeometry(100, 100, 300, 200);
    QLineEdit anchor(&host);
    anchor.setGeometry(20, 30, 120, 24);
    host.show();
    QString code = "old";
    EXPECT_EQ(findProduct("볼트", code, &anchor, 0, true, false, QString(), nullptr), "");
    EXPECT_EQ(code, "");
    EXPECT_EQ(ListPicker::shown, 1);
    const QPoint below = anchor.mapToGlobal(QPoint(0, anchor.height()));
    EXPECT_EQ(ListPicker::posOnShow, below);
    EXPECT_TRUE(rec.entries.empty()) << "closed without a choice: no offer";

    ListPicker::chooseOnShow = 0;
    EXPECT_EQ(findProduct("볼트", code, &anchor, 0, true, false, QString(), nullptr), "볼트(M8)");
    EXPECT_EQ(code, "000010");
    ListPicker::chooseOnShow = 1;
    EXPECT_EQ(findProduct("볼트", code, &anchor, 0, true, false, QString(), nullptr), "볼트");
    ListPicker::chooseOnShow = 0;
    EXPECT_EQ(findProduct("볼트", code, &anchor, 0, true, true, QString("f1"), nullptr),
              rec0({"볼트", "M8", "880", "1000", "EA", "1", "B-1"}));
    EXPECT_EQ(ListPicker::lastParam, "f1");
}

TEST_F(FindTest, NothingFoundWithoutOfferTellsTheUser) {
    QString code = "x";
    EXPECT_EQ(findUser("", code, nullptr, 2, false, nullptr), "");
    EXPECT_EQ(code, "");
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, "info");
    EXPECT_EQ(rec.entries[0].title, "담당자 검색");
    EXPECT_EQ(rec.entries[0].text, "등록된 담당자이(가) 없습니다.");
    rec.clear();
    EXPECT_EQ(findCustomer("없는", code, QString(), nullptr, 2, false, nullptr), "");
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].title, "매입거래처 검색") << "an empty kind is the purchase side";
    EXPECT_EQ(rec.entries[0].text, "검색한 매입거래처이(가) 등록되어 있지 않습니다.");
    EXPECT_TRUE(ListPicker::lastParam.isEmpty());
}

TEST_F(FindTest, NewCustomerOfferedAndRegistered) {
    const QString kind = QString("0") + kRecordSeparator + "1";
    TestAddForm::savedFields = {"000123", ""};
    QString code;
    EXPECT_EQ(findCustomer("새거래", code, kind, nullptr, 2, true, nullptr), "새거래");
    EXPECT_EQ(code, "000123");
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, "ask");
    EXPECT_EQ(rec.entries[0].title, "외주거래처 검색");
    EXPECT_EQ(rec.entries[0].defaultAnswer, MsgYes);
    EXPECT_EQ(rec.entries[0].text, "검색한 외주거래처가 등록되어 있지 않습니다.\r\n신규 등록하겠습니까?");
    EXPECT_EQ(TestAddForm::seenMode, 1);
    EXPECT_EQ(TestAddForm::seenText, "새거래");
    EXPECT_EQ(TestAddForm::seenExtra.value("outsourcing").toBool(), true);
    EXPECT_EQ(TestAddForm::seenExtra.value("customerType").toInt(), 0);

    struct Case {
        const char* kind;
        const char* title;
    };
    for (const Case& c : {Case{"0", "매입거래처 검색"}, Case{"1", "매출거래처 검색"},
                          Case{"", "매입거래처 검색"}, Case{"2", "거래처 검색"}}) {
        rec.clear();
        rec.answer(MsgNo);
        code = "x";
        EXPECT_EQ(findCustomer("", code, QString::fromLatin1(c.kind), nullptr, 2, true, nullptr), "");
        EXPECT_EQ(code, "");
        ASSERT_EQ(rec.entries.size(), 1u);
        EXPECT_EQ(rec.entries[0].title, QString::fromUtf8(c.title));
        EXPECT_TRUE(rec.entries[0].text.startsWith("등록된 "));
    }

    rec.clear();
    TestAddForm::savedFields.clear();
    EXPECT_EQ(findUser("홍", code, nullptr, 2, true, nullptr), "") << "dialog closed without saving";
    EXPECT_EQ(code, "");
    EXPECT_EQ(rec.entries[0].text, "검색한 담당자가 등록되어 있지 않습니다.\r\n신규 등록하겠습니까?");
}

TEST_F(FindTest, ProductNotFoundOffersThreeWays) {
    const QString text =
        "검색한 상품이 등록되어 있지 않거나, 숨김설정이 되어 있습니다.\r\n\r\n신규 등록하겠습니까?\r\n\r\n"
        "상품 기초등록을 하고 전표를 등록하려면 [예]를\r\n기초등록을 하지 않고 전표를 등록하려면 "
        "[아니오]를\r\n"
        "등록을 취소하실려면 [취소]를 누르세요.";
    QString code;
    rec.answer(MsgNo);
    EXPECT_EQ(findProduct("자유품목", code, nullptr, 2, true, false, QString(), nullptr),
              "자유품목" + QString(6, QChar(0)));
    EXPECT_EQ(code, "000000");
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, "ask3");
    EXPECT_EQ(rec.entries[0].title, "상품 검색");
    EXPECT_EQ(rec.entries[0].defaultAnswer, MsgYes);
    EXPECT_EQ(rec.entries[0].text, text);

    rec.clear();
    rec.answer(MsgCancel);
    code = "x";
    EXPECT_EQ(findProduct("자유품목", code, nullptr, 2, true, false, QString(), nullptr), "");
    EXPECT_EQ(code, "");

    saveSetting("Config", "거래처별지정상품만검색", "1");
    rec.clear();
    rec.answer(MsgYes);
    TestAddForm::savedFields = {"000200", "", "규격", "", "1000", "EA", "1", ""};
    EXPECT_EQ(findProduct("", code, nullptr, 2, true, false, QString(), nullptr),
              rec0({"", "규격", "", "1000", "EA", "1", ""}));
    EXPECT_EQ(code, "000200");
    EXPECT_TRUE(rec.entries[0].text.startsWith(
        "등록된 상품이 없거나,\r\n해당거래처에 등록되지 않았거나,\r\n숨김설정이 되어 있습니다.\r\n"));
}

TEST_F(FindTest, NotesVehiclesAndSites) {
    QString code = "x";
    EXPECT_EQ(findBill("123", code, nullptr, 2, nullptr, 2), "");
    EXPECT_EQ(code, "");
    EXPECT_EQ(ListPicker::lastParam, "2");
    EXPECT_TRUE(rec.entries.empty());
    ListPicker::records = {rec0({"가123", "발행처123", "50000", "2010-05-01", "메모", "1"})};
    EXPECT_EQ(findBill("123", code, nullptr, 2, nullptr, 1),
              rec0({"발행처123", "50000", "2010-05-01", "메모", "1"}));
    EXPECT_EQ(code, "가123");
    code = "7";
    EXPECT_EQ(findCar("12가", code, nullptr, 2, false, QString(), nullptr), "");
    EXPECT_EQ(findSite("현장", code, nullptr, 2, true, QString(), nullptr), "");
    EXPECT_EQ(code, "7");
}

TEST(SplitFindResult, FirstSeparatorAfterTheFirstCharacter) {
    struct Case {
        QString record, code, rest;
    };
    const QChar z(0);
    const Case cases[] = {{QString("01") + z + "김" + z + "x", "01", QString("김") + z + "x"},
                          {QString(z) + "김", "keep", "keep"},
                          {"", "keep", "keep"},
                          {"01김", "keep", "keep"},
                          {QString("01") + z, "01", ""}};
    for (const Case& c : cases) {
        QString code = "keep", rest = "keep";
        splitFindResult(c.record, code, rest);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(rest, c.rest);
    }
}

struct TestZip : QWidget, ZipcodeForm {
    static inline int answer = 0;
    static inline bool choose = true;
    static inline int shown = 0;
    QString post, addr;
    int InitForm(const QString& text) override {
        if (answer == 1) post = "123-456", addr = "서울 " + text;
        return answer;
    }
    QString Post() const override { return post; }
    QString Addr() const override { return addr; }
    void showEvent(QShowEvent*) override {
        ++shown;
        QTimer::singleShot(0, this, [this] {
            if (choose) post = "999-999", addr = "부산";
            close();
        });
    }
};

TEST_F(ServicesTest, AddressByPostalCode) {
    ScopedWindow zip(wn::Zipcode, [] { return new TestZip; });
    QLineEdit post, addr, next;
    TestZip::answer = 0;
    TestZip::shown = 0;
    post.setText("없음");
    findAddressByZip(&post, &addr, &next);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].text, "해당 주소를 찾을 수 없습니다.");
    EXPECT_EQ(post.text(), "없음");

    TestZip::answer = 1;
    QString p, a;
    EXPECT_TRUE(searchZipcode("중구", p, a));
    EXPECT_EQ(p, "123-456");
    EXPECT_EQ(a, "서울 중구");
    EXPECT_EQ(TestZip::shown, 0);

    TestZip::answer = 2;
    TestZip::choose = false;
    EXPECT_FALSE(searchZipcode("", p, a));
    EXPECT_EQ(TestZip::shown, 1);
    TestZip::choose = true;
    findAddressByZip(&post, &addr, &next);
    EXPECT_EQ(post.text(), "999-999");
    EXPECT_EQ(addr.text(), "부산");
}

// Notes where the watched form is once shown, then hides it (ending its modal loop).
struct HideOnShow : QObject {
    HideOnShow(QWidget* form, std::function<void()> note)
        : QObject(form), m_form(form), m_note(std::move(note)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_form && e->type() == QEvent::Show) {
            QMetaObject::invokeMethod(
                m_form,
                [this] {
                    m_note();
                    m_form->hide();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    QWidget* m_form;
    std::function<void()> m_note;
};

struct OwnerProbe : QWidget {
    QWidget* parentOnShow = nullptr;
    bool modalOnShow = false;
    void showEvent(QShowEvent*) override {
        parentOnShow = parentWidget();
        modalOnShow = isModal();
        QTimer::singleShot(0, this, [this] { hide(); });
    }
};

TEST(ShowModalOver, TheMainWindowOwnsOverItsChildren) {
    QMainWindow main;
    main.setObjectName("frmMain");
    auto* central = new QWidget(&main);
    main.setCentralWidget(central);
    auto* child = new QLineEdit(central);
    main.show();
    QWidget other;
    other.show();

    OwnerProbe probe;
    showModalOver(&probe, child);
    EXPECT_EQ(probe.parentOnShow, &main);
    EXPECT_TRUE(probe.modalOnShow);
    EXPECT_EQ(probe.parentWidget(), nullptr) << "returned to its own parent";
    EXPECT_FALSE(probe.isVisible());

    showModalOver(&probe, &other);
    EXPECT_EQ(probe.parentOnShow, &other);

    bool made = false;
    setMainWindowProvider([&]() -> QWidget* {
        made = true;
        return &main;
    });
    showModalOver(&probe, nullptr);
    EXPECT_TRUE(made);
    EXPECT_EQ(probe.parentOnShow, &main);
    setMainWindowProvider({});
}

TEST(ShowModalOver, AFormWithoutAPlaceOpensCentredOverItsOwner) {
    QMainWindow main;
    main.setGeometry(200, 150, 900, 600);
    main.show();
    struct Case {
        bool dialog;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        std::unique_ptr<QWidget> form = c.dialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>();
        form->resize(300, 200);
        QPoint centre;
        form->installEventFilter(
            new HideOnShow(form.get(), [&] { centre = form->frameGeometry().center(); }));
        showModalOver(form.get(), &main);
        EXPECT_LE((centre - main.frameGeometry().center()).manhattanLength(), 40) << c.dialog;
    }
    // a form that chose its place keeps it
    QWidget placed;
    placed.setGeometry(10, 20, 300, 200);
    QPoint at;
    placed.installEventFilter(new HideOnShow(&placed, [&] { at = placed.pos(); }));
    showModalOver(&placed, &main);
    EXPECT_EQ(at, QPoint(10, 20));
}

TEST(WindowRegistryTest, UnknownNamesAreNotAvailable) {
    WindowRegistry reg;
    EXPECT_FALSE(reg.isAvailable("FrmSPrice_list"));
    EXPECT_EQ(reg.create("FrmSPrice_list"), nullptr);
    EXPECT_FALSE(reg.open("FrmSPrice_list").has_value());
    reg.registerOpener("FrmTest",
                       [](const QVariantList& args) { return QVariant(args.value(0).toInt() * 2); });
    reg.registerWindow("FrmWin", [] { return new QWidget; });
    EXPECT_TRUE(reg.isAvailable("frmtest"));
    EXPECT_EQ(reg.open("FRMTEST", {21}).value().toInt(), 42);
    std::unique_ptr<QWidget> w(reg.create("frmwin"));
    EXPECT_NE(w, nullptr);
    reg.unregister("FrmWin");
    EXPECT_EQ(reg.create("FrmWin"), nullptr);
}

}  // namespace
