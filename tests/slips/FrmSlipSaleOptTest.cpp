// The slip settings dialog as a person uses it: what it shows of the stored settings, that OK
// writes only what was changed, the notices for the open slip window, and the settings taking
// effect in the slip window.
#include <QCheckBox>
#include <QDate>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include "SlipWindowFixture.h"
#include "common/Settings.h"
#include "grid/SpreadDesign.h"
#include "slips/FrmSlip_sale_opt.h"
#include "slips/SlipSettings.h"
#include "slips/edit/SlipColumns.h"
#include "support/ModalAnswer.h"

namespace {
using Opt = FrmSlip_sale_opt;

// Works the slip settings dialog against the stored settings in both directions: values are stored
// and the dialog must show them, then controls are clicked and the stored keys are read back. The
// dialog is either created directly through openDialog() or opened from a slip window's settings
// button, where answerNextModal handles it. Only controls that were touched are written on OK, so
// several tests compare untouched keys as well. The last tests separate the settings that act on
// an open slip window from those that wait until it is opened again.
const QString kStops = QStringLiteral("전표커서탭설정");
// Returned for a key that was never written. It keeps that case apart from a key stored with an
// empty text, which is what the dialog writes when no cursor stop is left.
const QString kNone = QStringLiteral("<none>");

QString stored(const QString& key) { return getSetting(kConfigSection, key, kNone); }

// Builds the notice in the wording three of the settings share. The other three end the caption
// with a different particle and are therefore spelled out where they are expected.
QString reopenNotice(const QString& caption) {
    return QLatin1Char('[') + caption +
           QStringLiteral("]이(가) 제대로 적용되려면 전표화면을 닫고 다시 열어야 합니다.");
}

// Adds the dialog and its helpers to the slip window fixture, so a test can have a slip window and
// the dialog at the same time.
struct SlipOptTest : SlipWindowTest {
    // The dialog opened directly. The one behind the settings button is not held here, so its
    // helpers get it as an argument.
    std::unique_ptr<Opt> d;

    // Each call builds a new dialog, which reads the settings afresh. A failing assertion in here
    // leaves only this helper, and the calling test goes on.
    void openDialog() {
        d = std::make_unique<Opt>();
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        settle();
    }
    // A click on the check box's box, as a person clicks it.
    static void click(QAbstractButton* b) {
        // Aims 8 pixels from the left edge at half the height, where the box itself is drawn;
        // without a position QTest would click the middle of the widget.
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2));
        settle();
    }
    void clickStop(Opt* dlg, int col) {
        SpreadGrid& g = *dlg->spList;
        // Grid columns count from 1 but model indexes from 0, so column 4 is index 3, and the
        // grid's only row of stops, row 1, is index 0.
        const QRect r = g.visualRect(g.model()->index(0, col - 1));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        settle();
    }
    // Reads the dialog held in d, in column order, so the result can be compared with a list
    // written from left to right. Hidden columns are included.
    QList<int> checkedStops() const {
        QList<int> out;
        for (int c = 1; c <= Opt::CColCount; ++c)
            if (d->spList->getText(c, 1) == QLatin1String("1")) out << c;
        return out;
    }
    QStringList configKeys() const {
        QStringList keys = settingKeys(kConfigSection);
        // Sorted so that two lists are equal whenever the same keys exist, in whatever order they
        // were returned.
        keys.sort();
        return keys;
    }
};

