/*
 * Manages products in one window, with a grid of classes beside a grid of the products in the
 * chosen class or in all classes. DispProdList gathers the search and filter controls into one
 * filter, fills the product grid and then updates the counts. Adding, editing and copying happen
 * in a separate modal window. Changes come back as notices, which syncRow applies to a single row
 * or, for bulk changes, query answers with a full reload. Hidden purchase prices have to be
 * respected in both ways of filling a row.
 */
#include "master/products/FrmProd_admin.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "common/AppState.h"
#include "common/Colors.h"
#include "common/LayoutFile.h"
#include "common/ListOrder.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/MdiChild.h"
#include "common/widgets/WindowPlace.h"
#include "controls/HCCombo.h"
#include "controls/HCLimit.h"
#include "controls/HCText.h"
#include "controls/NoticeFollower.h"
#include "controls/ProgressDialog.h"
#include "controls/SearchModeCombo.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/PickerProtocol.h"
#include "controls/windows/PlaceForm.h"
#include "controls/windows/WindowRegistry.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/FrmSPPrint_Preview.h"  // completes cFpPreview.h
#include "grid/SpreadDesign.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadMenu.h"
#include "grid/SpreadRowDelete.h"
#include "grid/cFpPreview.h"
#include "master/products/ProductList.h"
#include "master/products/ProductStore.h"
#include "services/Authority.h"
#include "services/ServiceSql.h"

namespace {
const QString kFrmProdAdmin = QStringLiteral("FrmProd_admin");
const QString kAdminWhere = QStringLiteral("Form FrmProd_admin");
// Used for the permission check, for finding an open window and for creating one, so all three
// must know the window by this name.
const QString kOpeningStock = QStringLiteral("FrmInvnBase_spr");
// Row colours: red for hidden products, blue for set products and black for the rest.
const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kBlack(0, 0, 0);

}  // namespace

// The order matters: the controls must exist before the grid design and the layout are applied,
// and initControls comes last because it replaces header texts that belong to the finished grid.
FrmProd_admin::FrmProd_admin(QWidget* parent)
    : FormWindow({kFrmProdAdmin, QStringLiteral("상품 관리"), QString(), QString()}, parent) {
    // Works out to 1002 by 605 pixels.
    resize(15030 / 15, 9075 / 15);
    buildControls();
    btnShopManage->setVisible(appState().options.useShoppingMall());
    // the import window is not part of every build
    btnDataImp->setVisible(windowRegistry().isAvailable(QStringLiteral("FrmTool_ImpData")));
    setSpreadDesign();
    placeAtTopCentre(this);
    frame().loadLayout();
    // The first query waits until the window is shown. Classes are read before products because
    // the product list is asked for by class code.
    frame().onFirstShow([this] {
        DispClassList();
        DispProdList(GetClassCode(-2));
    });
    // an empty class opens the add at once
    frame().onAccessGranted([this] {
        if (spPList->maxRows() == 0) recAdd();
    });
    // The first callback can update a single row, while the last one reads the whole list again;
    // the middle one is left empty.
    new NoticeFollower(this, {RecordKind::Product},
                       {[this](const RecordChange& c) { SyncUpdateProd(c); }, {}, [this] { query(); }});
    // the class combos start hidden; the class grid takes their place
    hcClass[0]->hide();
    hcClass[1]->hide();
    initControls();
}

void FrmProd_admin::initControls() {
    for (HCText* f : htField) f->setText(QString());
    // Business type 3 gets other captions in header row 0 and a year combo. DispProdList tests the
    // same type before it uses the year.
    if (appState().options.businessType() == 3) {
        spPList->setText(PSalePrice, 0, QStringLiteral("정    가"));
        spPList->setText(PMargin, 0, QStringLiteral("매입율"));
        cmbYear->show();
        cmbYear->addItem(QStringLiteral("[년도]"));
        const int year = QDate::currentDate().year();
        // In 2024 the entries after the placeholder are 2022 to 2025, so index 3 below is the
        // current year.
        for (int y = year - 2; y <= year + 1; ++y) cmbYear->addItem(QStringLiteral("%1년").arg(y));
        cmbYear->setCurrentIndex(3);
    }
    cmbOrderBy->setCurrentIndex(listOrder(ListOrder::Products));
    btnProdSetSave->setEnabled(appState().options.useSetGoods());
    fillClassCombos();
    fillFindKey();
    fillSearchModeCombo(cmbFindOP, 0);
    // The empty class code stands for the class now selected, and true asks for the overall count
    // as well.
    dispRecCount(true, QString());
    // The option overrides the user's own choice: the box is ticked and disabled. Otherwise the
    // last saved state is restored, with a missing setting read as not hidden.
    if (appState().options.hideBuyPrice()) {
        chkHidePrice->setChecked(true);
        chkHidePrice->setEnabled(false);
    } else {
        chkHidePrice->setChecked(getSetting(QStringLiteral("Config"), QStringLiteral("HideBuyPrice"),
                                            QStringLiteral("0")) == QLatin1String("1"));
    }
    txtBasicUnit->setText(
        getSetting(QStringLiteral("Config"), QStringLiteral("상품기본단위"), QStringLiteral("EA")));
}

