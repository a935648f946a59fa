// The slip window's commands on stored lines: the date change of the ticked lines, the
// look-up by statement number, the VAT kind change with the recomputation of ticked lines,
// the storehouse move of the current line, and the product entry box.
#include <QComboBox>
#include <QDate>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "common/AppState.h"
#include "common/Val.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "controls/ProgressDialog.h"
#include "controls/ucFindBox.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "services/ServiceSql.h"
#include "slips/FrmSlip_sale.h"
#include "slips/GridHold.h"
#include "slips/edit/SlipEditChain.h"
#include "slips/edit/SlipLineCommands.h"

using namespace slipcol;

namespace {
// A ticked check cell reads as the text "1"; an empty or cleared cell counts as not ticked.
bool ticked(const SpreadGrid& g, int row) { return g.getText(Choose, row) == QLatin1String("1"); }
// Turns "2024-05" into "202405", the form in which months are compared with closingMonth. With
// fixed-width digits the order as text is the order in time.
QString monthKey(const QString& month) { return QString(month).remove(QLatin1Char('-')); }
}  // namespace

// Moves all ticked lines to one new date. The month shown and every ticked line are checked before
// the date is asked for, so a refusal leaves all lines untouched; only then are the lines changed
// one by one.
void FrmSlip_sale::editDates() {
    if (m_lChosenCnt <= 0) {
        msgInfo(QStringLiteral("먼저, 변경할 자료들의 선택칼럼에 체크하세요.\r\n\r\n※일자칸에서 직접입력하여 "
                               "수정할 수도 있습니다."),
                QStringLiteral("일자 일괄변경"));
        return;
    }
    // This tests the month the lines come from; the month they go to is tested once the date is
    // known. The closing month itself counts as closed: with "202405" closed, May is refused and
    // June passes.
    if (monthKey(btnDate->text()) <= appState().closingMonth) {
        msgInfo(slipmsg::closedMonth());
        return;
    }
    const int last = spList->maxRows();
    // The last grid row is the entry row and holds no stored line, so the loops over lines stop
    // before it.
    for (int r = 1; r < last; ++r) {
        if (!ticked(*spList, r)) continue;
        // A single ticked line that already has a statement number stops the whole command, as
        // does one with a tax invoice number below.
        if (!spList->getText(DealNo, r).trimmed().isEmpty()) {
            msgInfo(
                QStringLiteral("선택된 전표자료는 명세표가 발행이 되어 일자를 수정할 수 "
                               "없습니다.\r\n\r\n먼저 명세표 발행화면에서 "
                               "발행내역자료 중 해당 자료를 찾아 삭제하세요."));
            spList->setFocus();
            return;
        }
        const QString tax = spList->getText(TaxNo, r);
        if (!tax.isEmpty()) {
            msgInfo(QStringLiteral("선택된 전표자료는 계산서가 발행이 되어 일자를 수정할 수 "
                                   "없습니다.\r\n\r\n먼저 계산서 발행화면에서 "
                                   "발행내역자료 중 해당 자료를 찾아 삭제하세요."),
                    QStringLiteral("계산서번호:") + tax);
            spList->setFocus();
            return;
        }
    }
    const QString prompt = QStringLiteral(
        "[일자 일괄변경]\r\n\r\n변경할 날짜를 입력하세요.\r\n선택된 모든 라인이 일괄적으로 한꺼번에 "
        "변경됩니다.\r\n\r\n"
        "※일자셀(칸)에 직접입력하여 수정도 가능합니다.\r\n\r\n주의) 일자변경 후 자동으로 되돌리는 기능은 "
        "없습니다.");
    QString answer = GetRowDealDate(-2);
    QDate date;
    // Repeats until the date is valid or the user gives up. The rejected text stays in the box for
    // correction; Cancel or a blank answer ends the command without a change.
    for (;;) {
        bool ok = false;
        answer = QInputDialog::getText(this, QStringLiteral("Zorim 판매관리"),
                                       QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                                       QLineEdit::Normal, answer, &ok);
        if (!ok || answer.trimmed().isEmpty()) return;
        // Takes "2024-05-07" or "20240507". A day that doesn't exist, such as "2024-02-30", is
        // invalid in both forms and leads to the message.
        date = QDate::fromString(answer.trimmed(), QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid()) date = QDate::fromString(answer.trimmed(), QStringLiteral("yyyyMMdd"));
        if (date.isValid()) break;
        msgInfo(answer + QStringLiteral(": 날짜 형식이 잘못되었거나, 존재하지 않는 날짜입니다."));
    }
    const QString newDate = date.toString(QStringLiteral("yyyy-MM-dd"));
    if (date.toString(QStringLiteral("yyyyMM")) <= appState().closingMonth) {
        msgInfo(slipmsg::closedMonth());
        return;
    }
    FrmProgress progress(this);
    progress.SetFormMode(QStringLiteral("거래일자 ") + newDate + QStringLiteral("로 변경중..."),
                         m_lChosenCnt);
    for (int r = 1; r < spList->maxRows(); ++r) {
        if (!ticked(*spList, r)) continue;
        const LineDateChange c =
            changeLineDate(mainDb(), m_iBusiMode, GetRowSlipCode(r), newDate, appState().loginUserCode);
        if (!c.ok) {
            // No code for the day, or a failed statement: the lines after this one keep their date.
            msgInfo(c.why.isEmpty() ? QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다.")
                                    : c.why);
            break;
        }
        // The date change gives the line a new code, so the row has to take it: GetRowSlipCode
        // reads the line's identity from the grid.
        spList->setText(SaleNo, r, c.newCode);
        progress.ProgInc();
    }
    progress.close();
    showFloatMsg(QStringLiteral("거래일자 변경을 완료하였습니다."), 500);
    refreshList();
}

