/*
 * Lets the user set the number of copies and a caption for each one. The count box drives the
 * grid: a valid number rebuilds the rows from the stored captions, and once the dialog is on
 * screen it is stored as well. Captions are stored one at a time as each edit ends, with the row
 * number as the copy number, so there is no save button and closing discards nothing.
 */
#include "print/statements/FrmPrn_saleWhoUse.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Val.h"
#include "common/messages.h"
#include "controls/HCText.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "print/statements/StatementSettings.h"

FrmPrn_saleWhoUse::FrmPrn_saleWhoUse(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmPrn_saleWhoUse"));
    setWindowTitle(QStringLiteral("받는자 설정"));
    setWindowIcon(QApplication::windowIcon());
    txtBu = new HCText(this);
    txtBu->setObjectName(QStringLiteral("txtBu"));
    spList = new SpreadGrid(this);
    spList->setObjectName(QStringLiteral("spList"));
    commonSpreadDesign(*spList, false, true, true, true, true);
    spList->setMaxCols(1);
    spList->setText(1, 0, QStringLiteral("받는자명"));
    spList->setColWidth(1, 30);
    btnDefault = new QPushButton(QStringLiteral("기본값"), this);
    btnDefault->setObjectName(QStringLiteral("btnDefault"));
    btnClose = new QPushButton(QStringLiteral("닫기 &C"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("발행부수:"), this));
    top->addWidget(txtBu);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnDefault);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addWidget(spList);
    root->addLayout(buttons);
    resize(340, 320);

    connect(txtBu, &HCText::change, this, &FrmPrn_saleWhoUse::onCountChange);
    connect(spList, &SpreadGrid::editMode, this, &FrmPrn_saleWhoUse::onEditMode);
    connect(btnDefault, &QPushButton::clicked, this, &FrmPrn_saleWhoUse::resetToDefaults);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);

    // A stored count below 2 is replaced by the defaults before the box and the grid are filled
    // from it.
    if (statementcopies::storedCount() < 2) statementcopies::writeDefaults();
    txtBu->setText(QString::number(statementcopies::count()));
    FillCopyCaptions(statementcopies::count());
}

void FrmPrn_saleWhoUse::FillCopyCaptions(int count) {
    spList->setMaxRows(0);
    // The rows are dropped to 0 first, so the grid is rebuilt from empty. Row 0 holds the heading,
    // which is why captions start at row 1.
    spList->setMaxRows(count);
    for (int i = 1; i <= count; ++i) spList->setText(1, i, statementcopies::caption(i));
}

void FrmPrn_saleWhoUse::onCountChange() {
    const double v = val(txtBu->text());
    // The range is checked before the cast, since converting a double too large for int is
    // undefined. A huge entry becomes kMost + 1 and fails the upper check below; 2.7 becomes 2 and
    // passes, 1.9 becomes 1 and is refused.
    const int n = v > statementcopies::kMost ? statementcopies::kMost + 1 : int(v);
    if (n <= 1) {
        msgInfo(QStringLiteral("최소 2부이상만 가능합니다."));
        txtBu->setFocus();
        return;
    }
    if (n > statementcopies::kMost) {
        msgInfo(QStringLiteral("최대 %1부까지만 가능합니다.").arg(statementcopies::kMost));
        txtBu->setFocus();
        return;
    }
    FillCopyCaptions(n);
    // While the constructor fills the box the dialog is not yet visible, so loading does not write
    // the count back.
    if (isVisible()) statementcopies::saveCount(n);
}

void FrmPrn_saleWhoUse::onEditMode(int col, int row, int mode, bool changed) {
    if (mode != 0 || !changed || col != 1 || row < 1) return;
    statementcopies::saveCaption(row, spList->getText(1, row));
}

void FrmPrn_saleWhoUse::resetToDefaults() {
    if (msgAsk(QStringLiteral("받는자 정보를 기본값으로 변경하시겠습니까?")) != MsgYes) return;
    statementcopies::writeDefaults();
    // A differing text reaches onCountChange(), which refills the grid. If the box already shows 2
    // there is no change to react to, so the captions are refilled directly.
    if (txtBu->text() != QLatin1String("2"))
        txtBu->setText(QStringLiteral("2"));
    else
        FillCopyCaptions(2);
    showFloatMsg(QStringLiteral("기본값으로 수정되었습니다."), 500);
}