void FrmProd_admin::fillFindKey() {
    // The second text becomes the item data, which DispProdList passes on as findColumns. It may
    // name several columns separated by commas, as the barcode entry does with bcode to bcode6.
    const char* items[][2] = {{"코드", "p.code"},
                              {"관리코드", "p.code2"},
                              {"상품명", "p.name"},
                              {"규격", "norm"},
                              {"비고", "bigo"},
                              {"단위", "unit"},
                              {"바코드", "bcode,bcode2,bcode3,bcode4,bcode5,bcode6"},
                              {"적재위치", "loadplace"}};
    for (const auto& it : items) cmbFindKey->addItem(QString::fromUtf8(it[0]), QString::fromLatin1(it[1]));
    cmbFindKey->setCurrentIndex(2);
}

// ---- product list ----

void FrmProd_admin::query() { DispProdList(GetClassCode(-2)); }

// The subtitle names what is printed: all products, or the class in the active row. It stays empty
// between the brackets when the class grid has no rows.
void FrmProd_admin::printList() {
    const bool all = chkAllPList->isChecked();
    QString shown = QStringLiteral("전체상품");
    if (!all) shown = spCList->maxRows() > 0 ? spCList->getText(CName, spCList->activeRow()) : QString();
    fpPreviewInstance().SpreadPreview(spPList, kFrmProdAdmin, QStringLiteral("품목 리스트"),
                                      appState().companyName,
                                      QStringLiteral("( ") + shown + QStringLiteral(" )"), all ? 2 : 1, 0.5,
                                      0.5, 0.5, 0.5, true, 1, QString(), false);
}

void FrmProd_admin::exportList() {
    exportToExcelFile(*spPList, QStringLiteral("Sheet1"), true, false, false, true, true);
}

