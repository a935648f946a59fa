/*
 * Guards a clearing before any row goes: it finds the oldest date among the chosen targets,
 * proposes a cut-off from it and runs the checks in a fixed order. Target numbers lead through
 * sourcesOf to rows of kSources, from which findStartDate builds one query. checkRequest stops at
 * the first failed check, so a later one can rely on what the earlier ones settled. The system
 * lock comes last, which means no refusal has a lock to undo.
 */
#include "tools/clearing/ClearPartChecks.h"

#include <QStringList>

#include "common/AppState.h"
#include "common/messages.h"
#include "db/ConnectedPcs.h"
#include "db/Connection.h"
#include "db/MainDb.h"
#include "db/SqlExec.h"
#include "db/SystemLock.h"
#include "tools/clearing/ClearAll.h"
#include "tools/repair/RepairRun.h"

namespace clearpart {

namespace {

// One dated table that can hold the oldest row. byCustomer marks the tables findStartDate may
// filter by ccode; the others count in full even when a customer is given.
struct Source {
    int number;
    const char* table;
    const char* column;
    bool byCustomer;
    const char* word;
};

// The numbers must run from 1 without gaps and in this order, because findStartDate reads source n
// at index n - 1.
constexpr Source kSources[] = {
    {1, "receive", "dealdate", true, "입금"},
    {2, "payment", "dealdate", true, "출금"},
    {3, "buy", "dealdate", true, "매입"},
    {4, "sale", "dealdate", true, "매출"},
    {5, "invn_edit", "dealdate", false, "재고조정"},
    {6, "invn_move", "dealdate", false, "재고이동"},
    {7, "makelist_m", "dealdate", false, "생산"},
    {8, "ordbook_m", "orddate", true, "주문"},
    {9, "estimate_m", "estidate", true, "견적서"},
    {10, "aslist", "dealdate", true, "AS"},
    {11, "cashbook", "sdate", false, "경비"},
};

// Tables and date columns behind these numbers match those deletionsOf in ClearPartRun.cpp deletes
// from, so a table added there needs a source here too. Source 10 belongs to no target and counts
// only when nothing is selected. An unknown target gives an empty list.
QList<int> sourcesOf(int target) {
    switch (target) {
        case Orders:
            return {8};
        case Estimates:
            return {9};
        case Slips:
            return {1, 2, 3, 4, 5, 6, 7};
        case CashBook:
            return {11};
        default:
            return {};
    }
}

const QString kDate = QStringLiteral("yyyy-MM-dd");

// Needs two-digit months and days and a real calendar day: "2024-02-29" passes, "2024-2-9" and
// "2023-02-29" do not.
bool isDate(const QString& text) { return QDate::fromString(text, kDate).isValid(); }

}  // namespace

QList<int> targetsInOrder() { return {Orders, Estimates, Slips, CashBook}; }

QString targetCaption(int target) {
    switch (target) {
        case Orders:
            return QStringLiteral("주문(수주, 발주)");
        case Estimates:
            return QStringLiteral("견적서");
        case Slips:
            return QStringLiteral("전표(매입(출),입(출)금,이동전표등)");
        case CashBook:
            return QStringLiteral("경비");
        default:
            return QString();
    }
}

QString sourceWord(int source) {
    for (const Source& s : kSources)
        if (s.number == source) return QString::fromUtf8(s.word);
    return QStringLiteral("??");
}

StartDate findStartDate(Connection& db, const QString& custCode, const QList<int>& selected,
                        const QDate& today) {
    QList<int> numbers;
    if (selected.isEmpty()) {
        for (const Source& s : kSources) numbers << s.number;
    } else {
        // Walking the fixed target order instead of the selection drops duplicates and unknown
        // numbers.
        for (int t : targetsInOrder())
            if (selected.contains(t)) numbers << sourcesOf(t);
    }
    QStringList parts;
    QVariantList params;
    for (int n : numbers) {
        const Source& s = kSources[n - 1];
        QString part = QStringLiteral(" SELECT %1, MIN(%2) FROM %3")
                           .arg(n)
                           .arg(QLatin1String(s.column), QLatin1String(s.table));
        // Parameters are appended in the same loop as the parts, so each placeholder meets its own
        // value.
        if (s.byCustomer && !custCode.isEmpty()) {
            part += QStringLiteral(" WHERE ccode = ?");
            params << custCode;
        }
        parts << part;
    }
    StartDate out;
    if (!parts.isEmpty()) {
        Recordset rs;
        if (openRecordsetOn(db, rs, parts.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 2"),
                            params)) {
            // MIN over an empty table still yields a row, with NULL, and NULLs and empty texts
            // sort before real dates. The first row with text is therefore the oldest; with NULL,
            // "" and "2023-04-02" the third is taken.
            for (int r = 0; r < rs.rowCount(); ++r) {
                const QString d = rs.text(r, 1);
                if (rs.value(r, 1).isNull() || d.isEmpty()) continue;
                out.date = d;
                out.word = sourceWord(int(rs.toInt(r, 0)));
                break;
            }
        }
    }
    // No date found, or a failed query, leaves today with an empty word. Text that was found but
    // is not a date stays as it is and only clears valid.
    if (out.date.isEmpty()) out.date = today.toString(kDate);
    out.valid = isDate(out.date);
    return out;
}

QString proposedCutOff(const StartDate& start, const QDate& today) {
    if (!start.valid) return QDate(today.year(), 1, 1).toString(kDate);
    const QDate d = QDate::fromString(start.date, kDate);
    // Going to the first of the month before adding keeps the day from being clipped in a short
    // month: 2023-11-30 becomes 2023-11-01, then 2024-02-01. Rows dated on the cut-off itself
    // stay, as the deletes use "<".
    return QDate(d.year(), d.month(), 1).addMonths(3).toString(kDate);
}

ConnectedPcCounter databasePcCounter() {
    // The path is read when the counter is called, not when it is made.
    return [](QString& names) { return getConnectedDBUsersNum(mainDb().path(), names); };
}

// A bare return of res means Refused, the default outcome; only the cases a caller must tell apart
// set another one.
CheckResult checkRequest(Connection& db, const Request& req, const ConnectedPcCounter& connectedPcs) {
    CheckResult res;
    if (req.userCode != QLatin1String("00")) {
        msgInfo(clearingAdminOnlyText());
        return res;
    }
    if (!isAdminPassword(db, req.password)) {
        msgInfo(QStringLiteral("관리자암호가 일치하지 않습니다."));
        res.outcome = Outcome::WrongPassword;
        return res;
    }
    if (!isDate(req.cutOff)) {
        msgInfo(QStringLiteral("기준일자의 입력형식이 잘못되었습니다."));
        return res;
    }
    const QDate cut = QDate::fromString(req.cutOff, kDate);
    // Today itself is allowed as the cut-off.
    if (cut > req.today) {
        msgInfo(QStringLiteral("기준일자가 오늘보다 큽니다."));
        return res;
    }
    if (req.selected.isEmpty()) {
        msgInfo(QStringLiteral("삭제할 대상을 선택하세요."));
        res.outcome = Outcome::NothingChosen;
        return res;
    }
    res.start = findStartDate(db, req.custCode, req.selected, req.today);
    // Set before the date is judged, so the caller can show the start found even when a later
    // check refuses.
    res.startRead = true;
    if (!res.start.valid) {
        msgInfo(QStringLiteral("시작일자의 날짜형식이 잘못되었습니다. 확인바랍니다."));
        msgInfo(QStringLiteral(
            "시작일을 알수 없습니다.\r\n\r\n입력된 전표자료가 한건도 없는 경우일 수도 있습니다."));
        return res;
    }
    const QDate start = QDate::fromString(res.start.date, kDate);
    // A selection without rows starts today, so an earlier cut-off ends here.
    if (start > cut) {
        msgInfo(QStringLiteral("기준일자가 시작일자 보다 더 작습니다."));
        return res;
    }
    // The limit holds once the cash book is among the targets, but start is the oldest row of the
    // whole selection. From 2024-01-01 a cut-off of 2024-04-10 is 100 days away and passes,
    // 2024-04-11 is refused. A cut-off proposed from the same start is at most 92 days off.
    if (req.selected.contains(CashBook) && start.daysTo(cut) > 100) {
        msgInfo(
            QStringLiteral("시작일자에서 최대 3개월까지만 삭제가 가능합니다.\r\n"
                           "(자료의 안정성과 처리지연시간 때문입니다.)"));
        return res;
    }
    const QDate repaired = repair::lastRepairAllDate();
    // The repair must date from today; an invalid date counts as never done. Either answer ends
    // this request, so after a repair the caller has to start the checks again.
    if (!repaired.isValid() || repaired.toString(kDate) < req.today.toString(kDate)) {
        const int a = msgAsk(QStringLiteral("자료 삭제전에 [데이터 점검/복구]를 반드시 하셔야 합니다.\r\n\r\n"
                                            "지금 하시겠습니까?"),
                             QString(), true);
        res.outcome = a == MsgYes ? Outcome::RepairWanted : Outcome::Refused;
        return res;
    }
    const QString question =
        req.cutOff + QStringLiteral(
                         " 이전 자료를 정말로 삭제할까요?\r\n\r\n삭제전 반드시 백업하세요.\r\n\r\n\r\n"
                         "※ 경  고\r\n\r\n자료정리도중 많은 데이터 처리로 인하여 프로그램이\r\n\r\n"
                         "[응답없음] 상태가 될수 있습니다. 이때 강제종료를 하시면\r\n\r\n"
                         "미수금, 재고등의 자료가 틀려질수 있으니 기다리시기 바랍니다.");
    if (msgAsk(question) != MsgYes) return res;
    QString names;
    // Without a counter this PC is taken to be alone. A negative count means the number could not
    // be read and stops the run, since other users can't be ruled out.
    const int pcs = connectedPcs ? connectedPcs(names) : 1;
    if (pcs < 0) {
        msgWarn(QStringLiteral("동시 접속자 수를 구할 수 없어 자료정리를 할 수 없습니다."));
        return res;
    }
    if (pcs >= 2) {
        const QString line = QStringLiteral("----------------------------");
        QString text = QStringLiteral(
                           "다른 접속자가 있기 때문에 자료정리를 진행할 수 없습니다.\r\n"
                           "다른 유저의 접속을 끊고 이 컴퓨터 혼자서 접속하셔야 합니다.\r\n\r\n") +
                       line + QStringLiteral("\r\n  현재 접속자 목록(컴퓨터명)\r\n") + line +
                       QStringLiteral("\r\n") + names;
        if (!names.endsWith(QLatin1String("\r\n")) && !names.isEmpty()) text += QStringLiteral("\r\n");
        msgWarn(text + line);
        return res;
    }
    // a clearing or upgrade of another run still working keeps its lock: its box has been shown
    const LockTaking lock = takeSystemLock(db, LockOldSlipClearing);
    if (lock == LockTaking::Refused) return res;
    if (lock != LockTaking::Taken) {
        msgWarn(QStringLiteral("시스템을 차단할 수 없어 자료정리를 할 수 없습니다."));
        return res;
    }
    // From here the caller holds the lock; runClearing releases it through a guard's destructor,
    // whichever way it leaves.
    res.outcome = Outcome::Passed;
    return res;
}

}  // namespace clearpart
