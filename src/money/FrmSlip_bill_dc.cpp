/*
 * Discounts received notes at a bank and undoes it, one grid row at a time, on top of
 * NoteProcessWindow. The constructor builds the inputs, fills them from saved settings and
 * declares the grid columns. For processing, checkProcessing refuses bad input, checkAfterQuestion
 * copies the inputs into m_choice and m_discount, and processRow hands these to the store. For an
 * undo, prepareUndo sets m_choice and m_deleteAll, which undoRow reads. The row methods take these
 * values from the members and not from the widgets, so the preparing step has to run first.
 */
#include "money/FrmSlip_bill_dc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include "common/Settings.h"
#include "common/messages.h"
#include "controls/DateControls.h"
#include "controls/HCText.h"
#include "grid/SpreadGrid.h"
#include "money/NoteCashFields.h"
#include "money/NoteRecord.h"
#include "services/ServiceSql.h"

namespace {
const QString kRateKey = QStringLiteral("어음할인_할인율");
const QString kBankKey = QStringLiteral("어음할인_할인은행");
// The saved value is the position in cmbWonUp, not its text, so reordering the items changes what
// a stored number selects.
const QString kRoundKey = QStringLiteral("어음할인_원단위");
}  // namespace

FrmSlip_bill_dc::FrmSlip_bill_dc(QWidget* parent)
    : NoteProcessWindow(
          FormSpec{QStringLiteral("FrmSlip_bill_dc"), QStringLiteral("받을어음 할인처리"), {}, {}},
          QStringLiteral("할인처리 된 자료 보기"), QStringLiteral("할인입금 처리"),
          QStringLiteral("할인입금 취소"), parent) {
    buildFields();
    loadSettings();
    setColumns({{"할인일자", 10, "b.outdate"},
                {"만기일자", 10, "b.expiredate"},
                {"어음번호", 14, "b.code"},
                {"액면가", 12, "b.amount", true},
                {"실입금액", 12, "b.outamount", true},
                {"비고", 40, "b.outbigo"}},
               4, 3);
    spList->setColHidden(2, true);
    finishSetUp();
}

void FrmSlip_bill_dc::buildFields() {
    FormFrame& f = frame();
    cash = new NoteCashFields(this, QStringLiteral("어음할인"));
    // The tick goes into the strip itself, outside Frame1, so hiding Frame1 does not hide it and
    // viewChanged has to do that separately.
    cash->addTick(fieldStrip());
    Frame1 = f.named(new QFrame(pnlTop2), QStringLiteral("Frame1"));
    auto* row = new QHBoxLayout(Frame1);
    row->setContentsMargins(4, 0, 0, 0);
    cash->addLists(row);
    hdField[0] = f.named(new HCDate(Frame1), QStringLiteral("hdField_0"));
    htField[0] = f.named(new HCText(Frame1), QStringLiteral("htField_0"));
    htField[0]->setAcceptType(1);
    htField[0]->setDecPlace(2);
    htField[0]->setShowSeparate(true);
    htField[0]->setFixedWidth(56);
    hdField[0]->setMinimumWidth(hdField[0]->sizeHint().width());
    cmbWonUp = f.named(new QComboBox(Frame1), QStringLiteral("cmbWonUp"));
    cmbWonUp->addItems({QStringLiteral("반올림"), QStringLiteral("올림"), QStringLiteral("버림")});
    row->addWidget(new QLabel(QStringLiteral("할인일자:"), Frame1));
    row->addWidget(hdField[0]);
    row->addWidget(new QLabel(QStringLiteral("할인율(년):"), Frame1));
    row->addWidget(htField[0]);
    row->addWidget(new QLabel(QStringLiteral("%"), Frame1));
    row->addWidget(new QLabel(QStringLiteral("원이하:"), Frame1));
    row->addWidget(cmbWonUp);
    fieldStrip()->addWidget(Frame1);
    // the bank sits in the top strip: the second strip holds no more at the window's width
    lblBank = f.named(new QLabel(QStringLiteral("할인장소(은행):"), pnlTop), QStringLiteral("lblBank"));
    htField[1] = f.named(new HCText(pnlTop), QStringLiteral("htField_1"));
    htField[1]->setMinimumWidth(110);
    topFieldStrip()->addSpacing(12);
    topFieldStrip()->addWidget(lblBank);
    topFieldStrip()->addWidget(htField[1]);
}

