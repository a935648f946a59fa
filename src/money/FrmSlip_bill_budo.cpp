/*
 * Marks receivable notes as dishonoured on a given date, or takes that back. The base window gets
 * its columns, the row condition of each view and the step for one row from here; the steps pass
 * the row's note number to the store.
 */
#include "money/FrmSlip_bill_budo.h"

#include <QHBoxLayout>
#include <QLabel>

#include "controls/DateControls.h"

FrmSlip_bill_budo::FrmSlip_bill_budo(QWidget* parent)
    : NoteProcessWindow(
          FormSpec{QStringLiteral("FrmSlip_bill_budo"), QStringLiteral("받을어음 부도처리"), {}, {}},
          QStringLiteral("부도처리 된 자료 보기"), QStringLiteral("부도 처리"), QStringLiteral("부도 취소"),
          parent) {
    hdField[0] = frame().named(new HCDate(pnlTop2), QStringLiteral("hdField_0"));
    hdField[0]->ToDay();
    fieldStrip()->addWidget(new QLabel(QStringLiteral("부도일자:"), pnlTop2));
    fieldStrip()->addWidget(hdField[0]);
    setColumns({{"만기일자", 10, "b.expiredate"},
                {"어음번호", 14, "b.code"},
                {"액면가", 12, "b.amount", true},
                {"거래처명", 16, "c.compalias"},
                {"지급은행", 12, "b.bkname"},
                {"발행인", 12, "b.publisher"},
                {"배서인", 10, "b.backsign"},
                {"비고", 20, "b.bigo"}},
               3, 2);
    // Called here and not in the base constructor, where virtual calls would not yet reach this
    // class's overrides.
    finishSetUp();
}

// The views never overlap: outtype 4 is processed, 0 and 2 can be processed, and a note with 1 or
// 3 appears in neither.
QString FrmSlip_bill_budo::stateCondition(bool processed) const {
    return processed ? QStringLiteral("b.outtype = 4") : QStringLiteral("b.outtype IN (0, 2)");
}

NoteResult FrmSlip_bill_budo::processRow(int row) {
    return store().dishonour(noteCode(row), hdField[0]->text());
}

NoteResult FrmSlip_bill_budo::undoRow(int row) { return store().undoDishonour(noteCode(row)); }
