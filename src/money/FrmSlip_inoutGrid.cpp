// The cash book window's grid: each finished cell edit stored at once, the entry row, moves
// between cells and the deletion of a row.
#include <QApplication>
#include <QMetaObject>
#include <memory>
#include <optional>

#include "common/AppState.h"
#include "common/Dates.h"
#include "common/messages.h"
#include "common/widgets/WindowPlace.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/PickerProtocol.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "money/CashBookStore.h"
#include "money/FrmSlip_inout.h"
#include "services/ServiceSql.h"

namespace {
const QString kAccountPicker = QStringLiteral("FrmAcnt_sel");

// A column that is not listed here gives nullopt, and RecSave then shows its message instead of
// updating the record.
std::optional<CashBookField> fieldOf(int col) {
    switch (col) {
        case FrmSlip_inout::ColDate:
            return CashBookField::Date;
        case FrmSlip_inout::ColAccount:
            return CashBookField::Account;
        case FrmSlip_inout::ColDetail:
            return CashBookField::Detail;
        case FrmSlip_inout::ColUser:
            return CashBookField::User;
        case FrmSlip_inout::ColPlace:
            return CashBookField::Place;
        case FrmSlip_inout::ColOutlay:
            return CashBookField::Outlay;
        case FrmSlip_inout::ColIncome:
            return CashBookField::Income;
        case FrmSlip_inout::ColTransfer:
            return CashBookField::Transfer;
        default:
            return std::nullopt;
    }
}

// cellEdited reads the picker's answer as a code, a space and a name: "101 식비 기타" splits into
// "101" here and "식비 기타" in the next helper, which keeps all that follows the first space.
QString firstWord(const QString& s) { return s.section(QLatin1Char(' '), 0, 0); }
QString afterFirstWord(const QString& s) { return s.section(QLatin1Char(' '), 1); }
}  // namespace

void FrmSlip_inout::onGridKey(SpreadKey& key) {
    // cellEdited and onLeaveCell read this flag after the key has done its work; the start of the
    // next edit clears it.
    if (key.key == Qt::Key_Return || key.key == Qt::Key_Enter) m_enterPressed = true;
    // Esc in the grid does not close the window
    if (key.key == Qt::Key_Escape && !spList->isEditing()) key.consumed = true;
}

void FrmSlip_inout::spList_EditMode(int col, int row, int mode, bool changed) {
    if (mode == 1) {
        m_editStartText = cellText(col, row);
        // An empty transfer cell counts as "0" here and again in cellEdited, so an edit that
        // leaves it empty compares equal and stores nothing.
        if (col == ColTransfer && m_editStartText.isEmpty()) m_editStartText = QStringLiteral("0");
        m_enterPressed = false;
        return;
    }
    cellEdited(col, row, changed);
}

// Amounts by their plain value, other cells as shown.
QString FrmSlip_inout::cellText(int col, int row) const {
    return col == ColOutlay || col == ColIncome ? spList->getValue(col, row) : spList->getText(col, row);
}

// Puts back the text kept when the edit began. For the transfer column the "0" that stood for an
// empty cell becomes empty again.
void FrmSlip_inout::restoreEditText(int col, int row) {
    if (col == ColTransfer)
        spList->setText(col, row, m_editStartText == QLatin1String("1") ? m_editStartText : QString());
    else
        spList->setText(col, row, m_editStartText);
}

// The active cell goes back to (col, row) and the move that follows the edit stays there.
void FrmSlip_inout::holdCell(int col, int row) {
    m_holdCol = col;
    m_holdRow = row;
    spList->setActiveCell(col, row);
    // The queued call runs once control is back in the event loop. Until then onLeaveCell cancels
    // the grid's own move; a direct reset here would let that move through.
    QMetaObject::invokeMethod(
        this, [this] { m_holdCol = m_holdRow = 0; }, Qt::QueuedConnection);
}

// Runs at the end of an edit: bring the text into its stored form, compare it with the text from
// the start, then insert (last row) or update (other rows). A refused or failed edit gets its old
// text back.
void FrmSlip_inout::cellEdited(int col, int row, bool changed) {
    SpreadGrid& g = *spList;
    QString text = cellText(col, row);
    // Enter on an empty account cell goes on although nothing changed, so that the account picker
    // opens.
    const bool emptyLeftWithEnter =
        m_enterPressed && (col == ColAccount || col == ColDetail) && text.isEmpty();
    if (!changed && !emptyLeftWithEnter) return;
    if (col == ColDate) {
        if (!myFormatDate(text)) {
            restoreEditText(col, row);
            return;
        }
        g.setText(col, row, text);
        m_lastEntryDate = text;
    } else if (col == ColAccount) {
        const QString chosen = pickAccount(text);
        // An empty answer means no account was chosen; the cursor is held here so that the user
        // can try again.
        if (chosen.isEmpty()) {
            restoreEditText(col, row);
            holdCell(col, row);
            return;
        }
        text = afterFirstWord(chosen);
        g.setText(col, row, text);
        // The 1 stands if the lookup fails, so the row then gets the same locks as an account of a
        // non-zero section.
        int section = 1;
        try {
            section = accountSection(mainDb(), qint64(svc::textValue(firstWord(chosen))));
        } catch (const DbError& e) {
            svc::showStatementFailure(e);
        }
        setAmountLocks(row, section == 0, section != 0);
    }
    if (col == ColTransfer && text.isEmpty()) text = QStringLiteral("0");
    // Compared after the date, account and transfer texts were brought into form, so retyping the
    // same value in another form writes nothing.
    if (text == m_editStartText) return;
    // The last row is the entry row and has no record yet. Choosing its account inserts the
    // record; columns to the right of the account are refused until then.
    if (row == g.maxRows()) {
        if (col > ColAccount) {
            msgInfo(QStringLiteral("계정을 먼저 입력하세요."));
            restoreEditText(col, row);
            holdCell(ColAccount, row);
        } else if (col == ColAccount) {
            qint64 code = 0;
            if (RecSave(code, col, row, text, 1)) {
                g.setText(ColKey, row, QString::number(code));
                // The row just stored needs its key first; the new entry row then takes over as
                // the last row.
                AddInputRow();
            } else {
                restoreEditText(col, row);
            }
        }
        return;  // a date typed first is stored with the insert
    }
    qint64 code = GetRowCode(row);
    if (!RecSave(code, col, row, text, 2)) {
        restoreEditText(col, row);
        return;
    }
    if (code > 0 && (col == ColOutlay || col == ColIncome)) {
        CalcBalance(row);
        SetSumFormulas();
    }
}