// Reloads the product grid from the current filter controls. With no class code and the
// all-products box off there is nothing to ask for, so the grid stays empty and just the counts
// are refreshed.
void FrmProd_admin::DispProdList(const QString& classCode) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SpreadGrid& g = *spPList;
    // Must be read before the rows are removed. It is a position, not a product, so after a
    // changed filter the cursor may land on another product.
    const int remembered = g.activeRow();
    g.setRedraw(false);
    g.setMaxRows(0);
    if (!classCode.isEmpty() || chkAllPList->isChecked()) {
        ProductListFilter f;
        f.classCode = classCode;
        f.allClasses = chkAllPList->isChecked();
        f.showHidden = chkShowHidden->isChecked();
        f.office = appState().loginOffice;
        f.businessType = appState().options.businessType();
        // Index 0 is the placeholder and means no year filter. Otherwise the filter takes the
        // fourth character of the entry, so "2024년" gives "4".
        if (f.businessType == 3 && cmbYear->currentIndex() > 0)
            f.yearDigit = cmbYear->currentText().mid(3, 1);
        f.loginUserCode = appState().loginUserCode;
        f.findColumns = cmbFindKey->currentData().toString();
        f.findText = htName->text();
        f.findMode = cmbFindOP->currentText();
        f.normPattern = filterField(Filter::Size)->text();
        f.namePattern = filterField(Filter::Name)->text();
        f.bigoPattern = filterField(Filter::Memo)->text();
        f.orderBy = cmbOrderBy->currentIndex();
        f.rowLimit = hclimit->rowLimit();
        Recordset rs;
        try {
            // If the query throws, rs stays empty: the grid ends with no rows, and the redraw and
            // the cursor are still restored below.
            rs = ProductList(mainDb()).query(f);
        } catch (const DbError& e) {
            showTrappedError(e, QStringLiteral("DispProdList"), kAdminWhere);
        }
        const bool noBuyPrice = appState().options.hideBuyPrice();
        g.setMaxRows(rs.rowCount());
        for (int i = 0; i < rs.rowCount(); ++i) {
            const int r = i + 1;
            g.setText(PClassCode, r, rs.text(i, "classcode"));
            g.setText(PClassName, r, rs.text(i, "cname"));
            g.setText(PCode, r, rs.text(i, "code"));
            g.setText(PCode2, r, rs.text(i, "code2"));
            g.setText(PBarcode, r, rs.text(i, "bcode"));
            g.setText(PName, r, rs.text(i, "pname"));
            g.setText(PNorm, r, rs.text(i, "norm"));
            g.setText(PUnit, r, rs.text(i, "unit"));
            g.setValue(PPackQnt, r, rs.toDouble(i, "packqnt"));
            g.setText(PColor, r, QStringLiteral("■"));
            const QColor colour = colorFromBgr(int(rs.toInt(i, "color")));
            g.setValue(PSalePrice, r, rs.toDouble(i, "saleprice"));
            // The price is left out of the grid, not merely hidden with its column, so printing
            // and export, which work from this grid, have no figure to show.
            if (!noBuyPrice) g.setValue(PBuyPrice, r, rs.toDouble(i, "buyprice"));
            g.setValue(PSafeQnt, r, rs.toDouble(i, "safeqnt"));
            g.setValue(PSafeQntMax, r, rs.toDouble(i, "safeqntmax"));
            g.setText(PLoadPlace, r, rs.text(i, "loadplace"));
            g.setText(PMemo, r, rs.text(i, "bigo"));
            const qint64 taxmode = rs.toInt(i, "taxmode");
            // The grid shows a word for the tax mode, while PVatValue keeps the number itself.
            g.setText(PVat, r, taxmode == 0 ? QStringLiteral("면세") : QStringLiteral("과세"));
            g.setValue(PVatValue, r, double(taxmode));
            // Relies on the six picture columns following PPic1 without a gap, matching the fields
            // pic1 to pic6.
            for (int k = 0; k < 6; ++k)
                g.setText(PPic1 + k, r, rs.text(i, QStringLiteral("pic%1").arg(k + 1)));
            g.setText(PStockKind, r, QString::number(rs.toInt(i, "bmanage")));
            g.setText(POnlineHidden, r, rs.toInt(i, "onlinehidden") ? QStringLiteral("1") : QString());
            // Hidden takes precedence: a hidden set product turns red across the row, whereas a
            // visible one has just its name in blue.
            if (rs.toInt(i, "hidden") == 1)
                g.setForeColor(-1, r, kRed);
            else if (rs.toInt(i, "bmanage") == 2)
                g.setForeColor(PName, r, kBlue);
            // Has to follow the row colour, since column -1 addresses the whole row including this
            // cell. The same colour for text and background makes the cell a solid patch.
            g.setForeColor(PColor, r, colour);
            g.setBackColor(PColor, r, colour);
        }
        // Goes back to the remembered row if it still exists: with row 12 remembered and 8 rows
        // returned, the cursor goes to row 1.
        if (g.maxRows() > 0)
            g.setActiveCell(PName, remembered >= 1 && remembered <= g.maxRows() ? remembered : 1);
    }
    dispRecCount(false, classCode);
    g.setRedraw(true);
    QApplication::restoreOverrideCursor();
}

// The first label counts the class and the second all products; the second is refreshed only on
// request, as switching the class does not alter it. Both counts follow the box that shows hidden
// products.
void FrmProd_admin::dispRecCount(bool all, const QString& classCode) {
    const QString cls = classCode.isEmpty() ? GetClassCode(-2) : classCode;
    try {
        ProductList list(mainDb());
        lblRecCount[0]->setText(QString::number(list.count(chkShowHidden->isChecked(), cls)));
        if (all) lblRecCount[1]->setText(QString::number(list.count(chkShowHidden->isChecked())));
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("DispRecCount"), kAdminWhere);
    }
}

// Row -2 stands for the active row. An empty grid gives an empty string, which callers take as
// nothing selected.
QString FrmProd_admin::GetProdCode(int row) const {
    if (spPList->maxRows() == 0) return QString();
    return spPList->getText(PCode, row == -2 ? spPList->activeRow() : row);
}

