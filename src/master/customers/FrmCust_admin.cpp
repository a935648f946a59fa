/*
 * Shows the customers of one kind in a grid and starts adding, editing, deleting, printing,
 * exporting, label and SMS work from it. The controls are built and loaded before their signals
 * are connected, and the first query waits until the window is shown. DispCustList() turns the
 * search controls into a filter and refills the grid, while DispRecordCount() refreshes the totals
 * separately. Saves and removals arrive as record-change notices and mostly touch a single row.
 * m_kind, the index of the chosen kind, links the radio buttons, the query and the check on a
 * saved customer.
 */
#include "master/customers/FrmCust_admin.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "common/AppState.h"
#include "common/ListOrder.h"
#include "common/NotOffered.h"
#include "common/RecordNotices.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/MdiChild.h"
#include "common/widgets/WindowPlace.h"
#include "controls/HCCombo.h"
#include "controls/HCLimit.h"
#include "controls/HCText.h"
#include "controls/NoticeFollower.h"
#include "controls/SearchModeCombo.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "db/SearchCondition.h"
#include "grid/FrmSPPrint_Preview.h"  // completes cFpPreview.h
#include "grid/SpreadDesign.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadLayout.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadRowDelete.h"
#include "grid/cFpPreview.h"
#include "master/customers/CustomerAdminGrid.h"
#include "master/customers/CustomerStore.h"
#include "master/customers/FrmCust_DM.h"
#include "master/customers/FrmCust_save.h"
#include "services/ServiceSql.h"

namespace {
const QString kFrmCustAdmin = QStringLiteral("FrmCust_admin");
const QString kNameView = QStringLiteral("거래처명보기방식");
const QString kSms = QStringLiteral("TransSMS");
// The index is the kind number, used alike for optPart, m_kind and the keys of the counts.
const char* const kTags[] = {"매입처", "매출처", "매입.매출처"};
// The hexadecimal values at the right hold blue, green, red; the strings hold red, green, blue. So
// C7 E9 FB becomes FB E9 C7.
const char* const kOptColours[] = {"#FBE9C7", "#B1C8FB", "#E9CFFB"};  // &HC7E9FB, &HFBC8B1, &HFBCFE9
}  // namespace

FrmCust_admin::FrmCust_admin(QWidget* parent)
    : FormWindow(FormSpec{kFrmCustAdmin, QStringLiteral("거래처 관리"), {}, {}}, parent) {
    buildControls();
    // Loading comes before connecting, so setting the initial kind, office and order does not run
    // the handlers and query the list repeatedly.
    loadForm();
    connectControls();
    frame().onFirstShow([this] { DispCustList(); });
    // An empty list leads straight to the add window, but not before access to this window has
    // been granted.
    frame().onAccessGranted([this] {
        if (spList->maxRows() == 0) recAdd();
    });
}

FrmCust_admin::~FrmCust_admin() = default;

