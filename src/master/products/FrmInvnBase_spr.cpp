/*
 * Shows the opening stock of one storehouse in a grid and saves each edited quantity or price at
 * once. The constructor builds the controls, restores the settings and only then connects the
 * signals; the first query waits for showEvent. Each query rebuilds the grid from the search
 * controls. An edit passes through onEditMode twice, at its start to remember the old value and at
 * its end to save the new one or put the old one back. Opening and current quantity move together
 * by the same difference.
 */
#include "master/products/FrmInvnBase_spr.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/ListOrder.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "common/widgets/LayoutFile.h"
#include "controls/HCCombo.h"
#include "controls/HCLimit.h"
#include "controls/HCText.h"
#include "controls/SearchModeCombo.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/PlaceForm.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/FrmSPPrint_Preview.h"  // completes cFpPreview.h
#include "grid/SpreadDesign.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadMenu.h"
#include "grid/cFpPreview.h"
#include "master/products/OpeningStock.h"
#include "master/products/ProductClassTree.h"

namespace {
const QString kFrmInvnBaseSpr = QStringLiteral("FrmInvnBase_spr");

QLabel* caption(const QString& text, QWidget* parent) { return new QLabel(text, parent); }
}  // namespace

FrmInvnBase_spr::FrmInvnBase_spr(QWidget* parent) : QWidget(parent) {
    setObjectName(kFrmInvnBaseSpr);
    setWindowTitle(QStringLiteral("기초재고 관리"));
    // Comes to 849 by 605 before the grid's columns are measured; the width may still grow below.
    resize(12735 / 15, 9075 / 15);

    chkShowCurInvn = new QCheckBox(QStringLiteral("현재고 보기"), this);
    chkShowCurInvn->setObjectName(QStringLiteral("chkShowCurInvn"));
    chkEditLock = new QCheckBox(QStringLiteral("수정시 묻기"), this);
    chkEditLock->setObjectName(QStringLiteral("chkEditLock"));
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    btnPrint = new QPushButton(QStringLiteral("인쇄 F7"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnExcel = new QPushButton(QStringLiteral("엑셀 F8"), this);
    btnExcel->setObjectName(QStringLiteral("btnExcel"));
    btnClose = new QPushButton(QStringLiteral("닫기"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    hclimit = new HCLimit(this);
    hclimit->setObjectName(QStringLiteral("hclimit"));
    hclimit->setWindowName(kFrmInvnBaseSpr);

    hcmbPCls = new HCCombo(this);
    hcmbPCls->setObjectName(QStringLiteral("hcmbPCls"));
    hcmbSHouse = new HCCombo(this);
    hcmbSHouse->setObjectName(QStringLiteral("hcmbSHouse"));
    htName = new HCText(this);
    htName->setObjectName(QStringLiteral("htName"));
    htName->setAutoTab(false);
    cmbFindKey = new QComboBox(this);
    cmbFindKey->setObjectName(QStringLiteral("cmbFindKey"));
    cmbFindOP = new QComboBox(this);
    cmbFindOP->setObjectName(QStringLiteral("cmbFindOP"));
    btnQuery = new QPushButton(QStringLiteral("조회"), this);
    btnQuery->setObjectName(QStringLiteral("btnQuery"));

    spList = new SpreadGrid(this);
    spList->setObjectName(QStringLiteral("spList"));

    auto* top = new QHBoxLayout;
    top->addWidget(chkShowCurInvn);
    top->addWidget(chkEditLock);
    top->addStretch();
    top->addWidget(caption(QStringLiteral("전체 자료수:"), this));
    top->addWidget(lblCount);
    top->addWidget(hclimit);
    top->addWidget(btnPrint);
    top->addWidget(btnExcel);
    top->addWidget(btnClose);
    auto* search = new QHBoxLayout;
    search->addWidget(caption(QStringLiteral("대분류:"), this));
    search->addWidget(hcmbPCls, 2);
    search->addWidget(caption(QStringLiteral("창고:"), this));
    search->addWidget(hcmbSHouse, 1);
    search->addWidget(caption(QStringLiteral("검색(F3):"), this));
    search->addWidget(htName, 2);
    search->addWidget(cmbFindKey);
    search->addWidget(cmbFindOP);
    search->addWidget(btnQuery);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(search);
    main->addWidget(spList, 1);

    // Must come before the measuring, which needs the column widths and the hidden columns set
    // there.
    setupStockGrid();
    // every shown column side by side at the opening size, so that moving to the next cell never
    // scrolls the grid under the mouse
    int columns = 2 * spList->frameWidth() + spList->verticalScrollBar()->sizeHint().width() + 16;
    // The row header takes up room only when it is shown.
    if (!spList->verticalHeader()->isHidden()) columns += spList->verticalHeader()->sizeHint().width();
    // The grid's own columns count from 1, Qt's from 0, hence c - 1. The current stock column is
    // still hidden at this point and adds nothing.
    for (int c = 1; c <= spList->maxCols(); ++c)
        if (!spList->isColumnHidden(c - 1)) columns += spList->columnWidth(c - 1);
    const QMargins edge = main->contentsMargins();
    // The window can only get wider here, and the layout's margins come on top of the columns.
    resize(std::max(width(), columns + edge.left() + edge.right()), height());
    // at the top of the main window's inner area, centred
    placeAtTopCentre(this);
    loadFormIni(this);
    // Taken after the stored layout is loaded, so closeEvent can tell whether the user has moved
    // or resized the window since.
    m_openedGeometry = geometry();
    fillSearchKeys();
    fillSearchModeCombo(cmbFindOP, 0);

    // Added first, so that index 0 below selects it. Its path is empty, and the filter then names
    // no class.
    hcmbPCls->AddItem(QStringLiteral("[전체 분류]"), -1, QString());
    // After a database error the window still opens, with the entries added so far.
    try {
        for (const ClassEntry& c : ProductClassTree(mainDb()).classes(2, QString(), classesByName()))
            hcmbPCls->AddItem(c.code + QLatin1Char(' ') + c.name, -1, c.fullpath);
        for (const auto& [code, name] : storehouseList(mainDb()))
            hcmbSHouse->AddItem(name, -1, QString::number(code));
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("Form_Load"), QStringLiteral("Form FrmInvnBase_spr"));
    }
    hcmbPCls->setListIndex(0);
    // The items carry the storehouse code as a string, so the login storehouse is looked up in the
    // same form.
    hcmbSHouse->FindCODE(QString::number(appState().loginStorehouse), true);
    hcmbSHouse->SetListSize(3440, 0);
    // the box is never narrower than its longest storehouse name
    hcmbSHouse->cmbMain()->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    chkEditLock->setChecked(getSetting(QStringLiteral("Config"), QStringLiteral("BaseInvn_Lock"),
                                       QStringLiteral("0")) == QLatin1String("1"));
    const bool showCur = getSetting(QStringLiteral("Config_Form"), QStringLiteral("기초재고_현재고보기"),
                                    QStringLiteral("0")) == QLatin1String("1");
    // Set before the signals are connected, so restoring the setting does not run the toggle
    // handler. The column is therefore switched by hand on the next line.
    chkShowCurInvn->setChecked(showCur);
    showCurrentStockColumn(showCur);
    showProductCount();

    connect(chkEditLock, &QCheckBox::toggled, this, [this](bool on) {
        // Only a change made while the window is on screen is written to the settings.
        if (isVisible())
            saveSetting(QStringLiteral("Config"), QStringLiteral("BaseInvn_Lock"),
                        on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(chkShowCurInvn, &QCheckBox::toggled, this, [this](bool on) {
        if (isVisible())
            saveSetting(QStringLiteral("Config_Form"), QStringLiteral("기초재고_현재고보기"),
                        on ? QStringLiteral("1") : QStringLiteral("0"));
        // Outside the visibility test: the column follows the box in any case, and only the saving
        // depends on it.
        showCurrentStockColumn(on);
    });
    connect(btnPrint, &QPushButton::clicked, this, &FrmInvnBase_spr::printList);
    connect(btnExcel, &QPushButton::clicked, this, &FrmInvnBase_spr::exportList);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnQuery, &QPushButton::clicked, this, &FrmInvnBase_spr::refreshOpeningStock);
    // Shared by both combo boxes and Enter in the search box. While the window is not visible it
    // does nothing, since showEvent makes the first query.
    auto queryAndFocus = [this] {
        if (!isVisible()) return;
        refreshOpeningStock();
        // With no rows found the focus stays where it is, ready for another search.
        if (spList->maxRows() > 0) spList->setFocus();
    };
    connect(hcmbPCls, &HCCombo::click, this, queryAndFocus);
    connect(hcmbSHouse, &HCCombo::click, this, queryAndFocus);
    connect(htName, &HCText::keyPress, this, [queryAndFocus](int& key) {
        if (key != 13) return;
        key = 0;
        queryAndFocus();
    });
    connect(spList, &SpreadGrid::editMode, this, &FrmInvnBase_spr::onEditMode);
    // Enter past the last value of a row goes on to the next row's quantity, not to its locked code
    connect(spList, &SpreadGrid::leaveCell, this,
            [this](int col, int row, int newCol, int newRow, bool& cancel) {
                // Applies only to a step into the next row that starts at the quantity or further
                // right and would land on a locked cell. Other moves, such as a click two rows
                // down, go through unchanged.
                if (newRow != row + 1 || col < ColQty || !spList->isLocked(newCol, newRow)) return;
                cancel = true;
                spList->setActiveCell(ColQty, newRow);
            });
    connectSpreadListGrid(this, *spList);

    addListWindowKeys(this, {htName->txtBox(), cmbFindKey, cmbFindOP, [this] { refreshOpeningStock(); },
                             [this] { printList(); }, [this] { exportList(); }});
}

void FrmInvnBase_spr::setupStockGrid() {
    SpreadGrid& g = *spList;
    g.setMaxCols(ColCount);
    commonSpreadDesign(g, true, true, true, false, true);
    // The entries follow the order of the Col constants; a new column has to go into both at the
    // same place.
    setSpreadColumns(g, {{"코드", 6.62},
                         {"관리코드", 8.83},
                         {"바코드", 13.5},
                         {"상품명", 23},
                         {"규격", 15.83},
                         {"상품비고사항", 15.33},
                         {"기초재고수량", 11},
                         {"기초재고단가", 11},
                         {"현재고", 11},
                         {"기초재고코드", 8},
                         {"현재고코드", 8}});
    // Row -1 stands for the whole column. These are the three columns whose edits onEditMode
    // saves.
    for (int c : {int(ColQty), int(ColPrice), int(ColCurQty)}) g.setLock(c, -1, false);
    g.setEditModeReplace(true);
    g.setColMerge(ColName, SpreadMerge::Always);
    setNumberCell(g, ColQty, appState().options.qtyDecimals(), false, -1, true);
    setNumberCell(g, ColCurQty, appState().options.qtyDecimals(), false, -1, true);
    setNumberCell(g, ColPrice, appState().options.priceDecimals(), false, -1, true);
    // The two code columns stay hidden and carry keys for the row; onEditMode reads the opening
    // stock code from there.
    g.setColHidden(ColBaseCode, true);
    g.setColHidden(ColRealCode, true);
    // Hidden to begin with; the constructor shows it afterwards when the setting asks for it.
    g.setColHidden(ColCurQty, true);
    if (!appState().options.useBarcode()) hideSpreadColumnInto(g, ColBarcode, ColName, true);
}

void FrmInvnBase_spr::fillSearchKeys() {
    // The first text is what the user sees. The second is the query's column name, kept as item
    // data and handed to the filter as findColumns.
    const char* items[][2] = {{"코드", "p.code"}, {"관리코드", "p.code2"}, {"상품명", "p.name"},
                              {"규격", "p.norm"}, {"비고", "p.bigo"},      {"바코드", "p.bcode"}};
    for (const auto& it : items) cmbFindKey->addItem(QString::fromUtf8(it[0]), QString::fromLatin1(it[1]));
    // Index 2 is the product name, the field searched unless the user picks another.
    cmbFindKey->setCurrentIndex(2);
}

void FrmInvnBase_spr::showProductCount() {
    try {
        lblCount->setText(QString::number(OpeningStock(mainDb()).visibleProductCount()));
    } catch (const DbError&) {
        // A failed count shows 0 without a message, so the list itself stays usable.
        lblCount->setText(QStringLiteral("0"));
    }
}

void FrmInvnBase_spr::showCurrentStockColumn(bool show) {
    // The helper takes a hide flag, so show is turned round.
    hideSpreadColumnInto(*spList, ColCurQty, ColName, !show);
}

void FrmInvnBase_spr::printList() {
    fpPreviewInstance().SpreadPreview(spList, kFrmInvnBaseSpr, windowTitle(), appState().companyName,
                                      QString(), 1, 0.8, 0.1, 0.5, 0.5, true, 1, QString(), false);
}

void FrmInvnBase_spr::exportList() {
    exportToExcelFile(*spList, QStringLiteral("Sheet1"), true, false, false, true, true);
}

// An empty or non-numeric code gives 0.
int FrmInvnBase_spr::storehouse() const { return hcmbSHouse->Text2().toInt(); }

void FrmInvnBase_spr::refreshOpeningStock() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SpreadGrid& g = *spList;
    // Read before the rows are dropped below, since the active row would be lost with them.
    const int remembered = g.activeRow();
    // Drawing stays off until the rows are filled; the matching call is after the loop.
    g.setRedraw(false);
    g.setMaxRows(0);
    OpeningStockFilter f;
    f.office = appState().loginOffice;
    f.storehouse = storehouse();
    f.classPath = hcmbPCls->Text2();
    f.findColumns = cmbFindKey->currentData().toString();
    f.findText = htName->text();
    f.findMode = cmbFindOP->currentText();
    f.rowLimit = hclimit->rowLimit();
    f.shareOfficeStock = appState().options.shareOfficeStock() != 0;
    std::vector<OpeningStockRow> rows;
    // An error leaves rows empty, and the method carries on: the grid ends up empty, and drawing
    // and the cursor are still restored.
    try {
        rows = OpeningStock(mainDb()).load(f);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("RefreshOpeningStock"), QStringLiteral("Form FrmInvnBase_spr"));
    }
    g.setMaxRows(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const OpeningStockRow& r = rows[size_t(i)];
        const int row = i + 1;
        g.setText(ColCode, row, r.pcode);
        g.setText(ColCode2, row, r.code2);
        g.setText(ColBarcode, row, r.bcode);
        g.setText(ColName, row, r.name);
        g.setText(ColNorm, row, r.norm);
        g.setText(ColMemo, row, r.bigo);
        g.setValue(ColQty, row, r.qnt);
        g.setValue(ColPrice, row, r.price);
        g.setValue(ColCurQty, row, r.curQnt);
        // Kept as text; a "0" here makes onEditMode refuse the edit.
        g.setText(ColBaseCode, row, QString::number(r.baseCode));
        g.setText(ColRealCode, row, QString::number(r.realCode));
    }
    g.setRedraw(true);
    // The cursor returns to its old row number, not to the same product: row 12 stays 12 among 40
    // results but becomes 1 among 10. With no active row before, it goes to row 1.
    if (!rows.empty())
        g.setActiveCell(ColQty, remembered < 1 || remembered > int(rows.size()) ? 1 : remembered);
    else if (isVisible())
        showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
    showProductCount();
    // Override cursors stack, so each set needs one restore.
    QApplication::restoreOverrideCursor();
}

void FrmInvnBase_spr::onEditMode(int col, int row, int mode, bool changed) {
    SpreadGrid& g = *spList;
    // Mode 1 is the start of an edit. Its values are kept in members because the end arrives as a
    // separate call.
    if (mode == 1) {
        m_oldText = g.getText(col, row);
        m_oldNumber = g.getNumber(col, row);
        return;
    }
    // Leaving a cell without a change saves nothing and asks nothing.
    if (!changed) return;
    auto putBack = [&] { g.setValue(col, row, m_oldNumber); };
    // The question comes only when the box is ticked, and a refusal ends here, before the database
    // is touched.
    if (chkEditLock->isChecked() && !reallyEdit(g, m_oldText, col, row, true)) return;
    const double now = g.getNumber(col, row);
    const QString pcode = g.getText(ColCode, row);
    // Without an opening stock code the edit is not saved, and the old number goes back into the
    // cell.
    if (g.getText(ColBaseCode, row).toLongLong() == 0) {
        msgWarn(QStringLiteral("자료처리중 오류가 발생하였습니다."));
        putBack();
        return;
    }
    OpeningStock stock(mainDb());
    if (col == ColQty || col == ColCurQty) {
        // The difference is saved, not the new total. Opening stock changed from 10 to 15 gives 5,
        // and a current stock of 8 becomes 13. Changing the current stock from 8 to 6 gives -2 and
        // lowers the opening stock by 2 in the same way.
        const double d = now - m_oldNumber;
        if (stock.saveOpeningQty(pcode, d, appState().loginOffice, storehouse())) {
            const int other = col == ColQty ? ColCurQty : ColQty;
            // The other quantity follows only after a successful save, so the two cells keep their
            // distance from each other.
            g.setValue(other, row, g.getNumber(other, row) + d);
        } else {
            putBack();
        }
    } else if (col == ColPrice) {
        // The price is saved as the new value itself, and no other cell depends on it.
        if (!stock.saveOpeningPrice(pcode, now, appState().loginOffice, storehouse())) putBack();
    }
    g.setFocus();
}

// The child widgets are destroyed later, in QWidget's destructor. Cutting their connections first
// keeps a late signal from reaching members that are already gone.
FrmInvnBase_spr::~FrmInvnBase_spr() { disconnectChildren(this); }

void FrmInvnBase_spr::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A show event comes again whenever the window is shown again; only the first one loads the
    // list, so later ones keep the rows and the cursor.
    if (m_loaded) return;
    m_loaded = true;
    refreshOpeningStock();
}

void FrmInvnBase_spr::closeEvent(QCloseEvent* e) {
    // Unless the window was moved or resized, the stored layout is left as it is.
    if (geometry() != m_openedGeometry) saveFormIni(this);
    QWidget::closeEvent(e);
}