TEST_F(SlipOptTest, CursorStopGridShowsTheStoredStopsAndWritesTheCheckedOnesInColumnOrder) {
    // clicks are toggles: a column listed in both shown and clicks ends up off, unless it is the
    // locked name.
    struct Case {
        const char* name;
        QString storedValue;  // kNone: never written
        QList<int> shown;     // columns checked on opening
        QList<int> clicks;
        QString written;
    };
    // The product name cannot be clicked on or off: it stays on in the second case and off in the
    // third. Writing follows the columns, not the stored order or the clicks: user;pname;qnt with
    // dc and then date clicked becomes date;pname;qnt;dc, the person being left out. Taking off
    // the last stop writes an empty text.
    const Case cases[] = {
        {"default, vat added",
         kNone,
         {Opt::CPName, Opt::CQnt, Opt::CPrice},
         {Opt::CVat},
         QStringLiteral("pname;qnt;price;vat")},
        {"all but the locked name taken off",
         kNone,
         {Opt::CPName, Opt::CQnt, Opt::CPrice},
         {Opt::CQnt, Opt::CPrice, Opt::CPName},
         QStringLiteral("pname")},
        {"no name stored: it stays off",
         QStringLiteral("qnt;price"),
         {Opt::CQnt, Opt::CPrice},
         {Opt::CPName, Opt::CPrice},
         QStringLiteral("qnt")},
        {"the hidden person column is dropped",
         QStringLiteral("user;pname;qnt"),
         {Opt::CUser, Opt::CPName, Opt::CQnt},
         {Opt::CDc, Opt::CDate},
         QStringLiteral("date;pname;qnt;dc")},
        {"an unknown identifier is lost",
         QStringLiteral("qnt;bogus;"),
         {Opt::CQnt},
         {Opt::CAmt},
         QStringLiteral("qnt;amt")},
        {"none left", QStringLiteral("qnt"), {Opt::CQnt}, {Opt::CQnt}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The default is meant to come from a missing key, so the key that the case before wrote
        // has to be removed.
        if (c.storedValue == kNone)
            deleteSetting(kConfigSection, kStops);
        else
            saveSetting(kConfigSection, kStops, c.storedValue);
        openDialog();
        EXPECT_EQ(checkedStops(), c.shown);
        // The person column can be checked, as one case shows, but it is hidden, so a person
        // cannot see or change it.
        EXPECT_TRUE(d->spList->colHidden(Opt::CUser));
        EXPECT_EQ(d->spList->backColor(Opt::CPName, 1), lockedBackColor());
        for (int col : c.clicks) clickStop(d.get(), col);
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
        EXPECT_EQ(stored(kStops), c.written);
        EXPECT_FALSE(d->isVisible());
    }
}

TEST_F(SlipOptTest, OkWritesOnlyTheChangedSettingsAndCancelNothing) {
    // stored values other than the defaults, and keys never written
    saveSetting(kConfigSection, QStringLiteral("전표에재고량보기"), QStringLiteral("0"));
    saveSetting(kConfigSection, QStringLiteral("단가자동계산"), QStringLiteral("1"));
    saveSetting(kConfigSection, QStringLiteral("기본창고변경"), QStringLiteral("2"));
    // Taken after the three values are stored, so a key that turns up later must have come from
    // the dialog.
    const QStringList before = configKeys();

    openDialog();
    EXPECT_FALSE(d->chkShowStock->isChecked());
    EXPECT_TRUE(d->chkSplitPrice->isChecked());
    EXPECT_TRUE(d->optSHouse[2]->isChecked());
    EXPECT_TRUE(d->chkConfig_0->isChecked());      // default "1"
    EXPECT_TRUE(d->chkAheadBarCode->isChecked());  // default "1"
    EXPECT_FALSE(d->chkAutoToday->isChecked());
    // OK without a change still says that the data was saved, but adds no key, not even for
    // controls that show a default.
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    EXPECT_EQ(configKeys(), before);
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("자료가 저장되었습니다.")});

    openDialog();
    // The first pass ends with Cancel, and the same clicks are repeated below with OK, so the
    // button is the only difference between the two.
    click(d->chkSkipPrnOpt);
    click(d->chkSkipPrnOpt);  // changed back: still marked, written as it stands
    click(d->chkAheadBarCode);
    click(d->optSHouse[1]);
    QTest::mouseClick(d->btnCancel, Qt::LeftButton);
    EXPECT_EQ(configKeys(), before);

    openDialog();
    click(d->chkSkipPrnOpt);
    click(d->chkSkipPrnOpt);
    click(d->chkAheadBarCode);
    click(d->optSHouse[1]);
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    // The box is back where it started, yet its key is now written: a click marks the setting, and
    // the value is not compared with the old one.
    EXPECT_EQ(stored(QStringLiteral("명세표인쇄옵션생략")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("바코드우선검색사용")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("기본창고변경")), QStringLiteral("1"));
    // untouched: the stored values and the keys never written
    EXPECT_EQ(stored(QStringLiteral("전표에재고량보기")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("단가자동계산")), QStringLiteral("1"));
    for (const char* key :
         {"전표커서탭설정", "전표오늘일자자동입력", "전체거래처집계생략", "이달자료등록확인"})
        EXPECT_EQ(stored(QString::fromUtf8(key)), kNone) << key;
    // no slip window is open: no notice
    EXPECT_EQ(rec.entries.back().kind, QStringLiteral("float"));
    // One notice for each of the two times OK was pressed; Cancel gave none.
    EXPECT_EQ(rec.texts().count(QStringLiteral("자료가 저장되었습니다.")), 2);
    EXPECT_EQ(rec.texts().size(), 2);
}

