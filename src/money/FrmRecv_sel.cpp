/*
 * Lists the receipts or payments of the login office, lets the user pick one and deletes the
 * active one. FindRecords sets the side and the set-off mode, which stay in force for later
 * queries by button, F5 or customer box; it fills the filter widgets and calls Refresh_Sheet,
 * which reads them back. The hidden Code column ties a grid line to its stored row, and both
 * choose and RecDelete depend on it. Result stays -1 until a row is chosen.
 */
#include "money/FrmRecv_sel.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/AppState.h"
#include "common/CodeLists.h"
#include "common/messages.h"
#include "controls/FieldRows.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "money/ReceiptList.h"
#include "money/ReceiptStore.h"
#include "services/ServiceSql.h"

namespace {
// Grid columns count from 1, so the header and width of column c are at c - 1. SubCode (13) has to
// stay last: it sets the number of columns and ends the header loop, and both arrays need one
// entry per column in this order.
enum Col {
    Date = 1,
    CustCode,
    CustName,
    Amount,
    Dc,
    Kind,
    KindText,
    Info,
    Memo,
    UsePoint,
    SavePoint,
    Code,
    SubCode
};
}

FrmRecv_sel::FrmRecv_sel(QWidget* parent)
    : FormDialog(
          FormSpec{QStringLiteral("FrmRecv_sel"), QStringLiteral("입,출금 검색"), QString(), QString()},
          parent) {
    hmDate = frame().named(new HCTerm(this), QStringLiteral("hmDate"));
    fbCust = frame().named(new ucFindBox(this), QStringLiteral("fbCust"));
    fbCust->setFindType(0);
    auto button = [this](const QString& name, const QString& caption) {
        auto* b = frame().named(new QPushButton(caption, this), name);
        b->setAutoDefault(false);
        return b;
    };
    btnQuery = button(QStringLiteral("btnQuery"), QStringLiteral("조회 F5"));
    btnRecDel = button(QStringLiteral("btnRecDel"), QStringLiteral("삭제 F4"));
    btnClose = button(QStringLiteral("btnClose"), QStringLiteral("닫기 &C"));
    spList = frame().named(new SpreadGrid(this), QStringLiteral("spList"));
    setLayout(vbox(
        {hbox({new QLabel(QStringLiteral("기간:"), this), hmDate, new QLabel(QStringLiteral("거래처:"), this),
               fbCust, stretch, btnQuery, btnRecDel, btnClose}),
         spList}));
    resize(900, 480);
    spList->setMaxCols(SubCode);
    commonSpreadDesign(*spList, true, true, true, true, true);
    const char* heads[] = {"일자",     "거래처코드", "거래처명", "금액",   "할인", "결제코드",  "결제방법",
                           "결제정보", "비고",       "사용PT",   "적립PT", "CODE", "어음번호등"};
    const double widths[] = {10, 8, 18, 11, 9, 5, 7, 12, 18, 7, 7, 6, 12};
    for (int c = Date; c <= SubCode; ++c) {
        spList->setHeaderText(c, 0, QString::fromUtf8(heads[c - 1]));
        spList->setColWidth(c, widths[c - 1]);
    }
    // Kind is kept as a number next to its readable KindText, and Code is the key read back for
    // choosing and deleting; neither is meant for the user's eyes.
    spList->setColHidden(Kind, true);
    spList->setColHidden(Code, true);
    for (int c : {int(Amount), int(Dc)})
        setNumberCell(*spList, c, appState().options.amountDecimals(), true, -1, true);
    // Points are shown without decimals, unlike the amounts, which follow the decimals option.
    for (int c : {int(UsePoint), int(SavePoint)}) setNumberCell(*spList, c, 0, true);
    hmDate->setText1(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    hmDate->setText2(hmDate->Text1());

    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btnQuery, &QPushButton::clicked, this, [this] { query(); });
    connect(btnRecDel, &QPushButton::clicked, this, [this] { RecDelete(); });
    connect(fbCust, &ucFindBox::afterFind, this, [this](bool succ) {
        if (succ) query();
    });
    connectRowChoice(this, *spList, [this] { choose(); });
    frame().addKey(QKeySequence(Qt::Key_F3), [this] { fbCust->txtName()->setFocus(); });
    frame().addKey(QKeySequence(Qt::Key_F4), [this] { RecDelete(); });
    frame().addKey(QKeySequence(Qt::Key_F5), [this] { query(); });
}

