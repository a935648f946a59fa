// The by-product tab: its options, the column rules of its kinds, its query and the fill of its
// grid with pictures; and the print of every tab.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "reports/ReportPanels.h"
#include "reports/ReportPictures.h"
#include "reports/sales/FrmRPT_sales.h"

using namespace product;
using reportparts::combo;

namespace {
// Runs the by-product tab from its option panel to the filled grid, and prints whichever tab is
// current. buildProductPanel creates the boxes and sets sp2List, so it has to run before
// Init_2Sheet and connectProductOptions use them. Init_2Sheet restores the remembered choices, and
// cmb2SumType_Click fits the columns to the kind. A query goes through Refresh_2Sheet, which reads
// lines by productOptions, builds rows by productRowOptions and hands them to fillProducts.
// Printing takes its condition texts from the filter panel at that moment.
const QString kConfig = QStringLiteral("Config");
const QString kConfigForm = QStringLiteral("Config_Form");
const QString kSumKey = QStringLiteral("상품별매출집계방법");
const QString kSortKey = QStringLiteral("상품별매출정렬방법");
const QString kQntKey = QStringLiteral("상품별매출_거래수량");
const QString kQntOpKey = QStringLiteral("상품별매출_거래수량연산");

// Out of range falls back to the first entry: with five kinds a stored 5 gives 0, and so does text
// that is no number.
int bounded(const QString& section, const QString& key, int count) {
    const int i = getSetting(section, key, QStringLiteral("0")).toInt();
    return i >= 0 && i < count ? i : 0;
}
// The detail columns each kind shows.
std::vector<int> detailColumns(int kind) {
    // Days and months share the Date column. The customer code column is not listed, so it stays
    // hidden even when the customer is shown.
    switch (kind) {
        case PerCustomer:
            return {Customer};
        case PerDay:
        case PerMonth:
            return {Date};
        case PerPrice:
            return {Price};
        default:
            return {};
    }
}
}  // namespace

void FrmRPT_sales::buildProductPanel() {
    // The cast yields null for any other layout class, so pnlList has to keep a QVBoxLayout.
    auto* box = qobject_cast<QVBoxLayout*>(pnlList->layout());
    auto* p = new QFrame(pnlList);
    p->setObjectName(QStringLiteral("pnlTab1"));
    p->setFrameShape(QFrame::StyledPanel);
    pnlTab[1] = p;
    // The position of an entry is the kind compared with Products, PerCustomer and the rest, and
    // also the stored value, so the order here must not change alone.
    cmb2SumType =
        frame().named(combo(p, {"상품집계", "상품/업체별", "상품/일별", "상품/월별", "상품/단가별"}),
                      QStringLiteral("cmb2SumType"));
    cmb2Sort = frame().named(combo(p, {"상품명순", "상품코드순"}), QStringLiteral("cmb2Sort"));
    chkQnt = frame().named(new QCheckBox(QStringLiteral("거래수량:"), p), QStringLiteral("chkQnt"));
    txtQnt = frame().named(new QLineEdit(p), QStringLiteral("txtQnt"));
    txtQnt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtQnt->setFixedWidth(70);
    cmbQntOP = frame().named(combo(p, {"미만", "이하", "초과", "이상"}), QStringLiteral("cmbQntOP"));
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(4, 2, 4, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{new QLabel(QStringLiteral("집계구분:"), p), cmb2SumType,
                                                      new QLabel(QStringLiteral("정렬순서:"), p), cmb2Sort,
                                                      chkQnt, txtQnt, cmbQntOP})
        l->addWidget(w);
    l->addStretch();
    box->insertWidget(2, p);
    p->hide();
    // sp2List is a second pointer to the grid of tab 1, which therefore has to exist before this
    // panel is built.
    sp2List = m_grids[1];
}

