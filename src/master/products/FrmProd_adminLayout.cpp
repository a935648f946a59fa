// The product list window's controls and its two grids' design.
#include <QAbstractButton>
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
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/Colors.h"
#include "common/LayoutFile.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/FormHelpers.h"
#include "controls/HCCombo.h"
#include "controls/HCLimit.h"
#include "controls/HCText.h"
#include "controls/ProgressDialog.h"
#include "controls/SearchModeCombo.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/PickerProtocol.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "grid/FrmSPPrint_Preview.h"  // completes cFpPreview.h
#include "grid/SpreadDesign.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadMenu.h"
#include "grid/cFpPreview.h"
#include "master/products/FrmProd_admin.h"
#include "master/products/ProductClassTree.h"
#include "master/products/ProductList.h"
#include "master/products/ProductStore.h"
#include "services/Authority.h"
#include "services/ServiceSql.h"

namespace {

// The parent given here owns the widget and deletes it with itself, so the window's member
// pointers are never deleted by hand in this file. The same holds for checkBox.
QPushButton* button(const QString& name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}
QCheckBox* checkBox(const QString& name, const QString& text, QWidget* parent) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    return c;
}
void setNamed(QWidget* w, const QString& name) { w->setObjectName(name); }
}  // namespace

// Builds four strips from top to bottom (pnlTop, pnlTop1, pnlList, pnlBottom), then wires the
// signals. The connections come last because they need the controls they name to exist: a connect
// on a null member pointer would not take effect.
void FrmProd_admin::buildControls() {
    pnlTop = new QFrame(this);
    setNamed(pnlTop, QStringLiteral("pnlTop"));
    chkHidePrice = checkBox(QStringLiteral("chkHidePrice"), QStringLiteral("매입가 숨김"), pnlTop);
    chkShowHidden = checkBox(QStringLiteral("chkShowHidden"), QStringLiteral("숨긴상품보기"), pnlTop);
    for (int i = 0; i < 2; ++i) {
        lblRecCount[i] = new QLabel(QStringLiteral("0"), pnlTop);
        setNamed(lblRecCount[i], QStringLiteral("lblRecCount(%1)").arg(i));
    }
    // Stands between the two count labels, so that they read as a pair such as "0/0", which is
    // what they show until dispRecCount is first run.
    auto* lblSlash = new QLabel(QStringLiteral("/"), pnlTop);
    lblSlash->setObjectName(QStringLiteral("lblSlash"));
    btnPrint = button(QStringLiteral("btnPrint"), QStringLiteral("인쇄 F7"), pnlTop);
    btnExcel = button(QStringLiteral("btnExcel"), QStringLiteral("엑셀 F8"), pnlTop);
    btnClose = button(QStringLiteral("btnClose"), QStringLiteral("닫기 &C"), pnlTop);
    hclimit = new HCLimit(pnlTop);
    setNamed(hclimit, QStringLiteral("hclimit"));
    hclimit->setWindowName(QStringLiteral("FrmProd_admin"));
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(2, 2, 2, 2);
    top->addWidget(chkHidePrice);
    top->addWidget(chkShowHidden);
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("자료수:"), pnlTop));
    top->addWidget(lblRecCount[0]);
    top->addWidget(lblSlash);
    top->addWidget(lblRecCount[1]);
    top->addWidget(hclimit);
    top->addWidget(btnPrint);
    top->addWidget(btnExcel);
    top->addWidget(btnClose);

    auto* pnlTop1 = new QFrame(this);
    setNamed(pnlTop1, QStringLiteral("pnlTop1"));
    cmbOrderBy = new QComboBox(pnlTop1);
    setNamed(cmbOrderBy, QStringLiteral("cmbOrderBy"));
    cmbOrderBy->addItems({QStringLiteral("코드순"), QStringLiteral("이름순")});
    btnProdSetSave = button(QStringLiteral("btnProdSetSave"), QStringLiteral("세트추가"), pnlTop1);
    btnDataImp = button(QStringLiteral("btnDataImp"), QStringLiteral("가져오기"), pnlTop1);
    btnBaseInvn = button(QStringLiteral("btnBaseInvn"), QStringLiteral("기초재고"), pnlTop1);
    txtBasicUnit = new QLineEdit(pnlTop1);
    setNamed(txtBasicUnit, QStringLiteral("txtBasicUnit"));
    txtBasicUnit->setMaximumWidth(60);
    btnShopManage = button(QStringLiteral("btnShopManage"), QStringLiteral("쇼핑몰"), pnlTop1);
    auto* row1 = new QHBoxLayout(pnlTop1);
    row1->setContentsMargins(2, 2, 2, 2);
    row1->addWidget(new QLabel(QStringLiteral("정렬순서:"), pnlTop1));
    row1->addWidget(cmbOrderBy);
    row1->addWidget(btnProdSetSave);
    row1->addWidget(btnDataImp);
    row1->addWidget(btnBaseInvn);
    row1->addWidget(new QLabel(QStringLiteral("기본단위:"), pnlTop1));
    row1->addWidget(txtBasicUnit);
    row1->addWidget(btnShopManage);
    // The order must follow the Filter enum, because filterField uses the enum value as the index
    // into htField: 0 is the size, 1 the name, 2 the memo. Swapping two captions here would put
    // them over the wrong fields.
    const char* patterns[] = {"규격:", "상품명:", "비고:"};
    for (int i = 0; i < 3; ++i) {
        htField[i] = new HCText(pnlTop1);
        setNamed(htField[i], QStringLiteral("htField(%1)").arg(i));
        row1->addWidget(new QLabel(QString::fromUtf8(patterns[i]), pnlTop1));
        row1->addWidget(htField[i], 1);
    }

    auto* pnlList = new QFrame(this);
    setNamed(pnlList, QStringLiteral("pnlList"));
    spCList = new SpreadGrid(pnlList);
    setNamed(spCList, QStringLiteral("spCList"));
    // The cap keeps the class pane narrow; spPList has the stretch factor below and takes the
    // width that is left.
    spCList->setMaximumWidth(260);
    for (int i = 0; i < 2; ++i) {
        hcClass[i] = new HCCombo(pnlList);
        setNamed(hcClass[i], QStringLiteral("hcClass(%1)").arg(i));
    }
    spPList = new SpreadGrid(pnlList);
    setNamed(spPList, QStringLiteral("spPList"));
    // Made without a parent, since addLayout below hands it over to the list layout, which then
    // owns it. The widgets in it remain children of pnlList.
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(hcClass[0]);
    left->addWidget(hcClass[1]);
    left->addWidget(spCList, 1);
    auto* list = new QHBoxLayout(pnlList);
    list->setContentsMargins(2, 2, 2, 2);
    list->setSpacing(2);
    list->addLayout(left);
    list->addWidget(spPList, 1);

    pnlBottom = new QFrame(this);
    setNamed(pnlBottom, QStringLiteral("pnlBottom"));
    cmbYear = new QComboBox(pnlBottom);
    setNamed(cmbYear, QStringLiteral("cmbYear"));
    // An explicit hide keeps the combo out of sight when its panel is shown. It still has its
    // place in the bottom row, but takes no room there while hidden.
    cmbYear->hide();
    chkAllPList = checkBox(QStringLiteral("chkAllPList"), QStringLiteral("모든분류"), pnlBottom);
    ChkAll = checkBox(QStringLiteral("ChkAll"), QStringLiteral("전체선택"), pnlBottom);
    htName = new HCText(pnlBottom);
    setNamed(htName, QStringLiteral("htName"));
    htName->setToolTip(QStringLiteral("검색어(F3)"));
    htName->setAutoTab(false);
    cmbFindOP = new QComboBox(pnlBottom);
    setNamed(cmbFindOP, QStringLiteral("cmbFindOP"));
    cmbFindOP->setToolTip(QStringLiteral("검색연산(Ctrl+F3)"));
    cmbFindKey = new QComboBox(pnlBottom);
    setNamed(cmbFindKey, QStringLiteral("cmbFindKey"));
    cmbFindKey->setToolTip(QStringLiteral("검색구분(Shift+F3)"));
    btnPQuery = button(QStringLiteral("btnPQuery"), QStringLiteral("조회 F5"), pnlBottom);
    btnRecAdd = button(QStringLiteral("btnRecAdd"), QStringLiteral("추가 F2"), pnlBottom);
    btnRecEdit = button(QStringLiteral("btnRecEdit"), QStringLiteral("수정 &E"), pnlBottom);
    btnProdDel = button(QStringLiteral("btnProdDel"), QStringLiteral("삭제 F4"), pnlBottom);
    btnProdDel->setToolTip(QStringLiteral("품목삭제"));
    btnRecCopy = button(QStringLiteral("btnRecCopy"), QStringLiteral("복사^F2"), pnlBottom);
    btnRecCopy->setToolTip(QStringLiteral("Ctrl+F2"));
    btnCRefresh = button(QStringLiteral("btnCRefresh"), QStringLiteral("↻"), pnlBottom);
    btnCRefresh->setToolTip(QStringLiteral("소분류 다시보기"));
    btnPClsDel = button(QStringLiteral("btnPClsDel"), QStringLiteral("✕"), pnlBottom);
    btnPClsDel->setToolTip(QStringLiteral("소분류 삭제"));
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(2, 2, 2, 2);
    bottom->addWidget(btnCRefresh);
    bottom->addWidget(btnPClsDel);
    bottom->addWidget(cmbYear);
    bottom->addWidget(chkAllPList);
    bottom->addWidget(ChkAll);
    bottom->addWidget(new QLabel(QStringLiteral("검색(F3):"), pnlBottom));
    bottom->addWidget(htName, 1);
    bottom->addWidget(cmbFindOP);
    bottom->addWidget(cmbFindKey);
    for (QPushButton* b : {btnPQuery, btnRecAdd, btnRecEdit, btnProdDel, btnRecCopy}) bottom->addWidget(b);

    // Only pnlList has a stretch factor, so extra window height goes to the two grids and the
    // other strips keep their own height.
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(pnlTop);
    main->addWidget(pnlTop1);
    main->addWidget(pnlList, 1);
    main->addWidget(pnlBottom);

    // events
    connect(btnPrint, &QPushButton::clicked, this, &FrmProd_admin::printList);
    connect(btnExcel, &QPushButton::clicked, this, &FrmProd_admin::exportList);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnPQuery, &QPushButton::clicked, this, &FrmProd_admin::query);
    connect(btnRecAdd, &QPushButton::clicked, this, &FrmProd_admin::recAdd);
    // The mode number picks the action: 2 edits the product and 3 copies it. Double click and
    // Enter in the product grid also pass 2, and Ctrl+F2 passes 3.
    connect(btnRecEdit, &QPushButton::clicked, this, [this] { procRecEditOrCopy(2); });
    connect(btnRecCopy, &QPushButton::clicked, this, [this] { procRecEditOrCopy(3); });
    connect(btnProdDel, &QPushButton::clicked, this, &FrmProd_admin::prodDelete);
    connect(btnBaseInvn, &QPushButton::clicked, this, &FrmProd_admin::openBaseInvn);
    connect(btnDataImp, &QPushButton::clicked, this, &FrmProd_admin::openDataImport);
    // The classes must be reloaded first: the product list is then read for whichever class is
    // active in the new grid, which may differ from the old one if rows came or went.
    connect(btnCRefresh, &QPushButton::clicked, this, [this] {
        DispClassList();
        DispProdList(GetClassCode(-2));
    });
    connect(btnPClsDel, &QPushButton::clicked, this, &FrmProd_admin::deleteClass);
    // 13 is the Enter key. It arrives by reference and is set to 0 before the query runs. Focus
    // moves to the products only if some were found; on an empty result it stays here, so that the
    // search text can be changed at once.
    connect(htName, &HCText::keyPress, this, [this](int& key) {
        if (key != 13) return;
        key = 0;
        query();
        if (spPList->maxRows() > 0) spPList->setFocus();
    });
    // Beyond the list itself, the count is asked for again with the all flag set and no class
    // code, as it is not tied to the class shown.
    connect(chkShowHidden, &QCheckBox::toggled, this, [this] {
        query();
        dispRecCount(true, QString());
    });
    connectListOrder(this, cmbOrderBy, ListOrder::Products, [this] { query(); });
    // This signal also fires when code fills the combo or sets its index, so the visibility test
    // keeps the setup of the window from starting queries.
    connect(cmbYear, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible()) query();
    });
    connect(chkAllPList, &QCheckBox::toggled, this, &FrmProd_admin::onAllClassesToggled);
    connect(chkHidePrice, &QCheckBox::toggled, this, &FrmProd_admin::onHidePriceToggled);
    // The selection is cleared in both cases, so unticking ends with no row selected and ticking
    // starts afresh. Rows count from 1; on an empty list the loop does nothing.
    connect(ChkAll, &QCheckBox::toggled, this, [this](bool on) {
        spPList->clearSelection();
        if (on)
            for (int r = 1; r <= spPList->maxRows(); ++r) spPList->selectRow(r, true);
    });
    // textChanged fires for text set by code too, so the visibility test stops a value loaded
    // during setup from being written straight back. Once the window is shown, each keystroke is
    // saved; there is no separate confirm step.
    connect(txtBasicUnit, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (isVisible()) saveSetting(QStringLiteral("Config"), QStringLiteral("상품기본단위"), t);
    });
    // Before the window is visible this does nothing, and fillClassCombos refills the medium combo
    // itself.
    connect(hcClass[0], &HCCombo::click, this, [this] {
        if (isVisible()) refillMediumCombo();
    });
    // The class grid has to hold the new medium class's rows before GetClassCode(-2) reads the
    // active one; in the other order the products would come from the previous class.
    connect(hcClass[1], &HCCombo::click, this, [this] {
        if (!isVisible()) return;
        DispClassList();
        DispProdList(GetClassCode(-2));
    });

    // class grid
    connect(spCList, &SpreadGrid::editMode, this, &FrmProd_admin::onClassEditMode);
    // Moving between columns of one row leaves the products alone, and a newRow below 1 is no
    // class row. The code is read by newRow and not by -2, so it does not matter whether the grid
    // has already moved its active row. On the blank entry row the code is empty.
    connect(spCList, &SpreadGrid::leaveCell, this, [this](int, int row, int, int newRow, bool&) {
        if (newRow != row && newRow >= 1) DispProdList(GetClassCode(newRow));
    });
    // The tick is saved at once, together with the name now in the row. The header and the blank
    // entry row are passed over, the latter because it has no code to save under.
    connect(spCList, &SpreadGrid::buttonClicked, this, [this](int col, int row, int) {
        if (col != CListView || row < 1) return;
        QString code = GetClassCode(row);
        if (code.isEmpty()) return;
        // When the save fails the tick is turned back: a cell that now reads "1" is emptied, and
        // an empty one is set to "1", so the grid shows the earlier state again.
        if (!ProductClassTree(mainDb()).save(code, spCList->getText(CName, row), classPathPrefix(),
                                             spCList->getText(CListView, row) == QLatin1String("1") ? 1 : 0))
            spCList->setText(
                CListView, row,
                spCList->getText(CListView, row) == QLatin1String("1") ? QString() : QStringLiteral("1"));
        spCList->setActiveCell(CName, row);
    });
    // Right crosses to the products, but not during typing, when the arrow belongs to the text
    // cursor, and not when there are no products to go to. In both cases the key is left
    // unconsumed.
    connect(spCList, &SpreadGrid::keyDown, this, [this](SpreadKey& k) {
        if (k.key == Qt::Key_Right && k.modifiers == Qt::NoModifier && !spCList->isEditing()) {
            if (spPList->maxRows() > 0) {
                spPList->setFocus();
                k.consumed = true;
            }
        } else if (k.key == Qt::Key_F4) {
            k.consumed = true;
            deleteClass();
        }
    });
    connectSpreadListGrid(this, *spCList, false);

    // product grid
    connect(spPList, &SpreadGrid::dblClick, this, [this](int, int row) {
        if (row >= 1) procRecEditOrCopy(2);
    });
    // Return and the keypad's Enter are separate keys in Qt, so both are tested. F4 deletes a
    // product here but a class in the other grid; the grid with the focus decides.
    connect(spPList, &SpreadGrid::keyDown, this, [this](SpreadKey& k) {
        if (k.key == Qt::Key_Return || k.key == Qt::Key_Enter) {
            k.consumed = true;
            procRecEditOrCopy(2);
        } else if (k.key == Qt::Key_F4) {
            k.consumed = true;
            // Ctrl+Left is the way back to the class grid, the counterpart of Right over there. It
            // is off while all classes are listed, when the list does not depend on the class
            // chosen on the left.
            prodDelete();
        } else if (k.key == Qt::Key_Left && (k.modifiers & Qt::ControlModifier) &&
                   !chkAllPList->isChecked()) {
            k.consumed = true;
            spCList->setFocus();
        }
    });
    connectSpreadListGrid(this, *spPList);

    addWindowKey(this, QKeySequence(Qt::Key_F2), [this] { recAdd(); });
    addWindowKey(this, QKeySequence(Qt::CTRL | Qt::Key_F2), [this] { procRecEditOrCopy(3); });
    // The braced values go by position: the search box, the two search combos, then the query,
    // print and export actions. The last three are the same methods the buttons call, so key and
    // button cannot drift apart.
    addListWindowKeys(this, {htName->txtBox(), cmbFindKey, cmbFindOP, [this] { query(); },
                             [this] { printList(); }, [this] { exportList(); }});
}