TEST_F(SlipOptTest, AStoredValueTheControlsCannotTakeIsToldAndTheRestKeepsItsStartingState) {
    saveSetting(kConfigSection, QStringLiteral("전표에재고량보기"), QStringLiteral("0"));
    // There is no option with the index 5. Filling the controls stops there with a message, which
    // puts the stock box before the failure and the price box after it.
    saveSetting(kConfigSection, QStringLiteral("기본창고변경"), QStringLiteral("5"));
    saveSetting(kConfigSection, QStringLiteral("단가자동계산"), QStringLiteral("1"));
    openDialog();
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_TRUE(rec.entries.front().text.contains(QStringLiteral("ReadValue")));
    EXPECT_TRUE(rec.entries.front().text.contains(QStringLiteral("FrmSlip_sale_opt")));
    EXPECT_FALSE(d->chkShowStock->isChecked());  // filled before the refusal
    for (QRadioButton* o : d->optSHouse) EXPECT_FALSE(o->isChecked());
    // The stored value is 1, so an empty box shows that loading did not get this far.
    EXPECT_FALSE(d->chkSplitPrice->isChecked());  // never reached
    // nothing chosen writes the first option when the frame is touched
    click(d->optSHouse[0]);
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    EXPECT_EQ(stored(QStringLiteral("기본창고변경")), QStringLiteral("0"));
    // The box shows off while 1 is stored. Since it was not touched, OK must not write what it
    // shows.
    EXPECT_EQ(stored(QStringLiteral("단가자동계산")), QStringLiteral("1"));
}