void FrmCust_admin::buildControls() {
    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    // two rows, so that every caption stays whole at the design width: the kinds and switches,
    // then the search
    auto* rows = new QVBoxLayout(pnlTop);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* top = new QHBoxLayout;
    auto* find = new QHBoxLayout;
    rows->addLayout(top);
    rows->addLayout(find);
    top->addWidget(new QLabel(QStringLiteral("거래처 구분:"), pnlTop));
    for (int i = 0; i < 3; ++i) {
        optPart[i] = new QRadioButton(QString::fromUtf8(kTags[i]), pnlTop);
        optPart[i]->setObjectName(QStringLiteral("optPart(%1)").arg(i));
        optPart[i]->setStyleSheet(QStringLiteral("background-color: %1").arg(QLatin1String(kOptColours[i])));
        top->addWidget(optPart[i]);
    }
    optPart[2]->hide();  // both-sides customers are counted, never listed here
    chkViewCName = new QCheckBox(QStringLiteral("상호명"), pnlTop);
    chkViewCName->setObjectName(QStringLiteral("chkViewCName"));
    chkShowHidden = new QCheckBox(QStringLiteral("숨긴업체보기"), pnlTop);
    chkShowHidden->setObjectName(QStringLiteral("chkShowHidden"));
    hcmbBPlace = new HCCombo(pnlTop);
    hcmbBPlace->setObjectName(QStringLiteral("hcmbBPlace"));
    cmbFindKey = new QComboBox(pnlTop);
    cmbFindKey->setObjectName(QStringLiteral("cmbFindKey"));
    cmbFindKey->setToolTip(QStringLiteral("검색구분(Shift+F3)"));
    cmbFindOP = new QComboBox(pnlTop);
    cmbFindOP->setObjectName(QStringLiteral("cmbFindOP"));
    cmbFindOP->setToolTip(QStringLiteral("검색연산(Ctrl+F3)"));
    htName = new HCText(pnlTop);
    htName->setObjectName(QStringLiteral("htName"));
    htName->setToolTip(QStringLiteral("검색어(F3)"));
    cmbOrderBy = new QComboBox(pnlTop);
    cmbOrderBy->setObjectName(QStringLiteral("cmbOrderBy"));
    cmbOrderBy->addItems({QStringLiteral("코드순"), QStringLiteral("이름순")});
    hclimit = new HCLimit(pnlTop);
    hclimit->setObjectName(QStringLiteral("hclimit"));
    btnQuery = commandButton(QStringLiteral("조회 F5"), QStringLiteral("btnQuery"), pnlTop);
    for (QWidget* w : std::initializer_list<QWidget*>{chkViewCName, chkShowHidden, hcmbBPlace})
        top->addWidget(w);
    top->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{cmbFindKey, cmbFindOP}) find->addWidget(w);
    find->addWidget(new QLabel(QStringLiteral("검색(F3):"), pnlTop));
    find->addWidget(htName, 1);
    find->addWidget(cmbOrderBy);
    find->addWidget(hclimit);
    find->addWidget(btnQuery);

    spList = new SpreadGrid(this);
    spList->setObjectName(QStringLiteral("spList"));

    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    chkAll = new QCheckBox(QStringLiteral("전체선택"), pnlBottom);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    bottom->addWidget(chkAll);
    bottom->addWidget(new QLabel(QStringLiteral("자료수:"), pnlBottom));
    lblRecCount = new QLabel(QStringLiteral("0"), pnlBottom);
    lblRecCount->setObjectName(QStringLiteral("lblRecCount"));
    bottom->addWidget(lblRecCount);
    bottom->addStretch(1);
    btnRecAdd = commandButton(QStringLiteral("추가 F2"), QStringLiteral("btnRecAdd"), pnlBottom);
    btnRecEdit = commandButton(QStringLiteral("수정 &E"), QStringLiteral("btnRecEdit"), pnlBottom);
    btnRecDel = commandButton(QStringLiteral("삭제 F4"), QStringLiteral("btnRecDel"), pnlBottom);
    btnDM = commandButton(QStringLiteral("DM발송"), QStringLiteral("btnDM"), pnlBottom);
    // the SMS sender, offered while the hand-off is registered
    btnSMS = commandButton(QStringLiteral("SMS"), QStringLiteral("btnSMS"), pnlBottom);
    // The registry is asked once, while the window is built; a later registration does not bring
    // the button up in a window already open.
    btnSMS->setVisible(windowRegistry().isAvailable(kSms));
    btnPrint = commandButton(QStringLiteral("인쇄 F7"), QStringLiteral("btnPrint"), pnlBottom);
    btnExcel = commandButton(QStringLiteral("엑셀 F8"), QStringLiteral("btnExcel"), pnlBottom);
    btnDataImp = commandButton(QStringLiteral("가져오기"), QStringLiteral("btnDataImp"), pnlBottom);
    btnDataImp->setVisible(windowRegistry().isAvailable(QStringLiteral("FrmTool_ImpData")));
    btnDataExp = commandButton(QStringLiteral("내보내기"), QStringLiteral("btnDataExp"), pnlBottom);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), pnlBottom);
    // buttons of some installations, without a function here; the profile takes the points' place
    const bool profile = appState().options.businessType() == 15;
    btnBasePoint = commandButton(QStringLiteral("기초포인트"), QStringLiteral("btnBasePoint"), pnlBottom);
    // The two visibility conditions exclude each other, so the points button and the profile
    // buttons are not shown together.
    btnBasePoint->setVisible(appState().options.usePoints() && !profile);
    btnProFile = commandButton(QStringLiteral("프로파일F12"), QStringLiteral("btnProFile"), pnlBottom);
    btnProFile->setVisible(profile);
    btnPrintProFile = commandButton(QStringLiteral("파일인쇄"), QStringLiteral("btnPrintProFile"), pnlBottom);
    btnPrintProFile->setVisible(profile);
    for (QPushButton* b : {btnBasePoint, btnProFile, btnPrintProFile, btnRecAdd, btnRecEdit, btnRecDel, btnDM,
                           btnSMS, btnPrint, btnExcel, btnDataImp, btnDataExp, btnClose})
        bottom->addWidget(b);

    auto* root = new QVBoxLayout(this);
    root->addWidget(pnlTop);
    root->addWidget(pnlBottom);
    root->addWidget(spList, 1);
    resize(897, 605);  // 13455 x 9075 twips
}

