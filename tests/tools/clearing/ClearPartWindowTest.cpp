// The clearing window as the administrator uses it: the checks in their order, the run and the lock.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "ClearPartFixture.h"
#include "controls/DateControls.h"
#include "controls/HCText.h"
#include "controls/windows/WindowRegistry.h"
#include "tools/clearing/FrmTool_ClearPart.h"
#include "tools/repair/RepairRun.h"

namespace {

using namespace clearpart;

const QString kToday = QDate::currentDate().toString(Qt::ISODate);

struct ClearPartWindow : ClearPartFixture {
    int pcs = 1;
    QString pcNames;
    int repairOpened = 0;

    void SetUp() override {
        ClearPartFixture::SetUp();
        customer(QStringLiteral("C00001"), 1, 0, 0, 0, 0);
        product(QStringLiteral("P00001"));
        line("sale", QStringLiteral("1"), QStringLiteral("C00001"), QStringLiteral("P00001"), 1, 100, 0, 1, 1,
             QStringLiteral("2009-01-01"));
        line("sale", QStringLiteral("2"), QStringLiteral("C00001"), QStringLiteral("P00001"), 1, 100, 0, 1, 1,
             QStringLiteral("2009-05-01"));
        cash(QStringLiteral("2009-01-01"), 1, 1, QStringLiteral("1"), 10, 0);
        repair::storeLastRepairAllDate(QDate::currentDate());
        windowRegistry().registerOpener(QStringLiteral("FrmTool_Repair"), [this](const QVariantList&) {
            ++repairOpened;
            return QVariant(true);
        });
    }

