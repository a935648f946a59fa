// The slip window's customer: the customer found or dropped, the customer panel, the memo
// mark and memo window, the change of the main person in charge.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "common/AppState.h"
#include "common/messages.h"
#include "common/widgets/MdiChild.h"
#include "common/widgets/WindowPlace.h"
#include "controls/HCCombo.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "slips/CustomerPanel.h"
#include "slips/FrmSlip_sale.h"
#include "slips/SlipTotals.h"

using namespace slipcol;

// A found customer goes through onCustFound(true), which drops the former office link and looks up
// the new one, updates the memo mark, fills the customer panel and then lists the slip lines. The
// panel comes before the lines because the entry row takes its person in charge from it.
void FrmSlip_sale::fbCustAfterFind() { onCustFound(true); }

// Clears the link fields and the button together, so the transfer button is not left enabled with
// the link of the former customer. CopyChosenLines takes the target office and customer from these
// fields.
void FrmSlip_sale::disarmTransfer() {
    m_bOfficeTransfer = false;
    m_sLinkCustCode.clear();
    m_sLinkCustName.clear();
    m_iLinkOffice = 0;
    btnCopyData[1]->setEnabled(false);
}

// A failed find empties the grid completely, entry row included, and locks the product box with a
// hint. A successful one rebuilds all that depends on the customer.
void FrmSlip_sale::onCustFound(bool succ) {
    fbProdInput->setEnabled(succ);
    const int offices = appState().options.officeCount();
    if (!succ) {
        fbProdInput->setText(QStringLiteral("거래처를 먼저 입력하세요."));
        if (m_iBusiMode == 1 && offices > 1) disarmTransfer();
        spList->setMaxRows(0);
        txtMemo->clear();
        ClearStockLabel();
        return;
    }
    fbProdInput->setText(QString());
    const QString code = fbCust->code();
    // Link and memo share one try block: if the link lookup fails, the memo mark is skipped, but
    // the panel and the lines below are still loaded.
    try {
        if (offices > 1) {
            // Disarmed before the lookup, so a database error or a customer without a link leaves
            // the transfer off.
            disarmTransfer();
            const OfficeLink link = officeLink(mainDb(), appState().loginOffice, code);
            if (link.reverseMissing) {
                msgInfo(QStringLiteral(
                    "상대 사업장에 사업장-거래처연결 설정이 되어 있지 않아,\r\n사업장출고를 사용할 수 "
                    "없습니다."));
            } else if (link.office != 0) {
                m_iLinkOffice = link.office;
                m_sLinkCustCode = link.linkCustCode;
                m_sLinkCustName = link.linkCustName;
                m_bOfficeTransfer = true;
                btnCopyData[1]->setEnabled(true);
            }
        }
        // An open memo window is moved to the new customer and sets the mark from its own text;
        // otherwise the database is asked.
        if (m_memoWindow)
            ShowCustMemo(true);
        else
            SetMemoExist(customerHasMemo(mainDb(), code));
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
    }
    // Must run before LoadSlipLines, whose entry row copies the person from fbUser, and before the
    // stopped-customer test, which reads pnlInfo[4].
    DispCustInfo();
    LoadSlipLines(false, QString());
    if (m_set.houseAfterCust == 1) {
        // the default storehouse is code 1, whatever its place in the list
        hcmbSHouse->FindCODE(QStringLiteral("1"), true);
    } else if (m_set.houseAfterCust == 2) {
        const int house = latestStorehouse(mainDb(), m_iBusiMode, code);
        if (house > 0) hcmbSHouse->FindCODE(QString::number(house), true);
    }
    if (pnlInfo[4]->text() == QLatin1String("1")) {
        const QString name = fbCust->text();
        // An administrator may go on with a stopped customer when allowTStop is 1; for others the
        // name is cleared and the focus returns to the customer box.
        if (!(appState().isAdmin() && m_set.allowTStop == 1)) {
            msgInfo(name + QStringLiteral("는『거래중지』업체입니다."));
            fbCust->setText(QString());
            fbCust->txtName()->setFocus();
            return;
        }
        msgInfo(name + QStringLiteral("는『거래중지』업체지만\r\n환경설정에 의해 관리자는 처리가능합니다."));
        spList->setFocus();
    }
    if (!isVisible()) return;
    if (hcmbSHouse->focusPolicy() != Qt::NoFocus)
        hcmbSHouse->setFocus();
    else if (fraProduct->isVisible())
        fbProdInput->txtName()->setFocus();
    else
        spList->setFocus();
}

