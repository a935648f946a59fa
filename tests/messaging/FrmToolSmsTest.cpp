// The SMS target window on a real database: the filters, the number kinds, the ways of ticking,
// the count and row colours, and the hand-off of the ticked rows to either sender.
#include "SmsWindowFixture.h"

using C = FrmTool_SMS;

// The count reads "000" until the first query and "0" after a query with nothing ticked, so the
// two texts tell an unqueried window from an empty choice. The query also puts the active cell on
// the first customer's name.
TEST_F(SmsWindowTest, TheDefaultListHoldsTheOfficesVisibleSalesCustomersWithTheirMobiles) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("문자, 음성, 팩스 전송"));
    EXPECT_EQ(g().maxRows(), 0);
    EXPECT_EQ(count(), "000");
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_EQ(column(C::Name), (QStringList{"가나상사", "다라상회", "마바공구", "하늘상사"}));
    // an empty mobile number falls back on a landline beginning "01"
    EXPECT_EQ(column(C::Numbers), (QStringList{"010-1000-0001", "011-222-3333", "016-3", ""}));
    EXPECT_EQ(column(C::Mobile), (QStringList{"010-1000-0001", "011-222-3333", "016-3", ""}));
    EXPECT_EQ(column(C::Note), (QStringList{"", "", "", ""}));
    EXPECT_EQ(ticked(), QStringList());
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(g().activeRow(), 1);
    EXPECT_EQ(g().activeCol(), int(C::Name));
    EXPECT_EQ(g().getText(C::Note, 0), QStringLiteral("비 고"));
    EXPECT_TRUE(rec.entries.empty());
}

// The three boxes decide what goes into the Numbers column, joined by commas in the order mobile,
// landline, fax. The Mobile column is compared with the same list in every case, because it must
// not follow the boxes.
TEST_F(SmsWindowTest, TheNumberKindsMakeTheSearchColumn) {
    struct Case {
        bool mobile, landline, fax;
        QStringList numbers;
    };
    // The second customer shows 011-222-3333 when the mobile kind is on and nothing when only
    // landline and fax are on, so that number counts as a mobile and is not repeated as a
    // landline. The last customer has no number of any kind but still keeps a row.
    const std::vector<Case> cases = {
        {false, true, true, {"02-111-1111,02-111-2222", "", "031-3", ""}},
        {true, true, false, {"010-1000-0001,02-111-1111", "011-222-3333", "016-3,031-3", ""}},
        {true, true, true, {"010-1000-0001,02-111-1111,02-111-2222", "011-222-3333", "016-3,031-3", ""}},
        {false, false, false, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mobile << c.landline << c.fax);
        w->chkPhoneType[0]->setChecked(c.mobile);
        w->chkPhoneType[1]->setChecked(c.landline);
        w->chkPhoneType[2]->setChecked(c.fax);
        query();
        EXPECT_EQ(column(C::Numbers), c.numbers);
        EXPECT_EQ(column(C::Mobile), (QStringList{"010-1000-0001", "011-222-3333", "016-3", ""}));
    }
}

