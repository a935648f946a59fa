/*
 * Lets the user find a product by class, search word and filter fields, and hands the pick back
 * through m_result. The constructor builds the controls and applies the settings; FindRecords then
 * takes the caller's word and parameters, adapts the columns and runs the first search, all of
 * which works before the window is shown. Product reloads pass through Refresh_SheetP, which takes
 * its conditions from the controls by way of currentFilter, so a control must be set before the
 * reload that should obey it. Class, row and base price state outlives a single window in
 * remembered().
 */
#include "master/products/FrmProd_sel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <optional>

#include "common/AppState.h"
#include "common/Colors.h"
#include "common/ListOrder.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "common/widgets/LayoutFile.h"
#include "controls/CharDialogs.h"
#include "controls/FindFieldChooser.h"
#include "controls/HCCombo.h"
#include "controls/HCLimit.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "controls/NoticeFollower.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "grid/FrmFindInSpread.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadHelpers.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadMenu.h"
#include "master/products/FrmProd_selParts.h"
#include "master/products/ProductList.h"
#include "master/products/ProductPickerLists.h"
#include "master/products/ProductPictures.h"
#include "services/ServiceSql.h"

using namespace prodsel;

namespace {
const QColor kFocusSel(254, 254, 186);
const QColor kIdleSel(224, 255, 224);

// Only the exact text "1" counts as on; a missing setting reads as "0" and is off.
bool configOn(const char* key) {
    return getSetting(kConfigSection, QString::fromUtf8(key), QStringLiteral("0")) == QLatin1String("1");
}

}  // namespace

namespace prodsel {
// One instance serves every picker in the program and lasts until it exits or resetRemembered
// replaces it. Callers get a reference, so what they change is seen by the next window.
Remembered& remembered() {
    static Remembered r;
    return r;
}
}  // namespace prodsel

// Also drops the cached base price answer, so the next window asks the database again.
void FrmProd_sel::resetRemembered() { remembered() = Remembered(); }

FrmProd_sel::FrmProd_sel(QWidget* parent) : QDialog(parent) {
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("상품 검색"));
    m_caption = windowTitle();
    // Whether any product has a base price is asked once and then reused by later windows. It must
    // be known before buildControls and loadForm, since setUpGrids passes it on to lay out the
    // product grid.
    if (!remembered().basePrices)
        remembered().basePrices =
            mainDb()
                .scalar(QStringLiteral("SELECT COUNT(*) FROM product_d WHERE baseprice <> 0"))
                .toLongLong() > 0;
    m_basePrices = *remembered().basePrices;
    buildControls();
    loadForm();
    // A changed product is handled by SyncUpdateProd from the change itself, while the last
    // callback reloads the whole list for the active class.
    new NoticeFollower(
        this, {RecordKind::Product},
        {[this](const RecordChange& c) { SyncUpdateProd(c); }, {}, [this] { refreshActiveClass(); }});
}

FrmProd_sel::~FrmProd_sel() = default;

void FrmProd_sel::loadForm() {
    const AppState& s = appState();
    if (s.options.businessType() == 3) {
        const int y = QDate::currentDate().year();
        cmbYear->addItem(QStringLiteral("[년도]"));
        // The list runs from two years back to next year after the heading at index 0, so index 3
        // is the current year: in 2024 the entries are 2022, 2023, 2024 and 2025.
        for (int i = -2; i <= 1; ++i) cmbYear->addItem(QString::number(y + i) + QStringLiteral("년"));
        cmbYear->setCurrentIndex(3);
    } else {
        cmbYear->hide();
    }
    // Stays hidden unless FindRecords finds that the caller asked for set mode. Its saved state is
    // restored all the same, and currentFilter reads it either way.
    chkSetOnly->hide();
    if (appState().options.useSetGoods()) chkSetOnly->setChecked(configOn("세트만검색"));
    cmbOrderBy->setCurrentIndex(listOrder(ListOrder::Products));
    // The program option overrides the user's own setting: the box is ticked and locked, so buy
    // prices can't be turned back on here.
    if (s.options.hideBuyPrice()) {
        chkHidePrice->setChecked(true);
        chkHidePrice->setEnabled(false);
    } else {
        chkHidePrice->setChecked(configOn("HideBuyPrice"));
    }
    m_marksOn = configOn("전거래상품표시");
    m_marksAll = configOn("예전거래상품표시");
    m_priceChangeOn = configOn("매입가변동표시");
    chkHideImage->setChecked(configOn("HideProdImg"));
    const int kind =
        getSetting(kConfigSection, QStringLiteral("표시상품코드종류"), QStringLiteral("0")).toInt();
    // A stored value outside 0 to 2 falls back to the first kind. Refresh_SheetP adds this index
    // to a column number, so it must stay in range.
    cmbCodeType->setCurrentIndex(kind >= 0 && kind <= 2 ? kind : 0);
    m_stockPerStorehouse = configOn("창고별재고확인");
    setUpGrids();
    hcClass[0]->hide();
    hcClass[1]->hide();
    fillClassLevel(0, 0, QString());
    fillClassLevel(1, 1, QString());
    txtinput->setToolTip(QStringLiteral("F3"));
    findFields = new FrmFindFldList(this);
    findFields->setParentName(kForm);
    addSearchFields();
    applyHidePrice(chkHidePrice->isChecked());
    if (chkHideImage->isChecked()) pnlPicture->hide();
    chkAllPList->setChecked(false);
}