void FrmRPT_sales::Init_2Sheet() {
    SpreadGrid& g = *sp2List;
    // Hidden directly, without passing on their widths: the widths of Name and Norm set at loading
    // are those for the plain kind, from which cmb2SumType_Click starts.
    for (int c : {CCode, Customer, Date, Price}) g.setColHidden(c, true);
    if (appState().options.useBoxes() == 0) g.setColHidden(Boxes, true);
    cmb2Sort->setCurrentIndex(bounded(kConfig, kSortKey, cmb2Sort->count()));
    // Fifteen significant digits keep 1234567 as it is; the default of six would turn it into
    // 1.23457e+06.
    txtQnt->setText(QString::number(val(getSetting(kConfigForm, kQntKey, QStringLiteral("0"))), 'g', 15));
    cmbQntOP->setCurrentIndex(bounded(kConfigForm, kQntOpKey, cmbQntOP->count()));
    cmb2SumType->setCurrentIndex(bounded(kConfig, kSumKey, cmb2SumType->count()));
    cmb2SumType_Click();
}

void FrmRPT_sales::cmb2SumType_Click() {
    const int kind = cmb2SumType->currentIndex();
    // While the window is not yet shown, Init_2Sheet has already hidden the detail columns, so the
    // plain kind needs no change.
    if (!isVisible() && kind == Products) return;
    SpreadGrid& g = *sp2List;
    const bool redraw = g.redraw();
    g.setRedraw(false);
    // Name and Norm share a column's width between them, so the grid keeps its total width.
    // Showing the customer column of width 14 takes 7 from each, 22 to 15 and 12 to 5, and hiding
    // it returns them. Neither goes below 1, and a column already in the wanted state is skipped
    // so that its width is not counted twice.
    auto give = [&g](int col, bool hidden) {
        if (g.colHidden(col) == hidden) return;
        const double half = g.colWidth(col) / 2 * (hidden ? 1 : -1);
        g.setColWidth(Name, qMax(1.0, g.colWidth(Name) + half));
        g.setColWidth(Norm, qMax(1.0, g.colWidth(Norm) + half));
        g.setColHidden(col, hidden);
    };
    // Hiding all before showing the new kind's column returns the old width first. From customer
    // to day, Name goes from 15 back to 22 and then to 17.25, as Date is 9.5 wide.
    for (int c : {Customer, Date, Price}) give(c, true);
    for (int c : detailColumns(kind)) give(c, false);
    g.setRedraw(redraw);
    if (!isVisible() || loading()) return;
    saveSetting(kConfig, kSumKey, QString::number(kind));
    queryInPlace();
}

void FrmRPT_sales::connectProductOptions() {
    connect(cmb2SumType, &QComboBox::currentIndexChanged, this, [this] { cmb2SumType_Click(); });
    auto stored = [this](QComboBox* c, const QString& section, const QString& key) {
        // activated comes only from the user's choice, so setting the index from code stores
        // nothing.
        connect(c, &QComboBox::activated, this, [this, section, key](int i) {
            if (!isVisible() || loading()) return;
            saveSetting(section, key, QString::number(i));
            queryInPlace();
        });
    };
    stored(cmb2Sort, kConfig, kSortKey);
    stored(cmbQntOP, kConfigForm, kQntOpKey);
    // Typing stores the number at each change but does not query; Return does.
    connect(txtQnt, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (isVisible() && !loading()) saveSetting(kConfigForm, kQntKey, QString::number(val(t), 'g', 15));
    });
    connect(txtQnt, &QLineEdit::returnPressed, this, [this] { query(); });
    // the whole number selected on entering, after the click has placed the cursor
    connect(qApp, &QApplication::focusChanged, txtQnt, [box = txtQnt](QWidget*, QWidget* now) {
        // qApp outlives the window. With the box as context, the connection and a pending
        // selection end with it, so the captured pointer is not used afterwards.
        if (now == box) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    });
    connect(chkQnt, &QCheckBox::clicked, this, [this] { requery(); });
}