// Jumps to the customer and month of a statement number. An unknown number asks again with the
// text kept, while a database error ends the command.
void FrmSlip_sale::findDealNo() {
    const QString prompt =
        QStringLiteral("검색할 거래번호를 입력하세요.\r\n\r\n입력예: 050820-00-0010 또는 050820000010");
    QString answer;
    for (;;) {
        bool ok = false;
        answer = QInputDialog::getText(this, QStringLiteral("Zorim 판매관리"), prompt, QLineEdit::Normal,
                                       answer, &ok);
        if (!ok || answer.isEmpty()) return;
        // Both ways of typing lead to the same key: "050820-00-0010" becomes "050820000010".
        const QString no = QString(answer).remove(QLatin1Char('-'));
        std::optional<DealNoHit> hit;
        try {
            // The leading :: is needed because the method has the same name and would otherwise
            // hide the free function.
            hit = ::findDealNo(mainDb(), m_iBusiMode, no);
        } catch (const DbError& e) {
            showErrorInfo(e.sql(), e);
            return;
        }
        if (!hit) {
            msgInfo(QStringLiteral("『") + answer + QStringLiteral("』은 존재하지 않는 거래번호 입니다."));
            continue;
        }
        // Keeps the year and month of the date, "2005-08" out of "2005-08-20", which is the form
        // btnDate carries.
        btnDate->setText(hit->dealDate.left(7));
        fbCust->setText(hit->customerName);
        fbCust->setCode(hit->customerCode);
        // The filter is set only around onCustFound, so it applies to this one load and later ones
        // show the customer's lines unrestricted.
        m_sDealNoFilter = no;
        onCustFound(true);
        m_sDealNoFilter.clear();
        return;
    }
}

// Stores the chosen VAT kind with the customer, then offers to recompute the ticked lines. The
// customer's change stands even if the user declines the recomputation or an invoiced line
// prevents it.
void FrmSlip_sale::onVatTypeClicked() {
    // The "SKIP" tag marks changes of the combo that must not be written back; without the test,
    // setting the combo from code would update the customer.
    if (cmbVatType->property("tag").toString() == QLatin1String("SKIP") || !isVisible() ||
        fbCust->code().isEmpty())
        return;
    try {
        // The combo index itself is stored as taxmode, so the order of the combo's items must
        // agree with the stored codes.
        svc::write(mainDb(), QStringLiteral("UPDATE customer SET taxmode = ? WHERE code = ?"),
                   {cmbVatType->currentIndex(), fbCust->code()});
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
        return;
    }
    if (m_lChosenCnt <= 0) return;
    if (msgAsk(QStringLiteral("선택된 자료들의 부가세를 [") + cmbVatType->currentText() +
                   QStringLiteral("]으로 다시 계산하시겠습니까?"),
               QString(), false) != MsgYes)
        return;
    const int last = spList->maxRows();
    // All ticked lines are checked before the first is recomputed, so an invoiced line can't leave
    // the selection half done. The cursor goes to the line that blocks.
    for (int r = 1; r < last; ++r)
        if (ticked(*spList, r) && !spList->getText(TaxNo, r).isEmpty()) {
            msgInfo(
                QStringLiteral("(세금)계산서가 발행된 자료는 재계산이 불가합니다. (계산서 삭제후 처리가능)"));
            spList->setActiveCell(m_shape.firstStop, r);
            spList->setFocus();
            return;
        }
    {
        // The inner block limits the hold to the recomputation; it ends before the totals are
        // refreshed. A line whose price couldn't be restored keeps its tick and so remains visible
        // as not done.
        GridHold hold(*spList);
        for (int r = 1; r < last; ++r)
            if (ticked(*spList, r) && m_chain->restorePrice(r)) spList->setCheck(Choose, r, false);
    }
    RefreshSlipSum(GetRowDealDate(-2), false);
    msgInfo(QStringLiteral("재계산이 완료되었습니다."));
    spList->setFocus();
}