void FrmProd_sel::addSearchFields() {
    // n follows the position of each item in the find list, because SelDefFItem takes a position.
    // An item added without going through this lambda would shift the numbers of those after it.
    int n = 0;
    const auto add = [&](const char* caption, const char* field, const char* op) {
        findFields->AddFItem(QString::fromUtf8(caption), QString::fromLatin1(field), QString::fromLatin1(op));
        return n++;
    };
    QList<int> defaults;
    defaults << add("코드", "p.code", "s*") << add("상품명", "p.name", "*s*") << add("규격", "norm", "*s*")
             << add("관리코드", "p.code2", "s*");
    if (appState().options.useBarcode()) {
        defaults << add("바코드", "bcode", "=");
        if (appState().options.useSixBarcodes())
            for (int i = 2; i <= 6; ++i)
                defaults << add(QStringLiteral("바코드%1").arg(i).toUtf8().constData(),
                                QStringLiteral("bcode%1").arg(i).toLatin1().constData(), "=");
    }
    // The memo can be searched but is not ticked by default, so its index is not kept.
    add("메모", "bigo", "*s*");
    // The defaults are set first and the saved choice is read after them; the other way round, the
    // defaults would be applied on top of what the user saved.
    for (int i : defaults) findFields->SelDefFItem(i);
    findFields->ReadSetting();
}

void FrmProd_sel::setUpGrids() {
    spCList->setMaxCols(3);
    commonSpreadDesign(*spCList, true, true, true, true, true);
    spCList->setText(1, 0, QStringLiteral("코드"));
    spCList->setText(2, 0, QStringLiteral("분류명"));
    spCList->setText(3, 0, QStringLiteral("실코드"));
    // The real class code sits in a hidden column, where getClassCode reads it for the product
    // query.
    spCList->setColHidden(3, true);
    spCList->setSelBackColor(kIdleSel);

    setUpProductGrid(*spPList, m_basePrices);
    applyCodeKind();
}