ProductOptions FrmRPT_sales::productOptions() const {
    ProductOptions o;
    o.kind = cmb2SumType->currentIndex();
    o.sort = cmb2Sort->currentIndex();
    o.limitQty = chkQnt->isChecked();
    // The position among 미만, 이하, 초과, 이상: 0 is below, 3 is at least.
    o.qtyOp = cmbQntOP->currentIndex();
    // a text that is no number limits at 0; the number is bound, never spliced
    o.qty = val(txtQnt->text());
    return o;
}

ProductRowOptions FrmRPT_sales::productRowOptions() const {
    const ProgramOptions& p = appState().options;
    ProductRowOptions o;
    o.kind = cmb2SumType->currentIndex();
    o.useBoxes = p.useBoxes() == 1;
    o.provisional = p.useProvisionalSales();
    o.oneLineSubtotal = p.showOneLineSubtotal() == 1;
    return o;
}

// An empty read returns false from the first callback; the second one builds and writes the rows
// from the same local lines.
void FrmRPT_sales::Refresh_2Sheet(const SalesFilter& f) {
    SpreadGrid& g = *sp2List;
    std::vector<ProductLine> lines;
    runList(
        g,
        [&] {
            lines = readProductLines(mainDb(), m_slipTable, f, productOptions());
            return !lines.empty();
        },
        [&](int) {
            // pictures that cannot be placed leave the list empty
            if (!fillProducts(productRows(lines, productRowOptions()))) g.setMaxRows(0);
        },
        QStringLiteral("Refresh_2Sheet"), salesForm());
}

// The rows are taken by value because their picture cells are emptied here. The last one is the
// total, so there must be at least one.
bool FrmRPT_sales::fillProducts(std::vector<SheetRow> rows) {
    SpreadGrid& g = *sp2List;
    // the stored paths stay out of the cells; only pictures found go in
    std::vector<QString> stored(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        stored[i] = cellText(rows[i].cell[Picture]);
        rows[i].cell[Picture] = RowCell();
    }
    SheetLayout s;
    s.cols = Count;
    s.qtyCol = Qty;
    s.amountCols = {Amount, Tax, Total};
    s.sumCols = productSumColumns(appState().options.useBoxes() == 1);
    s.totalCaptionCol = Name;
    fillSheet(g, rows, s, Name, 1);
    // With the picture column out of sight no stored path is looked up, and the fill counts as
    // done.
    if (g.colHidden(Picture) || g.colWidth(Picture) <= 0) return true;
    PictureCells cells;
    // The last row is the total and gets no picture: three rows place pictures in grid rows 1 and
    // 2. Adding to i instead of subtracting from the unsigned size avoids a wrap at 0.
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (!stored[i].isEmpty() && !cells.place(g, Picture, int(i) + 1, stored[i])) return false;
    return true;
}

SalesPrintPieces FrmRPT_sales::printPieces() const {
    SalesPrintPieces p;
    p.from = hmDate->Text1();
    p.to = hmDate->Text2();
    p.customer = fbCust->text();
    // isVisibleTo asks whether the box itself is switched off within this window, whatever the
    // state of the window. A site left over in a hidden box is thus not printed.
    if (fbConst->isVisibleTo(this) && !fbConst->code().isEmpty()) p.site = fbConst->text();
    p.person = fbUser->text();
    p.product = fbProd->text();
    // Position 0 and no selection at all (-1) leave the piece empty; the same holds for the group
    // and the product class.
    if (hcmbSHouse->ListIndex() > 0) p.storehouse = hcmbSHouse->Text();
    if (cboGroup->currentIndex() > 0) p.group = cboGroup->currentText();
    if (cmbPCls->ListIndex() > 0) p.productClass = cmbPCls->Text();
    return p;
}

void FrmRPT_sales::printList() {
    const auto centre = salesConditionLine(m_tab, printPieces());
    const auto page = salesPageSetup(m_tab);
    // A tab without a condition line or a page setup prints nothing.
    if (!centre || !page) return;
    printGrid(*centre, page->orientation, page->left, page->right, page->top, page->bottom,
              salesPrintTitle(m_tab, windowTitle(), cmbBanpum->currentIndex()));
}