void FrmSlip_sale::onStorehouseClicked() {
    if (!isVisible() || m_bSyncSHouse) return;
    const int row = spList->activeRow();
    // The entry row is left out, since it has no stored line to move.
    if (row < 1 || row >= spList->maxRows()) return;
    // Going through an integer gives plain digits, so that storehouse 3 compares as "3" with the
    // combo's text.
    const QString old = QString::number(qint64(spList->getNumber(SCode, row)));
    const QString now = hcmbSHouse->Text2();
    if (now == old) return;
    spList->selectRow(row, true);
    const bool yes =
        msgAsk(QStringLiteral("현재라인의 거래창고를 변경하시겠습니까?"), QString(), false) == MsgYes;
    spList->setActiveCell(spList->activeCol(), row);
    if (yes && ChangeLineWarehouse(GetRowSlipCode(row), row, old, now)) spList->setText(SCode, row, now);
}

// A move can fail in two ways, by a database exception or by a result that carries a reason; both
// return false with the grid unchanged. The cell takes the new code only after the stored line has
// moved.
bool FrmSlip_sale::ChangeLineWarehouse(const QString& saleCode, int row, const QString&,
                                       const QString& newCode) {
    LineMove moved;
    try {
        moved = moveLineStorehouse(mainDb(), m_iBusiMode, saleCode, int(val(newCode)));
    } catch (const DbError& e) {
        msgInfo(QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다.\r\n\r\n") + shownText(e));
        spList->setFocus();
        return false;
    }
    if (!moved) {
        msgInfo(moved.why.isEmpty() ? QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다.")
                                    : moved.why);
        spList->setFocus();
        return false;
    }
    spList->setText(SCode, row, newCode);
    ShowLineStock(row);
    msgInfo(QStringLiteral("창고를 변경하였습니다."));
    return true;
}

void FrmSlip_sale::prodInputGotFocus() {
    // Each new entry starts without the tag of the previous one, which would otherwise affect the
    // quantity step in prodInputAfterFind.
    m_prodInputTag.clear();
    if (fbProdInput->text() == QLatin1String("거래처를 먼저 입력하세요.")) fbProdInput->setText(QString());
}

// Adds the product found in the box to the slip: if the shown day already has a line with it, that
// line's quantity goes up, otherwise the product goes into the entry row. Both ways run through
// onEditMode, just like an edit made by hand.
void FrmSlip_sale::prodInputAfterFind(bool succ) {
    if (!succ) return;
    if (fbCust->text().isEmpty()) {
        msgInfo(QStringLiteral("거래처를 먼저 입력하세요."));
        return;
    }
    const QString code = fbProdInput->code();
    const int last = spList->maxRows();
    int match = 0;
    // Searches upwards and stops at the first earlier day. With days 03, 05, 05 and m_sDay "05",
    // rows 3 and 2 are compared and row 1 ends the search, so the lowest matching line wins.
    for (int r = last - 1; r >= 1; --r) {
        if (spList->getText(Day, r) < m_sDay) break;
        if (spList->getText(PCode, r) == code) {
            match = r;
            break;
        }
    }
    // Takes the blue colour off the line raised last time. The range test matters because the list
    // may have become shorter since then.
    if (m_lProdBoxRow > 0 && m_lProdBoxRow < last) spList->setForeColor(Qnt, m_lProdBoxRow, QColor(0, 0, 0));
    if (match > 0) {
        // Leaves up to five lines of context above the match; for row 3 the result would be -2, so
        // it is held at 1.
        spList->setTopRow(std::max(1, match - 5));
        // the box drives the edit itself: no editor opens on the cell
        GridHold hold(*spList);
        spList->setActiveCell(Qnt, match);
        spList->setForeColor(Qnt, match, QColor(0, 0, 255));
        m_lProdBoxRow = match;
        double step = 1;
        // A pack barcode counts as a whole pack: if the typed tag is a second or third barcode,
        // the step is the line's pack quantity. With a pack of 12, a quantity of 5 becomes 17
        // instead of 6.
        if (appState().options.useBoxBarcode() == 1 && !m_prodInputTag.isEmpty() &&
            mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM product_m WHERE bcode2 = ? OR bcode3 = ?"),
                            {m_prodInputTag, m_prodInputTag})
                    .toInt() > 0)
            step = spList->getNumber(PackQnt, match);
        // Mode 1 opens the edit and mode 0 closes it with the changed flag set. The value has to
        // be written between the two calls, so that the first sees the old quantity and the second
        // the new one.
        onEditMode(Qnt, match, 1, false);
        spList->setValue(Qnt, match, spList->getNumber(Qnt, match) + step);
        onEditMode(Qnt, match, 0, true);
    } else if (last > 0) {
        GridHold hold(*spList);
        spList->setActiveCell(PName, last);
        onEditMode(PName, last, 1, false);
        spList->setText(PName, last, code);
        // Set only while the edit is being closed, so that call can tell the box's product from a
        // name typed by hand; cleared right after, so later edits of the cell aren't taken for the
        // box's.
        m_prodBoxCode = code;
        onEditMode(PName, last, 0, true);
        m_prodBoxCode.clear();
    }
    // The focus returns to the box so that the next product can be entered or scanned at once.
    fbProdInput->txtName()->setFocus();
}