// Switches between one class and all classes. Both grids are hidden while columns and controls
// change, and the list is read again once the new state is in place. The class columns are shown
// only for all classes, as they would repeat one value otherwise.
void FrmProd_admin::onAllClassesToggled(bool on) {
    spCList->hide();
    spPList->hide();
    spPList->setColHidden(PClassCode, !on);
    spPList->setColHidden(PClassName, !on);
    if (on && spPList->activeRow() >= 1) spPList->setActiveCell(PClassCode, spPList->activeRow());
    const bool perClass = !on;
    lblRecCount[0]->setVisible(perClass);
    // The label is looked up by its object name, so renaming it would leave it visible without any
    // error.
    if (auto* slash = findChild<QLabel*>(QStringLiteral("lblSlash"))) slash->setVisible(perClass);
    btnPClsDel->setEnabled(perClass);
    btnCRefresh->setEnabled(perClass);
    hcClass[0]->setVisible(perClass);
    hcClass[1]->setVisible(perClass);
    spCList->setVisible(perClass);
    spPList->show();
    query();
    if (spPList->maxRows() > 0) spPList->setFocus();
}

// The setting is saved only while the window is visible, but the columns follow the box either
// way.
void FrmProd_admin::onHidePriceToggled(bool on) {
    if (isVisible())
        saveSetting(QStringLiteral("Config"), QStringLiteral("HideBuyPrice"),
                    on ? QStringLiteral("1") : QStringLiteral("0"));
    // both columns' widths go to (and come back from) the name column
    hideSpreadColumnInto(*spPList, PBuyPrice, PName, on);
    // The margin is hidden along with the purchase price, because together with the sale price it
    // would let the price be worked out.
    hideSpreadColumnInto(*spPList, PMargin, PName, on);
}

// ---- commands ----

void FrmProd_admin::openSaveWindow(int mode, const QString& classCode, const QString& param, bool continueAdd,
                                   QWidget* anchor) {
    // The registry may return null, in which case nothing opens.
    QWidget* w = windowRegistry().create(wn::ProductSave);
    if (!w) return;
    // Mode 1 adds, while procRecEditOrCopy passes 2 to edit and another value to copy. param
    // carries the product code, which is empty for an add.
    if (auto* form = dynamic_cast<AddRecordForm*>(w))
        form->SetFormMode(
            mode, this, param,
            {{QStringLiteral("classCode"), classCode}, {QStringLiteral("continueAdd"), continueAdd}});
    placeFormNearControl(w, anchor, 2, 3);
    showModalOver(w, this);
    // Deleting here relies on showModalOver returning only after the window has been closed.
    delete w;
    spPList->setFocus();
}

void FrmProd_admin::recAdd() {
    // a class list that was not read says nothing of the classes: read it first
    if (!m_classesRead) DispClassList();
    // Still unread after the second try means the read failed, so the add stops here rather than
    // claim that no class exists.
    if (!m_classesRead) return;
    const QString cls = GetClassCode(-2);
    // A single row without a code means that no class has been registered, and a product needs
    // one.
    if (spCList->maxRows() == 1 && cls.isEmpty()) {
        msgInfo(QStringLiteral("등록된 대분류가 하나도 없습니다. 먼저, 대분류를 등록하세요."));
        spCList->setFocus();
        return;
    }
    openSaveWindow(1, cls, QString(), true, pnlBottom);
}

// Mode 2 edits and any other value copies. The class code is passed empty, since the product's own
// code identifies the record.
void FrmProd_admin::procRecEditOrCopy(int mode) {
    const QString missing = mode == 2 ? QStringLiteral("먼저 그리드에서 수정할 자료를 선택하세요.")
                                      : QStringLiteral("먼저 그리드에서 복사할 자료를 선택하세요.");
    const QString code = GetProdCode(-2);
    if (code.isEmpty()) {
        msgInfo(missing);
        spPList->setFocus();
        return;
    }
    // a set product is kept elsewhere
    if (spPList->getText(PStockKind, spPList->activeRow()) != QLatin1String("2"))
        openSaveWindow(mode, QString(), code, false, pnlTop);
    spPList->setFocus();
}

// Hands deleteSelectedRows the steps it needs: how to find a row's code, how to delete it and how
// to show progress. The callbacks hold references to the local progress and count, so they must
// not be called after this method returns.
void FrmProd_admin::prodDelete() {
    std::unique_ptr<FrmProgress> progress;
    int count = 0;
    SpreadRowDelete steps;
    steps.codeOf = [this](int row) { return GetProdCode(row); };
    steps.remove = [](const QString& code) {
        return ProductStore(mainDb(), appState().options).remove(code);
    };
    steps.started = [this, &progress, &count](int n) {
        count = n;
        progress = std::make_unique<FrmProgress>(this);
        progress->SetFormMode(QStringLiteral("자료 삭제중..."), n);
    };
    steps.deletedOne = [&progress, &count](int deleted) {
        // The last deletion does not advance the bar: with five rows it moves after the first
        // four, and the finished step closes it.
        if (deleted < count) progress->ProgInc();
    };
    steps.finished = [&progress] { progress->close(); };
    // A negative result ends the method without touching the counts.
    if (deleteSelectedRows(*spPList, steps) < 0) return;
    dispRecCount(true, QString());
    spPList->setFocus();
}