TEST_F(SlipOptTest, AnOddStoredCheckShowsAsTheSlipWindowReadsItAndAClickWritesAPlainValue) {
    // One check box and its key. box is a pointer to a member, because each case opens new dialogs
    // and the box has to be picked from the current one. loaded is null where the slip settings
    // have no reading to compare.
    struct Case {
        const char* key;
        QCheckBox* Opt::*box;
        bool on;                                // as the slip window reads a stored "2"
        bool (*loaded)(const SlipSettings& s);  // the loader's reading, where it has one
    };
    // A stored 2 counts as on for the first two keys and as off for the rest, even for the totals
    // key, which is on when nothing is stored.
    const Case cases[] = {
        {"전표에재고량보기", &Opt::chkShowStock, true, [](const SlipSettings& s) { return s.showStock; }},
        {"바코드우선검색사용", &Opt::chkAheadBarCode, true,
         [](const SlipSettings& s) { return s.barcodeFirst; }},
        {"이달자료등록확인", &Opt::chkPrevMonthMsg, false,
         [](const SlipSettings& s) { return s.monthCheck; }},
        {"단가자동계산", &Opt::chkSplitPrice, false, [](const SlipSettings& s) { return s.splitPrice; }},
        {"전체거래처집계생략", &Opt::chkConfig_0, false,
         [](const SlipSettings& s) { return s.skipAllCustomerSums; }},
        {"전표오늘일자자동입력", &Opt::chkAutoToday, false,
         [](const SlipSettings& s) { return s.autoToday == QLatin1String("1"); }},
        {"명세표인쇄옵션생략", &Opt::chkSkipPrnOpt, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromUtf8(c.key);
        saveSetting(kConfigSection, key, QStringLiteral("2"));
        // The loader and the dialog are held to the same answer, so the box cannot show a state
        // the slip window does not act on.
        if (c.loaded) EXPECT_EQ(c.loaded(readSlipSettings(0)), c.on);
        openDialog();
        EXPECT_TRUE(rec.entries.empty());
        EXPECT_EQ(((*d).*c.box)->checkState(), c.on ? Qt::Checked : Qt::Unchecked);
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
        EXPECT_EQ(stored(key), QStringLiteral("2"));  // untouched
        openDialog();
        click((*d).*c.box);
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
        // The click turns the shown state round and a plain 0 or 1 replaces the 2: a box shown on
        // ends at 0, one shown off at 1.
        EXPECT_EQ(stored(key), c.on ? QStringLiteral("0") : QStringLiteral("1"));
        deleteSetting(kConfigSection, key);
        // The notices of this case would otherwise fail the check for no messages at the start of
        // the next.
        rec.clear();
    }
}

TEST_F(SlipOptTest, TheSettingsButtonOpensTheDialogAndTheOpenWindowIsToldWhatNeedsReopening) {
    open(1, QStringLiteral("2024-03"), QStringLiteral("S00001"), QStringLiteral("한빛상사"));
    ASSERT_TRUE(w->btnSetup->isEnabled());
    rec.clear();
    // Set up before the button is clicked, because the modal dialog has to be worked and closed
    // while that click is still being handled.
    auto answer = answerNextModal<Opt>([&](Opt* dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("매입, 매출전표 환경설정"));
        // changed in the reverse of the writing order
        click(dlg->chkSplitPrice);
        click(dlg->chkPrevMonthMsg);
        click(dlg->chkAheadBarCode);
        click(dlg->chkConfig_0);
        click(dlg->optSHouse[2]);
        click(dlg->chkAutoToday);
        click(dlg->chkSkipPrnOpt);
        click(dlg->chkShowStock);
        clickStop(dlg, Opt::CDc);
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    });
    QTest::mouseClick(w->btnSetup, Qt::LeftButton);
    ASSERT_TRUE(answer.wait());
    settle();
    // The notices come in the writing order although the clicks were made the other way round.
    // Nine settings change but only six need reopening; the print option, today's date and the
    // totals without a customer bring no notice.
    const QStringList expected{
        QStringLiteral("[커서위치]가 제대로 적용되려면 전표화면을 닫고 다시 열어야 합니다."),
        QStringLiteral("[전표에 재고량 보기]가 제대로 적용되려면 전표화면을 닫고 다시 열어야 합니다."),
        QStringLiteral(
            "[거래처 변경 후 [창고] 입력값]이 제대로 적용되려면 전표화면을 닫고 다시 열어야 합니다."),
        reopenNotice(QStringLiteral("바코드 우선검색 사용(바코드 검색속도 증가)")),
        reopenNotice(QStringLiteral("이번달 자료가 아닌경우 매출등록시 메세지 보임")),
        reopenNotice(QStringLiteral("단가입력시 수량으로 자동 나누어져서 등록")),
        QStringLiteral("자료가 저장되었습니다.")};
    EXPECT_EQ(rec.texts(), expected);
    // Leaves out the last entry, which is the save message and not a notice. Written as i + 1 <
    // size so that an empty list does not wrap around below zero.
    for (size_t i = 0; i + 1 < rec.entries.size(); ++i)
        EXPECT_EQ(rec.entries[i].kind, QStringLiteral("info"));
    // The three default stops plus the one clicked.
    EXPECT_EQ(stored(kStops), QStringLiteral("pname;qnt;price;dc"));
    EXPECT_EQ(stored(QStringLiteral("전표에재고량보기")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("명세표인쇄옵션생략")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("전표오늘일자자동입력")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("기본창고변경")), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("전체거래처집계생략")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("바코드우선검색사용")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("이달자료등록확인")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("단가자동계산")), QStringLiteral("1"));
}