// Mode 1 inserts a record built from the row's cells and returns its key in code; newText is not
// used then. Another mode updates the one field behind col and needs a code above 0. False means
// nothing was stored, and the caller restores the cell.
bool FrmSlip_inout::RecSave(qint64& code, int col, int row, const QString& newText, int mode) {
    SpreadGrid& g = *spList;
    CashBookStore store(mainDb());
    bool ok = false;
    if (mode == 1) {
        CashBookRecord r;
        const int office = officeFilter();
        // A filter of -1 names no single office, so the record goes to the login office.
        r.ocode = office == -1 ? appState().loginOffice : office;
        r.sdate = g.getText(ColDate, row);
        r.ctype = int(g.getNumber(ColKind, row));
        r.subcode = qint64(g.getNumber(ColSub, row));
        r.acntname = g.getText(ColAccount, row);
        r.detail = g.getText(ColDetail, row);
        r.uname = g.getText(ColUser, row);
        r.cname = g.getText(ColPlace, row);
        r.income = g.getNumber(ColIncome, row);
        r.outlay = g.getNumber(ColOutlay, row);
        r.transfer = g.getText(ColTransfer, row) == QLatin1String("1") ? 1 : 0;
        r.regucode = appState().loginUserCode;
        if (const auto saved = store.insert(r)) {
            code = saved.saved->code;
            ok = true;
        }
    } else if (const auto field = fieldOf(col); field && code > 0) {
        ok = store.update(code, *field, newText);
    } else {
        msgInfo(cashBookNotSavedText());
    }
    if (!ok) g.setFocus();
    return ok;
}

// Exactly one match is taken without showing the picker; none or several open it for a choice. The
// result is read before the unique_ptr destroys the window.
QString FrmSlip_inout::pickAccount(const QString& typed) {
    std::unique_ptr<QWidget> w(windowRegistry().create(kAccountPicker));
    auto* picker = dynamic_cast<FindPicker*>(w.get());
    if (!picker) return QString();
    if (picker->FindRecords(typed) != 1) {
        placeFormNearControl(w.get(), pnlTop, 2, 3);
        showModalOver(w.get(), this);
    }
    return picker->Result();
}

// Opens the same picker with an empty search text and drops its result, so the grid stays as it
// is.
void FrmSlip_inout::openAccountList() {
    std::unique_ptr<QWidget> w(windowRegistry().create(kAccountPicker));
    auto* picker = dynamic_cast<FindPicker*>(w.get());
    if (!picker) return;
    picker->FindRecords(QString());
    placeFormNearControl(w.get(), pnlTop, 2, 3);
    showModalOver(w.get(), this);
}

void FrmSlip_inout::onLeaveCell(int col, int row, int newCol, int newRow, bool& cancel) {
    SpreadGrid& g = *spList;
    if (m_holdCol > 0) {
        cancel = true;
        return;
    }
    const int entry = g.maxRows();
    // Coming from another row, the entry row is entered at its account while that is empty, since
    // no other column can be stored before it.
    if (newRow == entry && row != entry && newCol != ColAccount && g.getText(ColAccount, entry).isEmpty()) {
        cancel = true;
        g.setActiveCell(ColAccount, entry);
        return;
    }
    // Enter after an outlay in the last stored row skips the income cell. With the entry row at 12
    // and an outlay of 5000 in row 11, the cursor goes to the account in row 12. Cancelling keeps
    // the grid from making its own move as well.
    if (row == newRow && col == ColOutlay && newCol == ColIncome && row == entry - 1 && m_enterPressed &&
        g.getNumber(ColOutlay, row) != 0) {
        cancel = true;
        g.setActiveCell(ColAccount, entry);
    }
}

void FrmSlip_inout::RecDelete() {
    SpreadGrid& g = *spList;
    const int row = g.activeRow();
    const qint64 code = GetRowCode(-2);
    if (code <= 0) {
        msgInfo(QStringLiteral("삭제할 줄을 선택하세요."));
        g.setFocus();
        return;
    }
    g.selectRow(row, true);
    const bool yes = msgAsk(QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?"), QStringLiteral("삭제"),
                            true) == MsgYes;
    // The record goes first; the grid row is removed and the balances recalculated when the store
    // reports success, so a failed delete leaves the row in view.
    if (yes && CashBookStore(mainDb()).remove(code)) {
        int deleted = row;
        deleteSpreadRow(g, deleted, true, true);
        CalcBalance(g.activeRow());
        SetSumFormulas();
    }
    g.selectRow(row, false);
    g.setFocus();
}