// Checks the permission first, then brings an already open window to the front instead of creating
// a second one.
void FrmProd_admin::openBaseInvn() {
    if (!passAuthority(kOpeningStock, QStringLiteral("기초재고 등록"))) return;
    for (QWidget* w : loadedForms())
        if (w->objectName().compare(kOpeningStock, Qt::CaseInsensitive) == 0) {
            formFocus(w);
            return;
        }
    QWidget* w = windowRegistry().create(kOpeningStock);
    if (w) openBeside(w, this);
}

void FrmProd_admin::openDataImport() {
    // data type 0: products
    windowRegistry().open(QStringLiteral("FrmTool_ImpData"), {0, QVariant::fromValue<QObject*>(this)});
}

// ---- row refresh ----

void FrmProd_admin::SyncUpdateProd(const RecordChange& change) {
    // many products at once (an import): the list is read again
    if (change.kind == RecordKind::Product && change.code.isEmpty())
        query();
    else if (const auto p = changedProductRow(change))
        syncRow(*p, change.mode, change.setProduct);
}

// Brings one row in line with a changed product without reading the list again. The search and
// filter fields are not applied here, so the row follows them again at the next query.
void FrmProd_admin::syncRow(const ProductRow& p, ChangeMode mode, bool bProdSet) {
    SpreadGrid& g = *spPList;
    // An added product is not searched for; 0 means no row yet, the same as a product that is not
    // listed.
    int row = mode == ChangeMode::Added ? 0 : findProductRow(g, PCode, p.record.code);
    // The product is outside the class shown. If it is listed, it has been moved away, for
    // instance from class A to B while A is open, so its row is removed. Otherwise just the counts
    // change.
    if (!chkAllPList->isChecked() && p.record.classcode != GetClassCode(-2)) {
        if (row >= 1) {
            deleteSpreadRow(g, row, false, true);
            dispRecCount(false, QString());
        } else {
            dispRecCount(true, QString());
        }
        return;
    }
    if (mode == ChangeMode::Added) {
        // The new row goes to the end whatever the sort order, until the list is read again.
        g.setMaxRows(g.maxRows() + 1);
        row = g.maxRows();
        dispRecCount(true, QString());
    }
    // A changed product that is not in the list, perhaps because a filter left it out, needs no
    // update.
    if (row < 1) return;
    // Tells fillRow which column of this grid takes which field.
    ProductColumns c;
    c.classCode = PClassCode;
    c.className = PClassName;
    c.code = PCode;
    c.code2 = PCode2;
    c.barcode = PBarcode;
    c.name = PName;
    c.norm = PNorm;
    c.unit = PUnit;
    c.salePrice = PSalePrice;
    // With purchase prices hidden, 0 is passed in place of the column number, in keeping with
    // DispProdList, which leaves that column unfilled.
    c.buyPrice = appState().options.hideBuyPrice() ? 0 : int(PBuyPrice);
    c.memo = PMemo;
    c.vat = PVat;
    c.vatValue = PVatValue;
    c.firstPicture = PPic1;
    c.packQnt = PPackQnt;
    c.safeQnt = PSafeQnt;
    c.safeQntMax = PSafeQntMax;
    c.loadPlace = PLoadPlace;
    c.stockKind = PStockKind;
    c.onlineHidden = POnlineHidden;
    c.color = PColor;
    fillRow(g, row, p, c);
    const bool setProduct = bProdSet || p.record.bmanage == 2;
    // Hidden goes before set product, as in DispProdList. Black has to be set explicitly, because
    // the row may still be red from before the product was made visible again.
    g.setForeColor(-1, row, p.record.hidden ? kRed : setProduct ? kBlue : kBlack);
    if (!setProduct) {
        // the colour square keeps its own colour over the row's
        const QColor colour = colorFromBgr(p.record.color);
        g.setForeColor(PColor, row, colour);
    }
    // Moves the cursor to the changed row and keeps its column, or takes column 1 if the active
    // column is below that.
    g.setActiveCell(qMax(1, g.activeCol()), row);
}

// ---- window ----

FrmProd_admin::~FrmProd_admin() = default;