// Runs all cases on one window, so the order matters: each case picks the side and the filter
// first, then fills in the filter's own fields, then queries. Side 1 lists sales customers and
// side 0 lists suppliers. The limits are inclusive: a balance of 50,000 passes a limit of 50000,
// and a last purchase on 2024-03-01 passes that same day.
TEST_F(SmsWindowTest, EachFilterChoosesItsCustomers) {
    struct Case {
        const char* what;
        int side, filter;
        std::function<void(FrmTool_SMS&)> set;
        QStringList names, notes;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {"one customer, the person in charge ignored",
         1,
         0,
         [](FrmTool_SMS& f) {
             f.fbCust->FindName(QStringLiteral("S2"));
             f.fbUser->FindName(QStringLiteral("01"));
         },
         {"다라상회"},
         {""},
         "비 고"},
        {"the person in charge",
         1,
         0,
         [](FrmTool_SMS& f) { f.fbUser->FindName(QStringLiteral("01")); },
         {"가나상사"},
         {""},
         "비 고"},
        {"balance",
         1,
         1,
         [](FrmTool_SMS& f) { f.htField0->setText(QStringLiteral("50000")); },
         {"가나상사", "다라상회"},
         {"150,000", "50,000"},
         "미수금"},
        {"payables, the picked customer ignored",
         0,
         1,
         [](FrmTool_SMS& f) {
             f.fbCust->FindName(QStringLiteral("S2"));
             f.htField0->setText(QStringLiteral("50000"));
         },
         {"다라상회", "카타자재"},
         {"70,000", "90,000"},
         "미수금"},
        {"anniversary across the year end",
         1,
         2,
         [](FrmTool_SMS& f) {
             // Anniversaries are matched by month and day, not by year. This period wraps over the
             // year end, so 2000-12-20 matches its December part and 2010-01-10 its January part;
             // a plain "from <= day <= to" on month and day would find neither.
             f.hmDate->setText1(QStringLiteral("2024-12-15"));
             f.hmDate->setText2(QStringLiteral("2025-01-15"));
         },
         {"가나상사", "다라상회"},
         {"2000-12-20", "2010-01-10"},
         "기념일"},
        {"anniversary within a year",
         1,
         2,
         [](FrmTool_SMS& f) {
             f.hmDate->setText1(QStringLiteral("2024-06-01"));
             f.hmDate->setText2(QStringLiteral("2024-06-15"));
         },
         {"하늘상사"},
         {"1999-06-15"},
         "기념일"},
        {"no deal after a day",
         1,
         3,
         [](FrmTool_SMS& f) { f.hdDate->setText(QStringLiteral("2024-02-29")); },
         {"다라상회", "하늘상사"},
         {"2024-02-20", "2023-12-01"},
         "최종거래일"},
        {"no purchase after a day",
         0,
         3,
         [](FrmTool_SMS& f) { f.hdDate->setText(QStringLiteral("2024-03-01")); },
         {"다라상회", "카타자재"},
         {"2024-03-01", "2024-01-01"},
         "최종거래일"},
        {"deals in a period, each customer once",
         1,
         4,
         [](FrmTool_SMS& f) {
             f.htTerm->setText1(QStringLiteral("2024-01-01"));
             f.htTerm->setText2(QStringLiteral("2024-03-31"));
         },
         {"가나상사", "다라상회"},
         {"", ""},
         "최종거래일"},
        {"purchases in a period",
         0,
         4,
         [](FrmTool_SMS& f) {
             f.htTerm->setText1(QStringLiteral("2024-01-02"));
             f.htTerm->setText2(QStringLiteral("2024-03-31"));
         },
         {"다라상회"},
         {""},
         "비 고"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(w->optCustType[c.side]);
        click(w->optFilter[c.filter]);
        c.set(*w);
        query();
        // The lists are joined and turned into std::string so that a failed check prints readable
        // names. The order of the rows is compared too.
        EXPECT_EQ(column(C::Name).join('|').toStdString(), c.names.join('|').toStdString());
        EXPECT_EQ(column(C::Note).join('|').toStdString(), c.notes.join('|').toStdString());
        EXPECT_EQ(g().getText(C::Note, 0).toStdString(), c.caption);
        // choosing another filter empties the list
        click(w->optFilter[(c.filter + 1) % 5]);
        EXPECT_EQ(g().maxRows(), 0);
        // The boxes keep their choice from case to case. Without emptying both text and code, the
        // customer picked in the first case would still narrow the next one, which expects the
        // person in charge to decide.
        for (ucFindBox* box : {w->fbCust, w->fbUser}) {
            box->setText(QString());
            box->setCode(QString());
        }
    }
    EXPECT_TRUE(rec.entries.empty());
}

// No customer reaches this balance, so the list stays empty and exactly one notice of the kind
// "float" is recorded.
TEST_F(SmsWindowTest, NothingFoundIsNoticed) {
    click(w->optFilter[1]);
    w->htField0->setText(QStringLiteral("99999999"));
    query();
    EXPECT_EQ(g().maxRows(), 0);
    ASSERT_EQ(rec.entries.size(), 1u);
    EXPECT_EQ(rec.entries[0].kind, "float");
    EXPECT_EQ(rec.entries[0].text, QStringLiteral("검색된 결과가 없습니다."));
}

// Goes through the ways of ticking in one run, each step starting from the ticks the last one
// left. After a step the count text, the ticked names and the row colour must agree, whichever way
// the tick was made. Adding a step in the middle changes what the later ones expect.
TEST_F(SmsWindowTest, EveryWayOfTickingCountsAndPaintsTheRow) {
    query();
    ASSERT_EQ(g().maxRows(), 4);
    const QColor yellow(254, 254, 186), white(Qt::white);
    // the tick box
    clickCell(C::Tick, 1);
    EXPECT_EQ(ticked(), QStringList{"가나상사"});
    EXPECT_EQ(count(), "1");
    // The colour covers the whole row, so a column far from the tick box is checked as well as the
    // box itself.
    EXPECT_EQ(g().backColor(C::Note, 1), yellow);
    EXPECT_EQ(g().backColor(C::Tick, 1), yellow);
    // a double click on a row
    clickCell(C::Numbers, 2);
    QTest::mouseDClick(g().viewport(), Qt::LeftButton, {}, cell(C::Numbers, 2).center());
    // Row 2 ends up ticked after a click and a double click, so the two do not both toggle it.
    EXPECT_EQ(ticked(), (QStringList{"가나상사", "다라상회"}));
    // Space and Enter on the active row
    g().setFocus();
    g().setActiveCell(C::Name, 3);
    QTest::keyClick(&g(), Qt::Key_Space);
    EXPECT_EQ(count(), "3");
    QTest::keyClick(&g(), Qt::Key_Return);
    EXPECT_EQ(ticked(), (QStringList{"가나상사", "다라상회"}));
    EXPECT_EQ(g().backColor(C::Name, 3), white);
    EXPECT_EQ(count(), "2");
    // a block of rows toggles each of them
    QTest::mousePress(g().viewport(), Qt::LeftButton, {}, cell(C::Name, 2).center());
    QTest::mouseMove(g().viewport(), cell(C::Note, 4).center());
    QTest::mouseRelease(g().viewport(), Qt::LeftButton, {}, cell(C::Note, 4).center());
    EXPECT_EQ(ticked(), (QStringList{"가나상사", "마바공구", "하늘상사"}));
    EXPECT_EQ(g().activeRow(), 4);
    EXPECT_EQ(g().activeCol(), int(C::Note));
    EXPECT_EQ(count(), "3");
    EXPECT_EQ(g().backColor(C::Name, 2), white);
    EXPECT_EQ(g().backColor(C::Name, 4), yellow);
    // the window's own ticks count too
    click(w->chkAllSel);
    EXPECT_EQ(count(), "4");
    EXPECT_EQ(g().backColor(C::Name, 2), yellow);
    click(w->chkAllSel);
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(column(C::Tick), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(g().backColor(C::Name, 1), white);
    // a sort keeps the count; a new query sets it to 0
    clickCell(C::Tick, 2);
    clickCell(C::Tick, 3);
    g().sortByCol(C::Name, false);
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(w->tickedCount(), 2);
    query();
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(ticked(), QStringList());
}

// Each ticked row becomes one "name,number" line per number, in CP949. The landline box is on, yet
// the SMS list carries just the mobile numbers, while the fax list splits the joined numbers into
// separate lines. Row 2 is not ticked and must be in neither list.
TEST_F(SmsWindowTest, TheTickedRowsGoToEitherSender) {
    StandInSender smsSender = senders.installSms();
    StandInSender faxSender = senders.installFax();
    w->chkPhoneType[1]->setChecked(true);
    query();
    clickCell(C::Tick, 1);
    clickCell(C::Tick, 3);
    click(w->btnSend[0]);
    smsSender.startedWith();
    EXPECT_EQ(smsSender.gotList(), cp949Lines({"가나상사,010-1000-0001", "마바공구,016-3"}));
    click(w->btnSend[1]);
    faxSender.startedWith();
    EXPECT_EQ(faxSender.gotList(), cp949Lines({"가나상사,010-1000-0001", "가나상사,02-111-1111",
                                               "마바공구,016-3", "마바공구,031-3"}));
    EXPECT_TRUE(rec.entries.empty());
}

TEST_F(SmsWindowTest, TheMenuEntryFindsTheWindowRegistered) {
    registerSmsWindows();
    std::unique_ptr<QWidget> made(windowRegistry().create(QStringLiteral("FrmTool_SMS")));
    ASSERT_NE(qobject_cast<FrmTool_SMS*>(made.get()), nullptr);
    EXPECT_EQ(made->objectName(), QStringLiteral("FrmTool_SMS"));
    EXPECT_TRUE(windowRegistry().hasOpener(QStringLiteral("TransSMS")));
    // The registry is reached through a free function and does not belong to this test's window,
    // so both names are taken out again to keep them from later tests.
    windowRegistry().unregister(QStringLiteral("TransSMS"));
    windowRegistry().unregister(QStringLiteral("FrmTool_SMS"));
}