// Refills one of the two class boxes with the classes of a level, optionally only those whose
// fullpath starts with prefix. The first entry is a heading, so index 0 means no class chosen. If
// the query fails, the user is told and the box keeps just that heading.
void FrmProd_sel::fillClassLevel(int box, int level, const QString& prefix) {
    HCCombo* c = hcClass[size_t(box)];
    c->Clear();
    c->AddItem(level == 0 ? QStringLiteral("[대분류]") : QStringLiteral("[중분류]"));
    QString sql = QStringLiteral("SELECT code, name, fullpath FROM pclass WHERE plevel = ?");
    QVariantList params{level};
    if (!prefix.isEmpty()) {
        sql += QStringLiteral(" AND fullpath LIKE ?") + likeEscapeClause();
        // The prefix is escaped so that a % or _ in it matches itself; only the % added at the end
        // is a wildcard.
        params << likeLiteral(prefix) + QLatin1Char('%');
    }
    sql += classesByName() ? QStringLiteral(" ORDER BY name, fullpath, code")
                           : QStringLiteral(" ORDER BY fullpath, code");
    try {
        const Recordset rs = mainDb().query(sql, params);
        for (int r = 0; r < rs.rowCount(); ++r)
            c->AddItem(rs.text(r, 2).left(4) + QLatin1Char(' ') + rs.text(r, 1), -1, rs.text(r, 0));
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    // Choosing the heading here is not a user's choice, so signals are held back. The earlier
    // state is put back rather than plain false, because the caller may have blocked them already.
    const bool quiet = c->signalsBlocked();
    c->blockSignals(true);
    c->setListIndex(0);
    c->blockSignals(quiet);
}

// ---- the search ----

int FrmProd_sel::FindRecords(const QString& sFWord, const QString& param) {
    m_params = parsePickerParam(param, appState().options.useSetGoods(), appState().options.setGoodsMode());
    if (m_params.setMode) chkSetOnly->show();
    m_filters = pickerFilterSwitches(m_params, sFWord);
    SpreadGrid& g = *spPList;
    if (m_params.multiSelect) {
        g.setColHidden(pcol::Check, false);
        g.setColHidden(pcol::Qty, false);
        // The name column gives up the width of the two columns just shown, so the grid keeps its
        // total width.
        g.setColWidth(pcol::Name, g.colWidth(pcol::Name) - g.colWidth(pcol::Check) - g.colWidth(pcol::Qty));
        g.setLock(pcol::Qty, -1, false);
        if (appState().options.useBoxes() == 1) {
            g.setLock(pcol::Boxes, -1, false);
            g.setLock(pcol::Pieces, -1, false);
        }
        g.setSelectBlockOptions(BlockRows);
    } else {
        g.setSelectBlockOptions(BlockNone);
        chkAllSel->hide();
    }
    // currentFilter takes the search word from this field, so it must be filled before any list is
    // loaded below.
    txtinput->setText(sFWord);
    const auto narrow = [&g] {
        g.setColWidth(pcol::Name, std::max(1.0, g.colWidth(pcol::Name) - 4));
        g.setColWidth(pcol::Norm, std::max(1.0, g.colWidth(pcol::Norm) - 4));
    };
    // Each narrow() takes 4 from both name and size to make room. With boxes in use it runs three
    // times, so a name width of 30 becomes 18, and the price change column takes another 4. No
    // width goes below 1.
    if (m_params.storehouse > 0) {
        narrow();
        g.setColHidden(pcol::Stock, false);
        if (appState().options.useBoxes() == 1) {
            narrow();
            narrow();
            for (int c : {pcol::Boxes, pcol::Pieces, pcol::StockBoxes, pcol::StockPieces})
                g.setColHidden(c, false);
        }
    }
    if (!sFWord.isEmpty() && m_priceChangeOn && m_params.side != 2) {
        narrow();
        g.setColHidden(pcol::PriceChange, false);
    }
    loadFormIni(this, true, m_params.multiSelect ? QStringLiteral("1") : QStringLiteral("0"));

    Remembered& mem = remembered();
    // The remembered choice is restored only if it still lies within the list and there are at
    // least two classes to choose from, the heading being the third entry.
    if (mem.combo[0] > 0 && mem.combo[0] < hcClass[0]->ListCount() && hcClass[0]->ListCount() > 2) {
        hcClass[0]->blockSignals(true);
        hcClass[0]->setListIndex(mem.combo[0]);
        hcClass[0]->blockSignals(false);
        // The second box is narrowed to the restored main class before its own choice is restored,
        // because the remembered index is a position in that shorter list.
        fillClassLevel(1, 1, hcClass[0]->Text().left(2));
    }
    if (mem.combo[1] > 0 && mem.combo[1] < hcClass[1]->ListCount() && hcClass[1]->ListCount() > 2) {
        hcClass[1]->blockSignals(true);
        hcClass[1]->setListIndex(mem.combo[1]);
        hcClass[1]->blockSignals(false);
    }
    refreshSheetC();

    int count = 0;
    if (!sFWord.isEmpty() || m_filters.mainSupplierOnly) {
        chkAllPList->setChecked(true);
        setAllClasses(true);
        count = g.maxRows();
        if (m_filters.mainSupplierOnly) {
            // If the supplier's own products give no rows, that limit is dropped and the search is
            // repeated within the class list, so the user does not start with an empty window.
            if (count == 0) {
                m_filters.mainSupplierOnly = false;
                chkAllPList->setChecked(false);
                setAllClasses(false);
                count = g.maxRows();
            } else {
                setWindowTitle(m_caption + QStringLiteral(" - 해당 매입처 상품만 보기 설정상태"));
            }
        }
    } else {
        if (mem.classRow > 0 && mem.classRow <= spCList->maxRows()) spCList->setActiveCell(2, mem.classRow);
        Refresh_SheetP(getClassCode(-2));
        // Browsing by class is never reported as a single hit: 0 or 1 rows are returned as 2,
        // while 5 stay 5. The one-row step below therefore applies to searches only.
        count = g.maxRows() > 1 ? g.maxRows() : 2;
    }
    // A single hit settles the pick at once: m_result is ready when the method returns.
    if (count == 1) {
        m_result = makeResultRec(1);
        mem.productRow = 1;
    }
    return count;
}

// Gathers the query conditions from the controls, the caller's parameters and the switches worked
// out by FindRecords. It leaves storehouses empty; Refresh_SheetP fills that in from the grid's
// columns.
ProductPickerFilter FrmProd_sel::currentFilter(const QString& classCode) const {
    ProductPickerFilter f;
    f.classCode = classCode;
    f.allClasses = chkAllPList->isChecked();
    f.customer = m_params.customer;
    f.side = m_params.side;
    f.storehouse = m_params.storehouse;
    f.stockPerStorehouse = m_stockPerStorehouse;
    f.mainSupplierOnly = m_filters.mainSupplierOnly;
    f.assignedProductsOnly = m_filters.assignedProductsOnly;
    f.assignedClassesOnly = m_filters.assignedClassesOnly;
    f.traded = m_filters.traded;
    f.setMode = m_params.setMode;
    f.setOnly = chkSetOnly->isChecked();
    f.searchWord = txtinput->text();
    if (findFields->SelCount() > 0) {
        for (int i = 0; i < findFields->lstFindFld()->count(); ++i)
            if (findFields->isFieldTicked(i))
                f.searchFields.push_back({findFields->fieldName(i), findFields->fieldOperator(i)});
    }
    f.spec = filterField(Filter::Size)->text();
    f.name = filterField(Filter::Name)->text();
    f.memo = filterField(Filter::Memo)->text();
    f.loadPlace = filterField(Filter::LoadPlace)->text();
    f.orderByCode = cmbOrderBy->currentIndex() == 0;
    // The year narrows the list by its last digit: "2024년" gives "4". A word search made before
    // the window is shown ignores it, since the user has not yet seen the preset year and products
    // of other years would be missed.
    if (cmbYear->count() > 1 && cmbYear->currentIndex() > 0 && (f.searchWord.isEmpty() || isVisible()))
        f.yearDigit = cmbYear->currentText().mid(3, 1);
    f.rowLimit = hclimit->rowLimit();
    return f;
}

// Empties and refills the product grid for a class, using the present filter. Redrawing is off and
// the wait cursor on meanwhile, so any new way out of the method must restore both.
void FrmProd_sel::Refresh_SheetP(const QString& classCode) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SpreadGrid& g = *spPList;
    g.setRedraw(false);
    g.setMaxRows(0);
    // An empty id on the last column means the storehouse columns have not been added yet, so they
    // are added once per window and not at every reload.
    if (m_stockPerStorehouse && spPList->colId(spPList->maxCols()).isEmpty()) {
        try {
            addStorehouseColumns(*spPList, ProductPickerQuery::readStorehouses(mainDb()));
        } catch (const DbError& e) {
            svc::showStatementFailure(e);
        }
    }
    ProductPickerFilter f = currentFilter(classCode);
    // Read from the grid after the step above, so the query asks for the storehouses that have a
    // column to show them.
    f.storehouses = storehouseColumns(g);
    try {
        const Recordset rs = ProductPickerQuery(f, ProductPickerOptions::current()).run(mainDb());
        fillProductRows(g, rs);
    } catch (const DbError& e) {
        // A failure partway through filling could leave some rows behind, so the grid is emptied
        // again before the error is shown.
        g.setMaxRows(0);
        svc::showStatementFailure(e);
    }
    if (g.maxRows() > 0) {
        // The remembered row may come from a longer list, so one that no longer exists gives way
        // to row 1. The column follows the kind of code shown.
        const int row = remembered().productRow;
        g.setActiveCell(pcol::Code + cmbCodeType->currentIndex(), row >= 1 && row <= g.maxRows() ? row : 1);
        if (!f.searchWord.isEmpty() && m_params.side == 1) {
            if (m_priceChangeOn) markPrePrice();
            if (m_marksOn && !m_params.customer.isEmpty()) markPreProduct(f.searchWord);
        }
    }
    g.setRedraw(true);
    if (g.activeRow() > 0) loadProdImg(g.activeRow());
    g.setHeaderText(pcol::Check, 0, QStringLiteral("0"));
    QApplication::restoreOverrideCursor();
}