// Sets up both grids by column number. The titles are matched to columns by their order, so each
// list must keep the order of its enum, CCol with 4 entries and PCol with 27; a column added to
// one has to be added at the same place in the other.
void FrmProd_admin::setSpreadDesign() {
    SpreadGrid& c = *spCList;
    c.setMaxCols(CColCount);
    commonSpreadDesign(c, false, true, true, true, true);
    setSpreadColumns(c, {{"코드", 5}, {"소분류명", 16}, {"S", 2}, {"실코드", 5}});
    lockSpreadColumn(c, CPath, true, true);
    c.setLock(CCode, -1, true);
    c.setCellType(CListView, -1, SpreadCellType::of(SpreadCellKind::CheckBox));
    // The tick column is shown for business type 15 only, the same test under which DispClassList
    // fills it and onClassEditMode saves it.
    c.setColHidden(CListView, appState().options.businessType() != 15);
    // Hidden but essential: this column is the row's key. GetClassCode reads it, and an empty cell
    // marks the row as one not yet saved.
    c.setColHidden(CCode, true);
    c.setPinLastRow(true);

    SpreadGrid& g = *spPList;
    g.setMaxCols(PColCount);
    commonSpreadDesign(g, true, true, true, true, true);
    // Several rows can be selected together in this mode, which ChkAll relies on to select the
    // whole list.
    g.setOperationMode(SpreadOperation::ExtendedSelect);
    // The first seven columns, up to PNorm, stay in place during sideways scrolling. The two class
    // columns among them are hidden further down, so the visible fixed part starts at PCode.
    g.setColsFrozen(7);
    g.setColMerge(PClassName, SpreadMerge::Restricted);
    setSpreadColumns(g, {{"분류코드", 6},
                         {"분류명", 10},
                         {"상품코드", 7},
                         {"관리코드", 8},
                         {"바코드", 13.5},
                         {"상품명", 22},
                         {"규격", 12},
                         {"단위", 5},
                         {"내품수", 6},
                         {"색상", 4},
                         {"매출가", 9},
                         {"매입가", 9},
                         {"매익율", 7},
                         {"최소보유", 8},
                         {"최대보유", 8},
                         {"적재위치", 8},
                         {"비고", 14},
                         {"부가세", 6},
                         {"부가세(수식계산을 위함, 숨김처리)", 4},
                         {"이미지1", 10},
                         {"이미지2", 10},
                         {"이미지3", 10},
                         {"이미지4", 10},
                         {"이미지5", 10},
                         {"이미지6", 10},
                         {"비재고", 4},
                         {"ON비공개", 4}});
    // Row -1 stands for the whole column, so rows added later get the format too. Price and
    // quantity decimals come from the options, while the VAT value and the pack quantity are whole
    // numbers.
    setNumberCell(g, PSalePrice, appState().options.priceDecimals(), false, -1, true);
    setNumberCell(g, PBuyPrice, appState().options.priceDecimals(), false, -1, true);
    setNumberCell(g, PSafeQnt, appState().options.qtyDecimals(), false, -1, true);
    setNumberCell(g, PSafeQntMax, appState().options.qtyDecimals(), false, -1, true);
    setNumberCell(g, PVatValue, 0, false, -1, true);
    setNumberCell(g, PPackQnt, 0, false, -1, true);
    // Hidden, yet still needed: the margin formula of business type 12 reads this column as RC19.
    g.setColHidden(PVatValue, true);
    g.setCellType(POnlineHidden, -1, SpreadCellType::of(SpreadCellKind::CheckBox));
    g.setColHidden(PStockKind, true);
    g.setColHidden(POnlineHidden, true);
    g.setColHidden(PClassCode, true);
    g.setColHidden(PClassName, true);
    // The barcode column is hidden, not removed, so the column numbers in the enum and in the
    // margin formulas stay valid.
    if (!appState().options.useBarcode()) hideSpreadColumnInto(g, PBarcode, PMemo, true);
    // The formulas name columns by number within the same row: 11 is PSalePrice, 12 PBuyPrice, 19
    // PVatValue. A change in the PCol order must be carried over into these strings, as the
    // compiler cannot check them.
    switch (appState().options.businessType()) {
        case 3:
            setPercentCell(g, PMargin, 0, false, -1, true);
            // Buying price as a share of the selling price: bought at 800 and sold at 1000 shows
            // 80%.
            g.setFormula(PMargin, -1, QStringLiteral("RC12/RC11"));
            break;
        case 12:
            setPercentCell(g, PMargin, 0, false, -1, true);
            // Margin after VAT is added to the buying price. With 800, 1000 and a VAT value of 1,
            // the cost is 800 * 1.1 = 880 and the margin 12%; with a VAT value of 0 it is 20%.
            g.setFormula(PMargin, -1, QStringLiteral("1-(RC12*(1+RC19/10))/RC11"));
            break;
        default:
            setPercentCell(g, PMargin, 2, false, -1, true);
            // Plain margin on the selling price, with two decimals: (1000 - 800) / 1000 shows
            // 20.00%.
            g.setFormula(PMargin, -1, QStringLiteral("(RC11-RC12)/RC11"));
            break;
    }
}