TEST_F(SlipOptTest, TodaysDateTakesEffectInTheOpenWindowAtOnce) {
    const QDate today = QDate::currentDate();
    // A day of this month that is surely not today: the 1st, or the 2nd when today is the 1st.
    const QString otherDay = today.day() == 1 ? QStringLiteral("02") : QStringLiteral("01");
    const QString month = today.toString(QStringLiteral("yyyy-MM"));
    // The first round is the control: OK without a change must leave the day alone, so the new day
    // in the second round can only come from the setting.
    for (bool changeIt : {false, true}) {
        SCOPED_TRACE(changeIt ? "ticked in the dialog" : "left alone");
        // Back to never written, so that both rounds start with the setting off.
        deleteSetting(kConfigSection, QStringLiteral("전표오늘일자자동입력"));
        // the day view of another day of this month
        open(1, month + QLatin1Char('-') + otherDay, QStringLiteral("S00001"), QStringLiteral("한빛상사"));
        ASSERT_EQ(w->slipDay(), otherDay);
        auto answer = answerNextModal<Opt>([&](Opt* dlg) {
            if (changeIt) click(dlg->chkAutoToday);
            QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
        });
        QTest::mouseClick(w->btnSetup, Qt::LeftButton);
        ASSERT_TRUE(answer.wait());
        settle();
        // listing the month: with the setting the new line is dated today
        QTest::mouseClick(w->optListDay[1], Qt::LeftButton);
        settle();
        // Without the setting the day of the earlier day view is kept when the month is listed;
        // with it the day becomes today's, in the same window.
        EXPECT_EQ(w->slipDay(), changeIt ? today.toString(QStringLiteral("dd")) : otherDay);
        EXPECT_EQ(text(slipcol::Day, grid().maxRows()), w->slipDay());
    }
}

TEST_F(SlipOptTest, TotalsWithoutCustomerFollowTheSettingAtTheNextRefresh) {
    saveSetting(kConfigSection, QStringLiteral("전표일월설정"), QStringLiteral("1"));
    open(1, QStringLiteral("2024-03"));
    ASSERT_TRUE(w->fbCust->code().isEmpty());
    QTest::mouseClick(w->btnRefresh, Qt::LeftButton);
    settle();
    // Nothing is stored for this setting, and its default is to skip the totals while no customer
    // is chosen.
    EXPECT_TRUE(sumText(2, 2).isEmpty());  // skipped: no month total
    auto answer = answerNextModal<Opt>([&](Opt* dlg) {
        // The box starts ticked, so one click turns the skipping off. The next refresh already
        // shows the sum: 15000 + 4000 + 5000 = 24000.
        click(dlg->chkConfig_0);
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    });
    QTest::mouseClick(w->btnSetup, Qt::LeftButton);
    ASSERT_TRUE(answer.wait());
    QTest::mouseClick(w->btnRefresh, Qt::LeftButton);
    settle();
    // the office's March sales that count: 30 x 500 + 2 x 2000 + 10 x 500 (not the stock-only line)
    EXPECT_DOUBLE_EQ(sum(2, 2), 24000);
}

TEST_F(SlipOptTest, CursorStopsChosenInTheDialogTakeEffectWhenTheWindowIsOpenedAgain) {
    saveSetting(kConfigSection, kStops, QStringLiteral("pname;qnt;price"));
    open(1, QStringLiteral("2024-03"), QStringLiteral("S00001"), QStringLiteral("한빛상사"));
    auto answer = answerNextModal<Opt>([&](Opt* dlg) {
        // Price goes off, tax and date come on, which leaves date, product name, quantity and tax
        // as the stops.
        clickStop(dlg, Opt::CPrice);
        clickStop(dlg, Opt::CVat);
        clickStop(dlg, Opt::CDate);
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    });
    QTest::mouseClick(w->btnSetup, Qt::LeftButton);
    ASSERT_TRUE(answer.wait());
    EXPECT_TRUE(w->isStop(slipcol::Price));  // this window keeps its stops
    open(1, QStringLiteral("2024-03"), QStringLiteral("S00001"), QStringLiteral("한빛상사"));
    // The window opened anew starts on the day, now the first stop. Enter then goes from the
    // quantity past the price to the tax, and from there to the day of row 2.
    EXPECT_EQ(grid().activeCol(), slipcol::Day);
    grid().setActiveCell(slipcol::PName, 1);
    settle();
    key(Qt::Key_Return);
    EXPECT_EQ(grid().activeCol(), slipcol::Qnt);
    key(Qt::Key_Return);
    EXPECT_EQ(grid().activeCol(), slipcol::Tax);
    key(Qt::Key_Return);
    EXPECT_EQ(grid().activeRow(), 2);
    EXPECT_EQ(grid().activeCol(), slipcol::Day);
}

}  // namespace