void FrmCust_admin::loadForm() {
    cmbOrderBy->setCurrentIndex(listOrder(ListOrder::Customers));
    // Set by hand to agree with the button checked next, since the toggled handler that normally
    // keeps m_kind in step is not connected yet.
    m_kind = 1;
    optPart[1]->setChecked(true);
    fillOffices();
    // Users other than the administrator cannot change the office, so they stay with the one
    // fillOffices() selected.
    hcmbBPlace->setEnabled(appState().isAdmin());
    setUpCustomerAdminGrid(*spList);
    connectSpreadListGrid(this, *spList, true);
    hclimit->setWindowName(kFrmCustAdmin);
    // The grid's columns are set up first, so that there are columns for the layout to apply to.
    frame().loadLayout();
    fillFindKey();
    fillSearchModeCombo(cmbFindOP, 0);
    // Reads the office box and the hidden switch, so it has to follow fillOffices().
    DispRecordCount();
    const bool company = getSetting(kConfigSection, kNameView, QStringLiteral("0")) == QLatin1String("1");
    chkViewCName->setChecked(company);
    applyNameColumn(company);
}

// Entry 0 stands for all offices and carries no code; officeFilter() relies on that position. If
// the query fails, the failure is shown and the box keeps this one entry. A login office that is
// not in the list also falls back to entry 0.
void FrmCust_admin::fillOffices() {
    hcmbBPlace->Clear();
    hcmbBPlace->AddItem(QStringLiteral("[전체 사업장]"));
    try {
        const Recordset rs =
            mainDb().query(QStringLiteral("SELECT code, compname FROM office ORDER BY code"));
        for (int r = 0; r < rs.rowCount(); ++r) hcmbBPlace->AddItem(rs.text(r, 1), -1, rs.text(r, 0));
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    if (hcmbBPlace->FindCODE(QString::number(appState().loginOffice), true) < 0) hcmbBPlace->setListIndex(0);
}

// The item data is the query column that DispCustList() passes on as findKey. One key may name two
// columns separated by a comma, as Tel,HP does. Index 2 preselects 약칭, c.compalias.
void FrmCust_admin::fillFindKey() {
    const char* const keys[][2] = {
        {"코드", "c.code"},         {"상호", "c.compname"},  {"약칭", "c.compalias"},
        {"성명", "c.ceoname"},      {"담당자", "u.name"},    {"Tel,HP", "c.telno1,c.hpno"},
        {"사업자번호", "c.compsn"}, {"주소일반", "c.addr1"}, {"주소번지", "c.addr2"},
        {"메모1", "c.bigo"},        {"메모2", "c.note"}};
    for (const auto& k : keys) cmbFindKey->addItem(QString::fromUtf8(k[0]), QString::fromLatin1(k[1]));
    cmbFindKey->setCurrentIndex(2);
    cmbSetSize(cmbFindKey, 1900, 5000);
}

void FrmCust_admin::connectControls() {
    // Stops at 2 because the third button is hidden and its kind cannot be chosen here.
    for (int i = 0; i < 2; ++i)
        connect(optPart[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of kind toggles two buttons, the one going off and the one coming on;
            // acting on both would read the list twice.
            if (!on) return;
            m_kind = i;
            if (isVisible()) DispCustList();
        });
    connect(hcmbBPlace, &HCCombo::click, this, [this] {
        if (!isVisible()) return;
        DispRecordCount();
        DispCustList();
    });
    connect(chkShowHidden, &QCheckBox::toggled, this, [this] {
        DispCustList();
        DispRecordCount();
    });
    connectListOrder(this, cmbOrderBy, ListOrder::Customers, [this] { DispCustList(); });
    connect(chkViewCName, &QCheckBox::toggled, this, [this](bool on) {
        // The choice is stored once the window is visible, so a change made before that does not
        // write the setting.
        if (isVisible())
            saveSetting(kConfigSection, kNameView, on ? QStringLiteral("1") : QStringLiteral("0"));
        applyNameColumn(on);
    });
    // Uses clicked rather than toggled, so a change made by code leaves the selection alone.
    // Clearing first makes unchecking the box deselect all rows.
    connect(chkAll, &QCheckBox::clicked, this, [this](bool on) {
        spList->clearSelection();
        if (on)
            for (int r = 1; r <= spList->maxRows(); ++r) spList->selectRow(r, true);
    });
    connect(btnQuery, &QPushButton::clicked, this, [this] { DispCustList(); });
    connect(btnRecAdd, &QPushButton::clicked, this, [this] { recAdd(); });
    connect(btnRecEdit, &QPushButton::clicked, this, [this] { recEdit(); });
    connect(btnRecDel, &QPushButton::clicked, this, [this] { recDelete(); });
    connect(btnDM, &QPushButton::clicked, this, [this] { sendToLabels(); });
    connect(btnSMS, &QPushButton::clicked, this, [this] { sendSms(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { printList(); });
    connect(btnExcel, &QPushButton::clicked, this, [this] { exportList(); });
    connect(btnDataImp, &QPushButton::clicked, this, [this] {
        // data type 1: customers
        windowRegistry().open(QStringLiteral("FrmTool_ImpData"), {1, QVariant::fromValue<QObject*>(this)});
    });
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });
    for (QPushButton* b : {btnBasePoint, btnProFile, btnPrintProFile, btnDataExp})
        connect(b, &QPushButton::clicked, this, [] { msgNotOffered(); });
    addWindowKey(this, QKeySequence(Qt::Key_F12), [this] {
        // The key works along with its button: where the profile button is hidden, F12 does
        // nothing.
        if (btnProFile->isVisible()) msgNotOffered();
    });
    connectRowChoice(this, *spList, [this] { recEdit(); });
    connect(htName, &HCText::keyPress, this, [this](int& key) {
        // 13 is the Enter key. key is a reference, so setting it to 0 hands the control a consumed
        // key. Focus moves to the grid only when rows were found; otherwise it stays in the field
        // for another word.
        if (key != 13) return;
        key = 0;
        DispCustList();
        if (spList->maxRows() > 0) spList->setFocus();
    });
    addWindowKey(this, QKeySequence(Qt::Key_F2), [this] { recAdd(); });
    addWindowKey(this, QKeySequence(Qt::Key_F4), [this] { recDelete(); });
    addListWindowKeys(this, {htName->txtBox(), cmbFindKey, cmbFindOP, [this] { DispCustList(); },
                             [this] { printList(); }, [this] { exportList(); }});
    // Keeps the list in step with customers changed elsewhere: a save goes to onSaved(), a removal
    // to onRemoved(), and the third callback reads the whole list again.
    new NoticeFollower(this, {RecordKind::Customer},
                       {[this](const RecordChange& c) { onSaved(c); },
                        [this](const RecordChange& c) { onRemoved(c); }, [this] { DispCustList(); }});
}

// Returns 0 for all offices, which covers both entry 0 and no selection (a negative index).
// Otherwise it is the code stored beside the name: an entry added with code "3" gives 3.
int FrmCust_admin::officeFilter() const {
    return hcmbBPlace->ListIndex() >= 1 ? hcmbBPlace->Text2().toInt() : 0;
}

void FrmCust_admin::DispCustList() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Has to be taken before the grid is emptied. It is a row number, not a customer: from row 7,
    // a new list of 20 rows is entered at row 7 and one of 5 rows at row 1.
    const int remembered = spList->activeRow();
    spList->setRedraw(false);
    spList->setMaxRows(0);
    CustomerAdminFilter f;
    f.part = m_kind;
    f.showHidden = chkShowHidden->isChecked();
    f.office = officeFilter();
    f.findKey = cmbFindKey->currentData().toString();
    f.word = htName->text();
    f.findMode = cmbFindOP->currentText();
    f.orderByCode = cmbOrderBy->currentIndex() == 0;
    f.rowLimit = hclimit->rowLimit();
    QList<CustomerAdminRow> rows;
    try {
        rows = CustomerAdminList(mainDb()).query(f);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    fillCustomerAdminRows(*spList, rows);
    if (!rows.isEmpty())
        spList->setActiveCell(col(AdminCol::Code),
                              remembered >= 1 && remembered <= rows.size() ? remembered : 1);
    spList->setRedraw(true);
    QApplication::restoreOverrideCursor();
    // Comes last, after the normal cursor is back and the grid draws again.
    if (rows.isEmpty() && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
}

// The counts depend on the office and the hidden switch, not on the search word, so they can
// exceed the rows listed. The captions are first reset to zero because a kind missing from byPart
// would otherwise keep its old figure: with 12 under key 0 and nothing under key 1, the captions
// end in 총:12건 and 총:0건.
void FrmCust_admin::DispRecordCount() {
    for (int i = 0; i < 3; ++i) optPart[i]->setText(QString::fromUtf8(kTags[i]) + QStringLiteral("(총:0건)"));
    CustomerCounts counts;
    try {
        counts = CustomerAdminList(mainDb()).counts(chkShowHidden->isChecked(), officeFilter());
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    for (auto it = counts.byPart.cbegin(); it != counts.byPart.cend(); ++it)
        if (it.key() >= 0 && it.key() < 3)
            optPart[it.key()]->setText(QString::fromUtf8(kTags[it.key()]) + QStringLiteral("(총:") +
                                       QString::number(it.value()) + QStringLiteral("건)"));
    lblRecCount->setText(QString::number(counts.total));
}

void FrmCust_admin::applyNameColumn(bool company) {
    const int shown = col(company ? AdminCol::CompName : AdminCol::Alias);
    const int hidden = col(company ? AdminCol::Alias : AdminCol::CompName);
    // Nothing to do when the column to hide is hidden already. This also protects the width: a
    // repeated call would otherwise copy the hidden column's width over the visible one.
    if (spList->colHidden(hidden)) return;
    spList->setRedraw(false);
    // The incoming name column takes the width of the outgoing one, so the other columns keep
    // their places, even after the user has resized it.
    spList->setColWidth(shown, spList->colWidth(hidden));
    spList->setColHidden(shown, false);
    spList->setColHidden(hidden, true);
    spList->setRedraw(true);
}

// Rows count from 1, so a row of 0, or no active row, gives an empty string too; recEdit() reads
// that as nothing chosen.
QString FrmCust_admin::GetCustCode(int row) const {
    if (spList->maxRows() == 0) return QString();
    const int r = row == -2 ? spList->activeRow() : row;
    return r >= 1 ? spList->getText(col(AdminCol::Code), r) : QString();
}

// Searches by code because row numbers shift with deletions and new queries. 0 means not listed,
// which no data row can be.
int FrmCust_admin::gridRowOf(const QString& code) const {
    for (int r = 1; r <= spList->maxRows(); ++r)
        if (spList->getText(col(AdminCol::Code), r) == code) return r;
    return 0;
}

void FrmCust_admin::onSaved(const RecordChange& change) {
    if (change.kind != RecordKind::Customer) return;
    // many customers at once (an import): the list is read again
    if (change.code.isEmpty())
        DispCustList();
    else
        SyncUpdateCust(change.code, int(change.mode));
}

void FrmCust_admin::onRemoved(const RecordChange& change) {
    // During this window's own delete the notices are ignored: deleteSelectedRows() is then
    // working through the same grid, and removing a row here would shift the row numbers under it.
    // recDelete() refreshes the counts itself.
    if (change.kind != RecordKind::Customer || m_deleting) return;
    int row = gridRowOf(change.code);
    if (row > 0) deleteSpreadRow(*spList, row, false, true);
    DispRecordCount();
}

// Reads the customer afresh and then adds, refills or drops its row. A new customer goes to the
// end of the grid whatever the chosen order, until the next query sorts it in. An edited one that
// is not listed is not added, as it may have been left out by the search or the row limit. If the
// read fails or finds nothing, the grid and the counts stay as they are.
void FrmCust_admin::SyncUpdateCust(const QString& code, int eUpdateMode) {
    std::optional<CustomerAdminRow> saved;
    try {
        saved = CustomerAdminList(mainDb()).row(code, m_kind);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return;
    }
    if (!saved) return;
    // A shared customer of another office is listed by every office.
    const int office = officeFilter();
    // Checks kind and office only. With office 3 chosen, a customer of office 5 stays when
    // custshare is 1 and loses its row when it is 0; with office 0 the kind alone decides.
    const bool belongs =
        saved->part == m_kind && (office == 0 || saved->ocode == office || saved->custshare == 1);
    int row = gridRowOf(code);
    if (belongs) {
        if (row == 0 && eUpdateMode == 1) {
            spList->setMaxRows(spList->maxRows() + 1);
            row = spList->maxRows();
        }
        if (row > 0) {
            fillCustomerAdminRow(*spList, row, *saved);
            // The active column can be below 1 when no cell has been entered yet, and data columns
            // start at 1.
            spList->setActiveCell(std::max(1, spList->activeCol()), row);
        }
    } else if (row > 0) {
        deleteSpreadRow(*spList, row, false, true);
    }
    DispRecordCount();
}

// Does not refresh the list itself: each saved customer comes back through onSaved(). The current
// kind is passed along as the new customer's type, and the dialog's ownership moves to
// runDialogBeside().
void FrmCust_admin::recAdd() {
    auto w = std::make_unique<FrmCust_save>();
    w->SetFormMode(1, this, QString(),
                   {{QStringLiteral("customerType"), m_kind}, {QStringLiteral("continueAdd"), true}});
    runDialogBeside(std::move(w), pnlBottom, window(), spList);
}

void FrmCust_admin::recEdit() {
    const QString code = GetCustCode(-2);
    if (code.isEmpty()) {
        msgInfo(QStringLiteral("먼저 그리드에서 수정할 자료를 선택하세요."));
    } else {
        auto w = std::make_unique<FrmCust_save>();
        w->SetFormMode(2, this, code, {{QStringLiteral("customerType"), 0}});
        runDialogBeside(std::move(w), pnlTop, window(), nullptr);
    }
    spList->setFocus();
}

// Both steps work on one store, which the lambda holds by reference; that is valid because the
// deletion finishes before this method returns. m_deleting must enclose the whole call and be
// cleared before the early return, or later removals elsewhere would be ignored.
void FrmCust_admin::recDelete() {
    CustomerStore store(mainDb(), CustomerOptions::current());
    SpreadRowDelete steps;
    steps.codeOf = [this](int row) { return GetCustCode(row); };
    steps.remove = [&store](const QString& code) { return store.remove(code); };
    m_deleting = true;
    const int deleted = deleteSelectedRows(*spList, steps);
    m_deleting = false;
    // A negative result ends here without a recount or a change of focus; zero still goes through
    // both.
    if (deleted < 0) return;
    DispRecordCount();
    spList->setFocus();
}

void FrmCust_admin::sendToLabels() {
    std::vector<int> selected = spList->selectedRows();
    // Sorted so that the labels follow the grid from top to bottom, not the order in which the
    // rows were selected.
    std::sort(selected.begin(), selected.end());
    if (selected.empty())
        msgInfo(QStringLiteral("거래처들을 선택후 [DB발송]버튼 클릭시 자동으로 복사됩니다."));
    // An open label window is reused, so customers from several searches can be gathered on one
    // list. With nothing selected the window still opens, after the hint, and can be filled by
    // typing.
    FrmCust_DM* dm = nullptr;
    for (QWidget* w : loadedForms())
        if (auto* open = qobject_cast<FrmCust_DM*>(w)) dm = open;
    if (dm)
        formFocus(dm);
    else
        openBeside(dm = new FrmCust_DM, this);
    // Takes the name from the column the user has chosen to see, company name or alias.
    const int name = col(chkViewCName->isChecked() ? AdminCol::CompName : AdminCol::Alias);
    for (int r : selected)
        dm->AddOneLine(spList->getText(name, r), spList->getText(col(AdminCol::Addr1), r),
                       spList->getText(col(AdminCol::Addr2), r), spList->getText(col(AdminCol::Zip), r),
                       spList->getText(col(AdminCol::Phone), r));
}

// Sends the active row, not the selected ones. Without a valid active row the sender opens with an
// empty number and name.
void FrmCust_admin::sendSms() {
    const int row = spList->activeRow();
    QString mobile, name;
    if (row >= 1 && row <= spList->maxRows()) {
        mobile = spList->getText(col(AdminCol::Mobile), row);
        name = spList->getText(col(AdminCol::CompName), row);
    }
    windowRegistry().open(kSms, {mobile, name, 0, QString()});
}

void FrmCust_admin::printList() {
    // The two calls form a pair around the preview: the second undoes the first, so an early
    // return added between them would leave the list in its report form.
    hideReportColumns(this, *spList, true);
    fpPreviewInstance().SpreadPreview(
        spList, kFrmCustAdmin, QStringLiteral("거래처 리스트"), appState().companyName,
        QStringLiteral("( ") + optPart[std::clamp(m_kind, 0, 2)]->text() + QStringLiteral(" )"), 2, 0.5, 0.5,
        0.5, 0.5, true, 1, QString(), false);
    hideReportColumns(this, *spList, false);
}

void FrmCust_admin::exportList() {
    exportToExcelFile(*spList, QStringLiteral("Sheet1"), true, false, false, true, true);
}