int FrmRecv_sel::FindRecords(int eBMode, const QString& sFromDate, const QString& sToDate,
                             const QString& sCCode, const QString& CName, bool bOffSetOnly) {
    // Anything but 0 counts as the receipt side, so 2 becomes 1. The later filter, window title
    // and deletion therefore deal with two values only.
    m_side = eBMode == 0 ? 0 : 1;
    m_offset = bOffSetOnly;
    setWindowTitle(m_offset ? QStringLiteral("상계처리 검색")
                            : (m_side == 0 ? QStringLiteral("출금 검색") : QStringLiteral("입금 검색")));
    hmDate->setText1(sFromDate);
    hmDate->setText2(sToDate);
    fbCust->setFilterVal(QString::number(m_side));
    // The name is for display; Refresh_Sheet filters by the code alone, so the two must belong to
    // the same customer.
    fbCust->setText(CName);
    fbCust->setCode(sCCode);
    return Refresh_Sheet();
}

// Replaces the grid content with the rows matching the widgets and answers their number. On a
// DbError the message is shown, rows stays empty, and the old lines disappear rather than remain
// under a filter they do not match.
int FrmRecv_sel::Refresh_Sheet() {
    ReceiptFilter f;
    f.side = m_side;
    f.office = appState().loginOffice;
    f.fromDate = hmDate->Text1();
    f.toDate = hmDate->Text2();
    f.ccode = fbCust->code();
    f.offsetOnly = m_offset;
    QList<ReceiptListRow> rows;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        rows = ReceiptList(mainDb()).query(f);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    spList->setRedraw(false);
    spList->setMaxRows(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const ReceiptRecord& r = rows[i].row;
        const int row = i + 1;
        spList->setText(Date, row, r.dealdate);
        spList->setText(CustCode, row, r.ccode);
        // The customer's name comes from the list row, beside the receipt record, which holds just
        // the customer code.
        spList->setText(CustName, row, rows[i].compname);
        spList->setValue(Amount, row, r.amount);
        spList->setValue(Dc, row, r.dc);
        spList->setText(Kind, row, QString::number(r.type));
        spList->setText(KindText, row, payKindText(r.type));
        spList->setText(Info, row, r.submemo);
        spList->setText(Memo, row, r.bigo);
        spList->setValue(UsePoint, row, r.usepoint);
        spList->setValue(SavePoint, row, r.savepoint);
        spList->setText(Code, row, QString::number(r.code));
        spList->setText(SubCode, row, r.subcode);
    }
    spList->setRedraw(true);
    QApplication::restoreOverrideCursor();
    // Row 1 becomes active, so F4 or a choice has a target right away. The notice is held back
    // while the window is not yet shown; FindRecords' caller has the count.
    if (!rows.isEmpty())
        spList->setActiveCell(1, 1);
    else if (isVisible())
        showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
    return int(rows.size());
}

// For searches started by the user: the focus moves to the list when there is something in it,
// otherwise it stays on the filter so that can be changed.
void FrmRecv_sel::query() {
    if (Refresh_Sheet() > 0) spList->setFocus();
}

void FrmRecv_sel::choose() {
    if (spList->activeRow() <= 0 || spList->maxRows() == 0) {
        msgInfo(QStringLiteral("리스트에서 자료를 선택하세요."));
        return;
    }
    // The key is taken from the hidden column and stored before close, so it is there when the
    // opener asks for Result.
    m_result = qint64(svc::textValue(spList->getText(Code, spList->activeRow())));
    close();
}

bool FrmRecv_sel::RecDelete() {
    const int row = spList->maxRows() > 0 ? spList->activeRow() : 0;
    // Code 0 stands for no usable selection: an empty grid, no active row, or a code cell with no
    // number in it. One test below then covers all three.
    const qint64 code = row > 0 ? qint64(svc::textValue(spList->getText(Code, row))) : 0;
    if (code == 0) {
        msgInfo(QStringLiteral("먼저 그리드에서 삭제할 자료를 선택하세요."));
        return false;
    }
    // Checked before the confirmation, so the user is not asked to confirm a deletion that the
    // closed month would refuse anyway.
    if (isClosedMonth(spList->getText(Date, row), appState().closingMonth)) {
        msgInfo(closedMonthText());
        return false;
    }
    if (msgAsk(QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?"), QStringLiteral("전표 삭제"),
               true) != MsgYes)
        return false;
    // the amounts, customer and note come from the stored rows, read inside the deletion
    ReceiptStore store(mainDb());
    // The side matters for a single receipt or payment; a set-off pair is found from the code of
    // the listed row alone.
    const bool deleted = m_offset ? store.removeOffsetPair(code) : store.remove(m_side, code);
    if (deleted) {
        // Just this line leaves the grid, without a new query, so the other rows remain as last
        // loaded. After a failed deletion the line stays.
        int r = row;
        deleteSpreadRow(*spList, r, true, true);
    }
    // The message boxes took the focus; giving it back to the list lets the user go on with the
    // arrow keys, whether or not the row was deleted.
    spList->setFocus();
    return deleted;
}

void FrmRecv_sel::changeEvent(QEvent* e) {
    FormDialog::changeEvent(e);
    // Covers the first showing as well: FindRecords may have filled the list before the window
    // became active.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && spList->maxRows() > 0)
        spList->setFocus();
}