// ---- class list ----

void FrmProd_sel::refreshSheetC() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    spCList->setMaxRows(0);
    QString prefix;
    if (hcClass[1]->ListIndex() > 0)
        prefix = hcClass[1]->Text().left(4);
    else if (hcClass[0]->ListIndex() > 0)
        prefix = hcClass[0]->Text().left(2);
    const bool byName = classesByName();
    try {
        const Recordset rs = pickerClassList(mainDb(), prefix, m_filters.assignedClassesOnly,
                                             m_params.customer, m_params.side, byName);
        spCList->setMaxRows(rs.rowCount());
        for (int r = 0; r < rs.rowCount(); ++r) {
            spCList->setText(1, r + 1, rs.text(r, 2));
            spCList->setText(3, r + 1, rs.text(r, 0));
            spCList->setText(2, r + 1, rs.text(r, 1));
        }
        if (rs.rowCount() > 0) spCList->setActiveCell(2, 1);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    QApplication::restoreOverrideCursor();
}

// Returns an empty code when the class list has no rows, so there is no cell to read.
QString FrmProd_sel::getClassCode(int row) const {
    if (spCList->maxRows() == 0) return QString();
    return getSpreadText(*spCList, 3, row);
}

void FrmProd_sel::refreshActiveClass() { Refresh_SheetP(getClassCode(-2)); }

