/*
 * Books received notes as cashed at maturity and undoes it, one grid row at a time, on top of
 * NoteProcessWindow. Either checkAfterQuestion or prepareUndo first stores the cash-book choice in
 * m_choice, and processRow or undoRow then passes it to the store with the note's code. No date is
 * entered here, so the store gets none from this window.
 */
#include "money/FrmSlip_bill_due.h"

#include <QFrame>
#include <QHBoxLayout>

#include "common/messages.h"
#include "money/NoteCashFields.h"
#include "money/NoteRecord.h"

FrmSlip_bill_due::FrmSlip_bill_due(QWidget* parent)
    : NoteProcessWindow(
          FormSpec{QStringLiteral("FrmSlip_bill_due"), QStringLiteral("받을어음 만기처리"), {}, {}},
          QStringLiteral("만기처리 된 자료 보기"), QStringLiteral("만기입금 처리"),
          QStringLiteral("만기입금 취소"), parent) {
    Frame1 = frame().named(new QFrame(pnlTop2), QStringLiteral("Frame1"));
    auto* row = new QHBoxLayout(Frame1);
    row->setContentsMargins(8, 0, 0, 0);
    cash = new NoteCashFields(this, QStringLiteral("어음만기"));
    // The tick and the lists both sit in Frame1, so viewChanged hides all the entry fields by
    // hiding this one frame.
    cash->addTick(row);
    cash->addLists(row);
    fieldStrip()->addWidget(Frame1);
    cash->load();
    setColumns({{"만기일자", 10, "b.expiredate"},
                {"거래일자", 10, "b.dealdate"},
                {"발행일자", 10, "b.issuedate"},
                {"어음번호", 14, "b.code"},
                {"액면가", 12, "b.amount", true},
                {"거래처명", 16, "c.compalias"},
                {"지급은행", 12, "b.bkname"},
                {"발행인", 12, "b.publisher"},
                {"배서인", 10, "b.backsign"},
                {"비고", 20, "b.bigo"}},
               5, 3);
    finishSetUp();
}

QString FrmSlip_bill_due::stateCondition(bool processed) const {
    return processed ? QStringLiteral("b.outtype = 1") : QStringLiteral("b.outtype = 0");
}

bool FrmSlip_bill_due::checkAfterQuestion() {
    if (cash->missing()) {
        msgInfo(QStringLiteral("만기입금 처리할 계정과목 또는 계좌가 입력되지 않았습니다."));
        return false;
    }
    m_choice = cash->choice();
    return true;
}

bool FrmSlip_bill_due::prepareUndo(const QList<int>& rows) {
    m_choice = cash->choice();
    if (!m_choice.on) return true;
    QStringList codes;
    for (int r : rows) codes << noteCode(r);
    // m_deleteAll takes the codes chosen in this question; undoRow later looks each note up in it
    // to tell the store how to treat its cash-book lines.
    return askUnlinkedCashRows(store(), codes, m_choice.account, m_deleteAll);
}

NoteResult FrmSlip_bill_due::processRow(int row) { return store().mature(noteCode(row), m_choice); }

NoteResult FrmSlip_bill_due::undoRow(int row) {
    const QString code = noteCode(row);
    return store().undo(code, BillMatured, m_choice, m_deleteAll.contains(code));
}

void FrmSlip_bill_due::viewChanged(bool processed) { Frame1->setVisible(!processed); }
