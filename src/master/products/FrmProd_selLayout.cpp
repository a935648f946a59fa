// The picker's controls and their layout.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <optional>

#include "common/AppState.h"
#include "common/Colors.h"
#include "common/LayoutFile.h"
#include "common/ListOrder.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "common/widgets/WindowPlace.h"
#include "controls/CharDialogs.h"
#include "controls/FindFieldChooser.h"
#include "controls/HCCombo.h"
#include "controls/HCLimit.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "grid/FrmFindInSpread.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadHelpers.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadMenu.h"
#include "master/products/FrmProd_sel.h"
#include "master/products/FrmProd_selParts.h"
#include "master/products/ProductList.h"
#include "master/products/ProductPickerLists.h"
#include "master/products/ProductPictures.h"
#include "services/ServiceSql.h"

using namespace prodsel;

// Creates the picker's controls in three bands (find fields and switches, search line and buttons,
// class list beside products and pictures), then connects them to the form's handlers. The
// connections come last because they use the control pointers set above. Changes on the class side
// lead to a reload of the product list, while key, mouse and edit events on the product list lead
// to the tick, quantity and select logic. Many handlers do nothing or skip saving while the dialog
// is hidden, so preparing the form does not overwrite stored choices.
void FrmProd_sel::buildControls() {
    auto* root = new QVBoxLayout(this);
    auto* top1 = new QHBoxLayout;
    hclimit = new HCLimit(this);
    hclimit->setWindowName(kForm);
    top1->addWidget(hclimit);
    const char* labels[4] = {"규격:", "상품명:", "비고:", "적재위치:"};
    // The loop order is the screen order, name before size, while i stays the index shared by
    // labels, htField and the Filter enum. The first pass therefore creates htField[1], named
    // htField_1, with the label at index 1.
    for (int i : {1, 0, 2, 3}) {
        htField[size_t(i)] = new HCText(this);
        htField[size_t(i)]->setObjectName(QStringLiteral("htField_%1").arg(i));
        top1->addWidget(new QLabel(QString::fromUtf8(labels[i]), this));
        top1->addWidget(htField[size_t(i)]);
    }
    chkHideImage = new QCheckBox(QStringLiteral("이미지숨김"), this);
    chkHidePrice = new QCheckBox(QStringLiteral("매입가숨김"), this);
    chkSetOnly = new QCheckBox(QStringLiteral("세트만"), this);
    btnClose = new QPushButton(QStringLiteral("닫기 &C"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{chkHideImage, chkHidePrice, chkSetOnly, btnClose})
        top1->addWidget(w);
    root->addLayout(top1);

    auto* top2 = new QHBoxLayout;
    cmbOrderBy = new QComboBox(this);
    // The item's position is what gets saved as the list order, so reordering these entries would
    // change the meaning of stored settings.
    cmbOrderBy->addItems({QStringLiteral("코드순"), QStringLiteral("이름순")});
    cmbCodeType = new QComboBox(this);
    // Stored by position as well: choosing the barcode entry saves 2.
    cmbCodeType->addItems({QStringLiteral("기본코드"), QStringLiteral("관리코드"), QStringLiteral("바코드")});
    chkAllPList = new QCheckBox(QStringLiteral("모든분류(&L)"), this);
    cmbYear = new QComboBox(this);
    txtinput = new HCText(this);
    txtinput->setObjectName(QStringLiteral("txtinput"));
    btnShowFindFld = new QPushButton(QStringLiteral("..."), this);
    btnShowFindFld->setToolTip(QStringLiteral("단축키: Shift + F3"));
    chkAllSel = new QCheckBox(QStringLiteral("전체선택(&A)"), this);
    btnSel = new QPushButton(QStringLiteral("선택 &S"), this);
    btnRecCopy = new QPushButton(QStringLiteral("복사^F2"), this);
    btnRecCopy->setToolTip(QStringLiteral("Ctrl+F2"));
    btnRecAdd = new QPushButton(QStringLiteral("추가 F2"), this);
    btnRecEdit = new QPushButton(QStringLiteral("수정 &E"), this);
    top2->addWidget(cmbOrderBy);
    top2->addWidget(cmbCodeType);
    top2->addWidget(chkAllPList);
    top2->addWidget(cmbYear);
    top2->addWidget(new QLabel(QStringLiteral("통합검색:"), this));
    top2->addWidget(txtinput, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{btnShowFindFld, chkAllSel, btnSel, btnRecCopy,
                                                      btnRecAdd, btnRecEdit})
        top2->addWidget(w);
    root->addLayout(top2);

    auto* list = new QHBoxLayout;
    m_classPanel = new QWidget(this);
    auto* classLay = new QVBoxLayout(m_classPanel);
    classLay->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        hcClass[size_t(i)] = new HCCombo(m_classPanel);
        classLay->addWidget(hcClass[size_t(i)]);
    }
    spCList = new SpreadGrid(m_classPanel);
    spCList->setObjectName(QStringLiteral("spCList"));
    classLay->addWidget(spCList, 1);
    // The fixed width leaves all extra window width to the product side, which is added with
    // stretch 1.
    m_classPanel->setFixedWidth(206);
    list->addWidget(m_classPanel);
    auto* right = new QVBoxLayout;
    spPList = new SpreadGrid(this);
    spPList->setObjectName(QStringLiteral("spPList"));
    right->addWidget(spPList, 1);
    pnlPicture = new QGroupBox(QStringLiteral("상품  이미지"), this);
    auto* pics = new QHBoxLayout(pnlPicture);
    const char* picLabels[6] = {"(전)", "(후)", "(좌)", "(우)", "(상)", "(하)"};
    for (int i = 0; i < 6; ++i) {
        auto* box = new QVBoxLayout;
        imgPic[size_t(i)] = new QLabel(pnlPicture);
        imgPic[size_t(i)]->setFixedSize(118, 116);
        // The picture is stretched to fill the 118 by 116 label, without keeping its proportions.
        imgPic[size_t(i)]->setScaledContents(true);
        imgPic[size_t(i)]->setFrameShape(QFrame::Box);
        imgPic[size_t(i)]->setToolTip(QStringLiteral("확대: 클릭"));
        // QLabel has no click signal, so its mouse events have to be picked up through the
        // dialog's eventFilter.
        imgPic[size_t(i)]->installEventFilter(this);
        box->addWidget(imgPic[size_t(i)]);
        box->addWidget(new QLabel(QString::fromUtf8(picLabels[i]), pnlPicture));
        pics->addLayout(box);
    }
    right->addWidget(pnlPicture);
    list->addLayout(right, 1);
    root->addLayout(list, 1);
    resize(988, 640);

    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSel, &QPushButton::clicked, this, &FrmProd_sel::select);
    connect(btnRecAdd, &QPushButton::clicked, this, &FrmProd_sel::addProduct);
    // procRecEditOrCopy takes 2 for editing and 3 for copying; Ctrl+F2 below passes 3 as well.
    connect(btnRecEdit, &QPushButton::clicked, this, [this] { procRecEditOrCopy(2); });
    connect(btnRecCopy, &QPushButton::clicked, this, [this] { procRecEditOrCopy(3); });
    // findFields is not created in this method. The lambda reads the member at the time of the
    // click, so it must be set before the button can be used.
    connect(btnShowFindFld, &QPushButton::clicked, this, [this] {
        placeFormNearControl(findFields, txtinput, 0, 3);
        showModalOver(findFields, this);
    });
    auto key = [this](const QKeySequence& k, std::function<void()> f) {
        addWindowKey(this, k, std::move(f));
    };
    key(QKeySequence(Qt::Key_F2), [this] { addProduct(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_F2), [this] { procRecEditOrCopy(3); });
    key(QKeySequence(Qt::Key_F3), [this] { txtinput->setFocus(); });
    // Going through click() keeps key and button on one path, and the key does nothing while the
    // button is disabled.
    key(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { btnShowFindFld->click(); });
    key(QKeySequence(Qt::Key_F12), [this] { select(); });

    connect(chkAllPList, &QCheckBox::clicked, this, [this](bool on) { setAllClasses(on); });
    // The clicked signal comes from user action, not from setChecked, so restoring the box from
    // code neither saves nor reloads. Focus moves to the list only if the reload found rows.
    connect(chkSetOnly, &QCheckBox::clicked, this, [this](bool on) {
        if (isVisible())
            saveSetting(kConfigSection, QStringLiteral("세트만검색"),
                        on ? QStringLiteral("1") : QStringLiteral("0"));
        refreshActiveClass();
        if (spPList->maxRows() > 0) spPList->setFocus();
    });
    // Since setChecked does not raise clicked, code that restores this box must call
    // applyHidePrice itself; the same holds for the image box and applyHideImage.
    connect(chkHidePrice, &QCheckBox::clicked, this, [this](bool on) {
        if (isVisible())
            saveSetting(kConfigSection, QStringLiteral("HideBuyPrice"),
                        on ? QStringLiteral("1") : QStringLiteral("0"));
        applyHidePrice(on);
    });
    connect(chkHideImage, &QCheckBox::clicked, this, [this](bool on) {
        if (isVisible())
            saveSetting(kConfigSection, QStringLiteral("HideProdImg"),
                        on ? QStringLiteral("1") : QStringLiteral("0"));
        applyHideImage(on);
    });
    connect(cmbCodeType, &QComboBox::activated, this, [this](int i) {
        if (isVisible()) saveSetting(kConfigSection, QStringLiteral("표시상품코드종류"), QString::number(i));
        applyCodeKind();
    });
    connect(cmbOrderBy, &QComboBox::activated, this, [this](int i) {
        if (!isVisible()) return;
        saveListOrder(ListOrder::Products, i);
        refreshActiveClass();
    });
    // Unlike the sort order, the year is not saved here; it only reloads the list.
    connect(cmbYear, &QComboBox::activated, this, [this] {
        if (isVisible()) refreshActiveClass();
    });
    connect(hcClass[0], &HCCombo::click, this, [this] {
        if (!isVisible()) return;
        remembered().combo[0] = hcClass[0]->ListIndex();
        const int i = hcClass[0]->ListIndex();
        // The second box is filled from the first two characters of the first box's text: a text
        // starting with "03" passes "03". Index 0 or no selection passes an empty prefix.
        fillClassLevel(1, 1, i > 0 ? hcClass[0]->Text().left(2) : QString());
        // The old second-level choice belonged to another first-level class, so both the box and
        // its remembered index return to 0 before the class list and then the products are
        // refreshed.
        hcClass[1]->setListIndex(0);
        remembered().combo[1] = 0;
        refreshSheetC();
        refreshActiveClass();
    });
    connect(hcClass[1], &HCCombo::click, this, [this] {
        if (!isVisible()) return;
        remembered().combo[1] = hcClass[1]->ListIndex();
        refreshSheetC();
        refreshActiveClass();
    });
    connect(spCList, &SpreadGrid::leaveCell, this, [this](int, int row, int, int newRow, bool&) {
        // Moves between columns of one row, and leaving without a new row (below 1), are ignored,
        // so the products are not loaded again for the same class.
        if (newRow >= 1 && newRow != row) Refresh_SheetP(getClassCode(newRow));
    });
    connect(spCList, &SpreadGrid::keyDown, this, [this](SpreadKey& k) {
        const int rows = spCList->maxRows();
        if ((k.key == Qt::Key_Right || k.key == Qt::Key_Return || k.key == Qt::Key_Enter)) {
            // With an empty product list the focus stays here, but the key is still marked as
            // consumed.
            if (spPList->maxRows() > 0) spPList->setFocus();
            k.consumed = true;
        } else if (k.key == Qt::Key_Down && rows >= 2 && spCList->activeRow() == rows) {
            // Down on the last row wraps to the first and Up on the first wraps to the last, each
            // loading the products of the row it lands on. A list of one row has nowhere to wrap,
            // hence the test for at least two.
            spCList->setActiveCell(2, 1);
            Refresh_SheetP(getClassCode(1));
            k.consumed = true;
        } else if (k.key == Qt::Key_Up && rows >= 2 && spCList->activeRow() == 1) {
            spCList->setActiveCell(2, rows);
            Refresh_SheetP(getClassCode(rows));
            k.consumed = true;
        }
    });
    connect(spPList, &SpreadGrid::leaveCell, this, [this](int, int row, int, int newRow, bool&) {
        if (newRow >= 1 && newRow != row) loadProdImg(newRow);
    });
    connect(spPList, &SpreadGrid::keyDown, this, [this](SpreadKey& k) {
        const int rows = spPList->maxRows();
        const int col = spPList->activeCol();
        const int row = spPList->activeRow();
        if (k.key == Qt::Key_Return || k.key == Qt::Key_Enter) {
            // Enter during cell editing is left to the grid and must not close the picker with a
            // half-typed value.
            if (spPList->isEditing()) return;
            const bool qtyCol =
                col == pcol::Check || col == pcol::Qty || col == pcol::Boxes || col == pcol::Pieces;
            // In multi-select mode Enter on the tick and amount columns is left to the grid, so
            // amounts can be typed row after row. On other columns, or in single mode, it answers
            // at once.
            if (row > 0 && !(multiSelect() && qtyCol)) {
                k.consumed = true;
                select();
            }
        } else if (k.key == Qt::Key_Down && rows >= 2 && row == rows && !spPList->isEditing()) {
            // The wrap keeps the current column, so someone filling in quantities stays in the
            // quantity column.
            spPList->setActiveCell(col, 1);
            k.consumed = true;
        } else if (k.key == Qt::Key_Up && rows >= 2 && row == 1 && !spPList->isEditing()) {
            spPList->setActiveCell(col, rows);
            k.consumed = true;
        } else if (k.key == Qt::Key_Left && !chkAllPList->isChecked() &&
                   !(multiSelect() && col != pcol::Check)) {
            // Left goes back to the class list only while a single class is shown. In multi-select
            // mode it must also start from the tick column, since elsewhere Left has to move
            // between cells.
            spCList->setFocus();
            k.consumed = true;
        } else if (k.key == Qt::Key_Space && row > 0 && col != pcol::Check && !spPList->isEditing()) {
            // Space toggles the row's tick from any column but the tick column itself, where the
            // key is left to the grid.
            spPList->setText(
                pcol::Check, row,
                spPList->getText(pcol::Check, row) == QLatin1String("1") ? QString() : QStringLiteral("1"));
            k.consumed = true;
        } else if (k.key == Qt::Key_F && (k.modifiers & Qt::ControlModifier)) {
            showSpreadFind(*spPList);
            k.consumed = true;
        }
    });
    connect(spPList, &SpreadGrid::dblClick, this, [this](int col, int row) {
        // Double-clicks on the header or on the amount columns are not a choice; the latter are
        // for typing.
        if (row < 1 || col == pcol::Qty || col == pcol::Boxes || col == pcol::Pieces) return;
        // A double-click on a ticked row takes the tick back and keeps the dialog open.
        if (spPList->getText(pcol::Check, row) == QLatin1String("1")) {
            spPList->setText(pcol::Check, row, QString());
            return;
        }
        // Once rows are ticked, select answers from quantities and not from the active row, so the
        // double-clicked row is ticked first to join them. With a count of "0" no tick is needed,
        // as select falls back to the active row.
        if (spPList->headerText(pcol::Check, 0) != QLatin1String("0"))
            spPList->setText(pcol::Check, row, QStringLiteral("1"));
        select();
    });
    connect(spPList, &SpreadGrid::buttonClicked, this, [this](int col, int row, int) {
        if (col == pcol::Check && multiSelect()) onCheckClicked(row);
    });
    // Only the three amount columns lead to a recalculation; changes in other cells, the tick
    // included, pass by here.
    connect(spPList, &SpreadGrid::changed, this, [this](int col, int row) {
        if (multiSelect() && (col == pcol::Qty || col == pcol::Boxes || col == pcol::Pieces))
            onQtyEdited(col, row);
    });
    connect(spPList, &SpreadGrid::colWidthChanged, this, [this](int c1, int c2) {
        // Widths are stored under "1" for multi-select and "0" for single mode, so each mode keeps
        // its own. The signal gives a range, and both ends are saved.
        for (int c = c1; c <= c2; ++c)
            saveSpreadColWidth(kForm, QStringLiteral("spPList"), c, spPList->colWidth(c),
                               multiSelect() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(spPList, &SpreadGrid::rightClicked, this, [this](int, int, const QPoint&) {
        showSpreadMenu(this, *spPList, false, multiSelect() ? QStringLiteral("1") : QStringLiteral("0"),
                       false, true);
    });
    connect(spPList, &SpreadGrid::blockSelected, this, [this](int, int row, int col2, int row2) {
        // A block that begins in the header or runs backwards is ignored, as is any block in
        // single mode.
        if (!multiSelect() || row < 1 || row2 < row) return;
        // Each row is inverted by itself instead of the block getting one common state: for rows 3
        // to 5 with only 4 ticked, the result is 3 and 5 ticked and 4 cleared.
        for (int r = row; r <= row2; ++r)
            spPList->setText(
                pcol::Check, r,
                spPList->getText(pcol::Check, r) == QLatin1String("1") ? QString() : QStringLiteral("1"));
        // The active cell goes to the block's last row. Without a valid end column the current one
        // is kept, but never below 1.
        spPList->setActiveCell(col2 > 0 ? col2 : std::max(1, spPList->activeCol()), row2);
    });
    // The same eventFilter now receives events from both grids and the six picture labels, so it
    // has to tell them apart by the object passed in.
    spPList->installEventFilter(this);
    spCList->installEventFilter(this);
    // Being tied to clicked, this runs for the user's click only; resetting the box with
    // setChecked leaves the row ticks alone.
    connect(chkAllSel, &QCheckBox::clicked, this, [this](bool on) {
        for (int r = 1; r <= spPList->maxRows(); ++r)
            spPList->setText(pcol::Check, r, on ? QStringLiteral("1") : QString());
    });
    for (HCText* t : {htField[0], htField[1], htField[2], htField[3], txtinput}) {
        // Down and Up move the focus as Tab (the control's own rule); Enter searches.
        connect(t, &HCText::keyDown, this, [this](int& keyCode, int&) {
            if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
                // The code is passed by reference and set to 0 before the search, so the control
                // gets no Enter back. In a QDialog, Enter could otherwise press the default
                // button.
                keyCode = 0;
                searchEntered();
            }
        });
    }
    // Selecting the old search word on focus lets the next typed word replace it. Only the
    // combined search box does this, not the four find fields.
    connect(txtinput, &HCText::gotFocus, this, [] { selectAllText(); });
}