// Switches between all classes and one class at a time. The class name column appears only for all
// classes, where the rows can differ in class. It does not tick chkAllPList, which currentFilter
// reads, so FindRecords sets that box first.
void FrmProd_sel::setAllClasses(bool on) {
    spPList->setColHidden(pcol::ClassName, !on);
    m_classPanel->setVisible(!on);
    if (!on) {
        // A class box holding only its heading offers no choice and stays hidden.
        hcClass[0]->setVisible(hcClass[0]->ListCount() > 1);
        hcClass[1]->setVisible(hcClass[1]->ListCount() > 1);
    }
    refreshActiveClass();
    // FindRecords gets here before the window is shown; the first focus is then left to showEvent.
    if (isVisible() && spPList->maxRows() > 0) spPList->setFocus();
}

void FrmProd_sel::searchEntered() {
    refreshActiveClass();
    if (spPList->maxRows() == 0)
        msgInfo(QStringLiteral("검색된 자료가 없습니다."));
    else
        spPList->setFocus();
}

// Gives the first focus to the widest choice still open: a main class box not yet used, then the
// middle one, then the class list. With at most one class, or with the class panel hidden, it goes
// straight to the products.
void FrmProd_sel::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (spCList->maxRows() > 1 && m_classPanel->isVisible()) {
        if (hcClass[0]->isVisible() && hcClass[0]->ListIndex() == 0 && hcClass[0]->ListCount() > 2)
            hcClass[0]->setFocus();
        else if (hcClass[1]->isVisible() && hcClass[1]->ListIndex() == 0 && hcClass[1]->ListCount() > 2)
            hcClass[1]->setFocus();
        else
            spCList->setFocus();
    } else {
        spPList->setFocus();
    }
}

void FrmProd_sel::keyPressEvent(QKeyEvent* e) {
    // Enter belongs to the fields and grids; it never closes the window.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
}

bool FrmProd_sel::eventFilter(QObject* o, QEvent* e) {
    if ((o == spPList || o == spCList) && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        static_cast<SpreadGrid*>(o)->setSelBackColor(e->type() == QEvent::FocusIn ? kFocusSel : kIdleSel);
        // With multiple selection the product grid works cell by cell while it has the focus, and
        // shows whole rows again when it loses it.
        if (o == spPList && multiSelect())
            spPList->setOperationMode(e->type() == QEvent::FocusIn ? SpreadOperation::Normal
                                                                   : SpreadOperation::RowMode);
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 6; ++i)
            if (o == imgPic[size_t(i)]) {
                zoomPicture(i);
                // The release is consumed here, so the picture label does not handle it as well.
                return true;
            }
    }
    return QDialog::eventFilter(o, e);
}

void registerProductPicker() {
    // The registry gets a factory, not a window: each call builds a new picker without a parent,
    // and its constructor already reads settings and the database.
    windowRegistry().registerWindow(wn::ProductPicker, [] { return new FrmProd_sel; });
}