void FrmSlip_bill_dc::loadSettings() {
    cash->load();
    hdField[0]->ToDay();
    htField[0]->setText(getSetting(kConfigFormSection, kRateKey, QStringLiteral("0")));
    htField[1]->setText(getSetting(kConfigFormSection, kBankKey));
    // A stored position outside the list falls back to the first item: with three items, 2 is kept
    // and 5 becomes 0.
    const int round = int(svc::textValue(getSetting(kConfigFormSection, kRoundKey, QStringLiteral("0"))));
    cmbWonUp->setCurrentIndex(round >= 0 && round < cmbWonUp->count() ? round : 0);
    // These handlers are connected after the boxes are filled and write only while the window is
    // visible, so loading does not save the values back.
    connect(htField[0], &HCText::change, this, [this] {
        if (isVisible()) saveSetting(kConfigFormSection, kRateKey, htField[0]->text());
    });
    connect(htField[1], &HCText::change, this, [this] {
        if (isVisible()) saveSetting(kConfigFormSection, kBankKey, htField[1]->text());
    });
    connect(cmbWonUp, &QComboBox::activated, this, [this](int index) {
        if (isVisible()) saveSetting(kConfigFormSection, kRoundKey, QString::number(index));
    });
}

QString FrmSlip_bill_dc::dateColumn(bool processed) const {
    return processed ? QStringLiteral("outdate") : QStringLiteral("expiredate");
}

QString FrmSlip_bill_dc::stateCondition(bool processed) const {
    return processed ? QStringLiteral("b.outtype = 3") : QStringLiteral("b.outtype = 0");
}

bool FrmSlip_bill_dc::checkProcessing(const QList<int>& rows) {
    if (svc::textValue(htField[0]->text()) == 0) {
        msgInfo(QStringLiteral("할인율이 입력되지 않았습니다."));
        return false;
    }
    if (htField[1]->text().isEmpty()) {
        msgInfo(QStringLiteral("할인은행이 입력되지 않았습니다."));
        return false;
    }
    const QString date = hdField[0]->text();
    const int maturityCol = columnOf("b.expiredate");
    // The dates are compared as text, which gives date order only while both are written year
    // first with leading zeros. Equal dates are refused too, as is an empty maturity date, and the
    // first such row stops the whole selection.
    for (int r : rows)
        if (spList->getText(maturityCol, r) <= date) {
            msgInfo(QString::number(r) + QStringLiteral("행 자료는 만기일자가 할인일자보다 앞 날짜입니다."));
            return false;
        }
    return true;
}

bool FrmSlip_bill_dc::checkAfterQuestion() {
    if (cash->missing()) {
        msgInfo(QStringLiteral("할인입금 처리할 계정과목 또는 계좌가 입력되지 않았습니다."));
        return false;
    }
    m_choice = cash->choice();
    m_discount.date = hdField[0]->text();
    m_discount.rate = svc::textValue(htField[0]->text());
    m_discount.rateText = svc::plainNumber(m_discount.rate);  // 12, 7.5: as typed, without the box's padding
    // currentIndex is -1 when nothing is selected, and max turns that into 0. The position is cast
    // straight to FeeRounding, so the order of the items in cmbWonUp must match that enum.
    m_discount.rounding = FeeRounding(std::max(0, cmbWonUp->currentIndex()));
    m_discount.bank = htField[1]->text();
    return true;
}

bool FrmSlip_bill_dc::prepareUndo(const QList<int>& rows) {
    m_choice = cash->choice();
    // With the cash-book option off, no question about cash-book lines is asked and the undo goes
    // ahead.
    if (!m_choice.on) return true;
    QStringList codes;
    for (int r : rows) codes << noteCode(r);
    return askUnlinkedCashRows(store(), codes, m_choice.account, m_deleteAll);
}

NoteResult FrmSlip_bill_dc::processRow(int row) {
    return store().discount(noteCode(row), m_discount, m_choice);
}

NoteResult FrmSlip_bill_dc::undoRow(int row) {
    const QString code = noteCode(row);
    return store().undo(code, BillDiscounted, m_choice, m_deleteAll.contains(code));
}

// Shows the entry fields only in the view of notes still to be discounted. The period label has to
// agree with dateColumn: discount date in the processed view, maturity date otherwise.
void FrmSlip_bill_dc::viewChanged(bool processed) {
    Frame1->setVisible(!processed);
    cash->chkKyungBi->setVisible(!processed);
    lblBank->setVisible(!processed);
    htField[1]->setVisible(!processed);
    lblPeriod->setText(processed ? QStringLiteral("할인일자:") : QStringLiteral("만기일자:"));
    spList->setColHidden(2, !processed);
}
