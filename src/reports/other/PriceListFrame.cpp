/*
 * Builds the filter panel, the common grid columns and the printed filter line for the price lists
 * derived from it. The constructor lays out the controls and leaves two rows open to the derived
 * class, which adds its own controls there and then calls setupPriceGrid before setting its
 * further columns.
 */
#include "reports/other/PriceListFrame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "controls/FindBoxList.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"

PriceListFrame::PriceListFrame(const ReportSpec& spec, QWidget* parent) : ReportFrame(spec, parent) {
    auto& f = frame();
    pnlTop = f.named(new QFrame(this), QStringLiteral("pnlTop"));
    pnlTop->setFrameShape(QFrame::StyledPanel);
    hmDate = f.named(new HCTerm(pnlTop), QStringLiteral("hmDate"));
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    fbCust = f.named(new ucFindBox(pnlTop), QStringLiteral("fbCust"));
    fbCust->setUseMultiSelect(true);
    fbCust->setMinimumWidth(260);
    fbProd = f.named(new ucFindBox(pnlTop), QStringLiteral("fbProd"));
    fbProd->setFindType(FindProductKind);
    fbProd->setMinimumWidth(260);
    auto* rows = new QVBoxLayout(pnlTop);
    rows->setContentsMargins(4, 3, 4, 3);
    rows->setSpacing(3);
    auto* top = new QHBoxLayout;
    // Stays empty here; a derived class fills it through leadingControls(), and its controls then
    // stand before the period.
    m_leading = new QHBoxLayout;
    top->addLayout(m_leading);
    top->addWidget(new QLabel(QStringLiteral("기간:"), pnlTop));
    top->addWidget(hmDate);
    top->addStretch();
    // The button row is the whole top row, so positions in it also count the leading layout, the
    // label, the period and the stretch.
    m_buttons = top;
    for (QWidget* w : std::initializer_list<QWidget*>{btnQuery, btnPrint, btnExcel, btnClose})
        top->addWidget(w);
    auto* second = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{new QLabel(QStringLiteral("거래처:"), pnlTop), fbCust,
                                                      new QLabel(QStringLiteral("상품:"), pnlTop), fbProd})
        second->addWidget(w);
    second->addStretch();
    rows->addLayout(top);
    rows->addLayout(second);
    addPanel(pnlTop);
    fbCust->setText(QString());
    fbProd->setText(QString());
    setFindTarget(fbProd->txtName());
}

// The numbers 1 to 6 used here must agree with the column enums of the derived classes, which
// write their price or amount to column 6. cols is the full count, including the columns the
// derived class sets up afterwards.
void PriceListFrame::setupPriceGrid(int cols, const QString& priceHeader) {
    SpreadGrid& g = *spList;
    commonSpreadDesign(g, true, true, true, true, true);
    g.setMaxCols(cols);
    setSpreadColumns(
        g, {{"코드", 8}, {"상  품  명", 25.87}, {"규  격", 26.37}, {"ccode", 6}, {"거래처", 28.87}});
    g.setText(6, 0, priceHeader);
    g.setColWidth(6, 11.5);
    for (int c : {1, 2, 3}) g.setColMerge(c, SpreadMerge::Restricted);
    g.setColHidden(4, true);
    setNumberCell(g, 6, appState().options.priceDecimals(), true, -1, true);
}

// Reads the controls at the moment of the call, not the filter of the last query. Empty boxes are
// left out: without customer and product only the period stands between the brackets.
QString PriceListFrame::filterLine() const {
    QString line = QStringLiteral("( 기간: ") + hmDate->Text1() + QStringLiteral(" ~ ") + hmDate->Text2();
    if (!fbCust->text().isEmpty()) line += QStringLiteral(", 거래처: ") + fbCust->text();
    if (!fbProd->text().isEmpty()) line += QStringLiteral(", 상품: ") + fbProd->text();
    return line + QStringLiteral(" )");
}