    std::unique_ptr<FrmTool_ClearPart> open() {
        auto f = std::make_unique<FrmTool_ClearPart>();
        f->setConnectedPcCounter([this](QString& names) {
            names = pcNames;
            return pcs;
        });
        f->show();
        return f;
    }
    static void select(FrmTool_ClearPart& f, const QList<int>& targets) {
        for (int i = 0; i < f.List1->count(); ++i) {
            QListWidgetItem* item = f.List1->item(i);
            if (targets.contains(item->data(Qt::UserRole).toInt()))
                QTest::mouseClick(f.List1->viewport(), Qt::LeftButton, {},
                                  f.List1->visualItemRect(item).center());
        }
    }
    void start(FrmTool_ClearPart& f, const QString& password, const QString& cut, const QList<int>& targets) {
        f.htPwd->txtBox()->setFocus();
        f.htPwd->txtBox()->selectAll();
        QTest::keyClicks(f.htPwd->txtBox(), password);
        f.hdDate->setText(cut);
        select(f, targets);
        QTest::mouseClick(f.btnDelete, Qt::LeftButton);
    }
};

TEST_F(ClearPartWindow, OpensWithTheOldestRowAndTheProposedCutOff) {
    auto f = open();
    EXPECT_EQ(f->lblStartDate->text(), QStringLiteral("2009-01-01 (매출)"));
    EXPECT_EQ(f->hdDate->text(), QStringLiteral("2009-04-01"));
    EXPECT_EQ(f->List1->count(), 4);
    EXPECT_TRUE(f->txtLog->toPlainText().contains(QStringLiteral("*자료정리란?")));
}

TEST_F(ClearPartWindow, TheChecksInTheirOrder) {
    const QString admin = QStringLiteral(
        "이 기능은 관리자(ADMIN)로 로그인한 경우만 처리가능합니다.\r\n"
        "관리자로 로그인후 다시 시도 하세요.");
    const QString line = QStringLiteral("----------------------------");
    struct Case {
        const char* name;
        std::function<void(ClearPartWindow&)> setUp;
        QString password, cut;
        QList<int> targets;
        std::vector<int> answers;
        QStringList want;  // boxes and questions, in order, first line only
        bool runs;
    };
    const QString confirm = QStringLiteral("2009-04-11 이전 자료를 정말로 삭제할까요?");
    const QString repairAsk = QStringLiteral("자료 삭제전에 [데이터 점검/복구]를 반드시 하셔야 합니다.");
    const QString done = QStringLiteral("삭제가 완료되었습니다.");
    const std::vector<Case> cases = {
        {"not the administrator",
         [](ClearPartWindow&) { appState().loginUserCode = QStringLiteral("01"); },
         kAdminPassword,
         QStringLiteral("2009-04-01"),
         {Slips},
         {},
         {admin.section(QStringLiteral("\r\n"), 0, 0)},
         false},
        {"wrong password",
         {},
         QStringLiteral("x"),
         QStringLiteral("2009-04-01"),
         {Slips},
         {},
         {QStringLiteral("관리자암호가 일치하지 않습니다.")},
         false},
        {"tomorrow",
         {},
         kAdminPassword,
         QDate::currentDate().addDays(1).toString(Qt::ISODate),
         {Slips},
         {},
         {QStringLiteral("기준일자가 오늘보다 큽니다.")},
         false},
        {"nothing selected",
         {},
         kAdminPassword,
         QStringLiteral("2009-04-01"),
         {},
         {},
         {QStringLiteral("삭제할 대상을 선택하세요.")},
         false},
        {"start date not a date",
         [](ClearPartWindow&) {
             exec(QStringLiteral("UPDATE sale SET dealdate = '0000-00-00' WHERE code = '1'"));
         },
         kAdminPassword,
         QStringLiteral("2009-04-01"),
         {Slips},
         {},
         {QStringLiteral("시작일자의 날짜형식이 잘못되었습니다. 확인바랍니다."),
          QStringLiteral("시작일을 알수 없습니다.")},
         false},
        {"cut-off before the start",
         {},
         kAdminPassword,
         QStringLiteral("2008-12-31"),
         {Slips},
         {},
         {QStringLiteral("기준일자가 시작일자 보다 더 작습니다.")},
         false},
        {"cash book over 100 days",
         {},
         kAdminPassword,
         QStringLiteral("2009-04-12"),
         {CashBook},
         {},
         {QStringLiteral("시작일자에서 최대 3개월까지만 삭제가 가능합니다.")},
         false},
        {"no repair today, no",
         [](ClearPartWindow&) { repair::storeLastRepairAllDate(QDate(2009, 1, 1)); },
         kAdminPassword,
         QStringLiteral("2009-04-11"),
         {CashBook},
         {MsgNo},
         {repairAsk},
         false},
        {"repair never run, yes",
         [](ClearPartWindow&) {
             exec(QStringLiteral("DELETE FROM options WHERE optname = 'LastRepairAllDate'"));
         },
         kAdminPassword,
         QStringLiteral("2009-04-11"),
         {CashBook},
         {MsgYes},
         {repairAsk},
         false},
        {"confirmation no",
         {},
         kAdminPassword,
         QStringLiteral("2009-04-11"),
         {CashBook},
         {MsgNo},
         {confirm},
         false},
        {"count unknown",
         [](ClearPartWindow& t) { t.pcs = -1; },
         kAdminPassword,
         QStringLiteral("2009-04-11"),
         {CashBook},
         {MsgYes},
         {confirm, QStringLiteral("동시 접속자 수를 구할 수 없어 자료정리를 할 수 없습니다.")},
         false},
        {"two PCs",
         [](ClearPartWindow& t) {
             t.pcs = 2;
             t.pcNames = QStringLiteral("PC-A\r\nPC-B\r\n");
         },
         kAdminPassword,
         QStringLiteral("2009-04-11"),
         {CashBook},
         {MsgYes},
         {confirm, QStringLiteral("다른 접속자가 있기 때문에 자료정리를 진행할 수 없습니다.")},
         false},
        {"cash book at 100 days",
         {},
         kAdminPassword,
         QStringLiteral("2009-04-11"),
         {CashBook},
         {MsgYes},
         {confirm, done},
         true},
        {"no span limit without the cash book",
         {},
         kAdminPassword,
         QStringLiteral("2009-04-12"),
         {Slips},
         {MsgYes},
         {QStringLiteral("2009-04-12 이전 자료를 정말로 삭제할까요?"), done},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        QFile::remove(QDir(appState().dbFolder).filePath(QStringLiteral("dbMain.db")));
        QDir(archiveFolder()).removeRecursively();
        SetUp();
        pcs = 1;
        pcNames.clear();
        if (c.setUp) c.setUp(*this);
        auto f = open();
        rec.clear();
        for (int a : c.answers) rec.answer(a);
        const QString before = dump();
        start(*f, c.password, c.cut, c.targets);
        QStringList got;
        for (const auto& e : rec.entries) got << e.text.section(QStringLiteral("\r\n"), 0, 0);
        EXPECT_EQ(got, c.want);
        EXPECT_EQ(dump() != before, c.runs);
        EXPECT_EQ(readSystemLock(mainDb()).reason, 0);
        EXPECT_EQ(repairOpened, QLatin1String(c.name) == QLatin1String("repair never run, yes") ? 1 : 0);
        if (QLatin1String(c.name) == QLatin1String("two PCs"))
            EXPECT_EQ(rec.entries.back().text,
                      QStringLiteral("다른 접속자가 있기 때문에 자료정리를 진행할 수 없습니다.\r\n"
                                     "다른 유저의 접속을 끊고 이 컴퓨터 혼자서 접속하셔야 합니다.\r\n\r\n") +
                          line + QStringLiteral("\r\n  현재 접속자 목록(컴퓨터명)\r\n") + line +
                          QStringLiteral("\r\nPC-A\r\nPC-B\r\n") + line);
        repairOpened = 0;
        appState().loginUserCode = QStringLiteral("00");
    }
}

TEST_F(ClearPartWindow, TheCutOffMustBeADate) {
    Request req{QStringLiteral("00"), kAdminPassword, QStringLiteral("2009-02-30"), {Slips}, {},
                QDate::currentDate()};
    EXPECT_EQ(checkRequest(mainDb(), req, [](QString&) { return 1; }).outcome, Outcome::Refused);
    EXPECT_EQ(rec.lastText(), QStringLiteral("기준일자의 입력형식이 잘못되었습니다."));
}

TEST_F(ClearPartWindow, TheThirdWrongPasswordClosesTheWindow) {
    auto f = open();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(f->isVisible());
        start(*f, QStringLiteral("bad"), QStringLiteral("2009-04-01"),
              i == 0 ? QList<int>{Slips} : QList<int>{});
    }
    EXPECT_FALSE(f->isVisible());
    auto again = open();
    EXPECT_EQ(again->PwdFailCount, 0);
}

TEST_F(ClearPartWindow, AFailedRunKeepsTheSlipsAndClearsTheLock) {
    failOn("DELETE", "sale");
    auto f = open();
    rec.answer(MsgYes);
    const qint64 sales = mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM sale")).toLongLong();
    start(*f, kAdminPassword, QStringLiteral("2009-04-01"), {Orders, Slips});
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM sale")).toLongLong(), sales);
    EXPECT_EQ(readSystemLock(mainDb()).reason, 0);
    EXPECT_TRUE(
        f->txtLog->toPlainText().contains(QStringLiteral("[자료삭제]: 0건의 [주문]자료가 삭제되었습니다.")));
    EXPECT_TRUE(f->txtLog->toPlainText().contains(QStringLiteral("[※오류]")));
    EXPECT_TRUE(archives().isEmpty());
    EXPECT_EQ(rec.lastText(), QStringLiteral("삭제가 완료되었습니다."));
}

TEST_F(ClearPartWindow, ARunLogsItsLinesAndProposesTheNextCutOff) {
    auto f = open();
    rec.answer(MsgYes);
    start(*f, kAdminPassword, QStringLiteral("2009-04-01"), {Slips, CashBook});
    const QString log = f->txtLog->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("[자료삭제]: 1건의 [매출]자료가 삭제되었습니다.")));
    EXPECT_TRUE(log.contains(QStringLiteral("[자료삭제]: 1건의 [경비]자료가 삭제되었습니다.")));
    EXPECT_EQ(archives().size(), 1);
    EXPECT_EQ(f->lblStartDate->text(), QStringLiteral("2009-04-01 (경비)"));
    EXPECT_EQ(f->hdDate->text(), QStringLiteral("2009-07-01"));
}

TEST_F(ClearPartWindow, TheArchivedLedgerOpensInItsPlaceOnceRegistered) {
    windowRegistry().unregister(QStringLiteral("FrmRPT_ledgerDel"));
    EXPECT_TRUE(open()->btnDelQry->isHidden());
    QPointer<QWidget> ledger;
    windowRegistry().registerWindow(QStringLiteral("FrmRPT_ledgerDel"), [&ledger] {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("FrmRPT_ledgerDel"));
        ledger = w;
        return w;
    });
    auto f = open();
    ASSERT_FALSE(f->btnDelQry->isHidden());
    QTest::mouseClick(f->btnDelQry, Qt::LeftButton);
    ASSERT_TRUE(ledger);
    EXPECT_TRUE(ledger->isVisible());
    EXPECT_FALSE(f->isVisible());
    windowRegistry().unregister(QStringLiteral("FrmRPT_ledgerDel"));
    delete ledger;
}

}  // namespace