// Clears the fields first, so that an empty code, a failed read or an unknown customer leaves
// blanks, not the data of the former one.
void FrmSlip_sale::DispCustInfo() {
    for (QLabel* l : pnlInfo) l->clear();
    fbUser->setText(QString());
    txtInput2->setProperty("tag", QString());
    txtInput2->clear();
    txtInput5->clear();
    const QString code = fbCust->code();
    if (code.isEmpty()) return;
    CustomerPanel p;
    try {
        p = loadCustomerPanel(mainDb(), code);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("DispCustInfo"), QStringLiteral("Form FrmSlip_sale"));
        return;
    }
    if (!p.found) return;
    for (int i : {0, 1, 2, 8, 4, 5, 6, 7}) pnlInfo[i]->setText(p.field[i]);
    // The tag reads SKIP while the code itself changes the index, so that this can be told from a
    // choice of the user, and is emptied again afterwards.
    cmbVatType->setProperty("tag", QStringLiteral("SKIP"));
    // A kind outside the list falls back to the first entry: with three entries, 5 gives index 0.
    cmbVatType->setCurrentIndex(p.vatKind >= 0 && p.vatKind < cmbVatType->count() ? p.vatKind : 0);
    cmbVatType->setProperty("tag", QString());
    fbUser->FindName(p.charge);
    // The box shows the level's name, so its number is kept in the tag; saveContext reads it back
    // from there.
    txtInput2->setProperty("tag", QString::number(p.priceLevel));
    txtInput2->setText(p.priceLevelName);
    txtInput5->setText(QString::number(p.discountRate));
    ShowCustPoints();
}

void FrmSlip_sale::ShowCustPoints() {
    if (m_iBusiMode != 1 || !appState().options.usePoints()) return;
    double points = 0;
    try {
        points = customerPoints(mainDb(), fbCust->code());
    } catch (const DbError&) {
    }
    // After a failed read the points are still 0, and that is what is shown, without a message.
    m_totals.setCell(7, 2, points);
    showSums();
}

void FrmSlip_sale::onUserFound(bool succ) {
    const QString cust = fbCust->code();
    if (!succ || cust.isEmpty()) return;
    const QString ask = QStringLiteral("거래처【") + fbCust->text() +
                        QStringLiteral("】에 대한 주담당자를【") + fbUser->text() +
                        QStringLiteral("】로 변경하시겠습니까?");
    if (msgAsk(ask, QStringLiteral("담당자 변경"), true) != 6) return;
    // Stays 0 when the update fails, so the error is followed by the message that nothing was
    // changed.
    int changed = 0;
    try {
        changed = setMainCharge(mainDb(), cust, fbUser->code());
    } catch (const DbError& e) {
        showErrorInfo(e.sql(), e);
    }
    if (changed > 0) {
        showFloatMsg(QStringLiteral("담당자가 변경되었습니다."), 500);
        const int last = spList->maxRows();
        if (last > 0) {
            // Only the entry row takes the new person; lines already listed keep theirs.
            spList->setText(ChargeCode, last, fbUser->code());
            spList->setText(Charge, last, fbUser->text());
        }
    } else {
        msgInfo(QStringLiteral("수정된 내용이 없거나, 자료저장을 실패하였습니다."));
    }
    spList->setFocus();
}

void FrmSlip_sale::SetMemoExist(bool existMemo) {
    QPalette pal = btnMemo->palette();
    pal.setColor(QPalette::ButtonText, existMemo ? QColor(128, 128, 255) : QColor(0, 0, 0));
    btnMemo->setPalette(pal);
    btnMemo->setProperty("memoExists", existMemo);
}

// With reuse false a fresh memo window replaces the open one and gets the focus. With reuse true
// the open window is only given the current customer, so the focus stays put.
void FrmSlip_sale::ShowCustMemo(bool reuse) {
    if (!reuse) {
        if (m_memoWindow) m_memoWindow->close();
        QWidget* w = windowRegistry().create(QStringLiteral("FrmCust_memo"));
        if (!w) return;
        w->setAttribute(Qt::WA_DeleteOnClose);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea())
            addMdiChild(sub->mdiArea(), w);
        m_memoWindow = w;
        if (auto* box = w->findChild<ucFindBox*>(QStringLiteral("fbCust")))
            box->setFilterVal(QString::number(m_iBusiMode));
        // The window is known here only as a QWidget, so the connection goes by signature text,
        // which must match the signal exactly; a mismatch shows up only at run time.
        connect(w, SIGNAL(memoSaved(QString, bool)), this, SLOT(onMemoSaved(QString, bool)));
    }
    QWidget* w = m_memoWindow;
    if (!w) return;
    auto* box = w->findChild<ucFindBox*>(QStringLiteral("fbCust"));
    if (box && !fbCust->code().isEmpty()) {
        box->setText(fbCust->text());
        box->setCode(fbCust->code());
        emit box->afterFind(true);  // the memo window reads the memo of the found customer
        auto* text = w->findChild<QWidget*>(QStringLiteral("Text1"));
        // Read after afterFind has loaded the memo. Text of blanks only counts as no memo.
        SetMemoExist(text && !text->property("plainText").toString().trimmed().isEmpty());
    }
    if (!reuse) formFocus(w);
}

void FrmSlip_sale::onMemoSaved(const QString& code, bool hasMemo) {
    // A memo saved for a customer other than the one shown must not change the mark.
    if (code == fbCust->code()) SetMemoExist(hasMemo);
}
