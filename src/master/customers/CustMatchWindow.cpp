/*
 * Lists products for a chosen customer on the purchase or sale side and stores each tick or untick
 * at once, without a save button. The constructor builds the controls; finishLoad then designs the
 * grid, fills the combos and connects the signals last. Queries go through DispMatchList to
 * CustomerMatchStore, while ticks go through onTick to recSave or recDelete and are taken back
 * when the store refuses. Two flags, m_filling and m_classGuard, keep the window's own changes
 * from being taken for the user's.
 */
#include "master/customers/CustMatchWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/CrLf.h"
#include "common/ListOrder.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "controls/HCText.h"
#include "controls/ListWindowLayout.h"
#include "controls/SearchModeCombo.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/FrmSPPrint_Preview.h"  // completes cFpPreview.h
#include "grid/SpreadDesign.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/cFpPreview.h"
#include "services/ServiceSql.h"

namespace {
const QColor kTicked(254, 254, 186), kWhite(255, 255, 255);
}  // namespace

// Only the controls are made here. The grid has no design and no signal is connected until
// finishLoad runs.
CustMatchWindow::CustMatchWindow(const Spec& spec, QWidget* parent)
    : FormWindow(spec.form, parent), m_spec(spec) {
    // Gives 1002 by 605 pixels.
    resize(15030 / 15, 9075 / 15);
    buildControls();
}

CustMatchWindow::~CustMatchWindow() = default;

void CustMatchWindow::buildControls() {
    auto* pnlTop = frame().named(new QFrame(this), QStringLiteral("pnlTop"));
    fbCust = frame().named(new ucFindBox(pnlTop), QStringLiteral("fbCust"));
    fbCust->setUseMultiSelect(true);
    const char* sides[] = {"매입", "매출"};
    // Index 0 is purchase and 1 is sale, the numbers side() returns.
    for (int i = 0; i < 2; ++i)
        optSaleBuy[i] = frame().named(new QRadioButton(QString::fromUtf8(sides[i]), pnlTop),
                                      QStringLiteral("optSaleBuy(%1)").arg(i));
    hcmbBPlace = frame().named(new HCCombo(pnlTop), QStringLiteral("hcmbBPlace"));
    cmbState = frame().named(new QComboBox(pnlTop), QStringLiteral("cmbState"));
    btnQuery = commandButton(QStringLiteral("조회 F5"), QStringLiteral("btnQuery"), pnlTop);
    btnPrint = commandButton(QStringLiteral("인쇄 F7"), QStringLiteral("btnPrint"), pnlTop);
    btnExcel = commandButton(QStringLiteral("엑셀 F8"), QStringLiteral("btnExcel"), pnlTop);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), pnlTop);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(2, 2, 2, 2);
    top->addWidget(frame().named(new QLabel(QStringLiteral("거래처:"), pnlTop), QStringLiteral("Label1(1)")));
    top->addWidget(fbCust, 1);
    top->addWidget(optSaleBuy[0]);
    top->addWidget(optSaleBuy[1]);
    top->addWidget(hcmbBPlace);
    top->addWidget(cmbState);
    top->addStretch();
    for (QPushButton* b : {btnQuery, btnPrint, btnExcel, btnClose}) top->addWidget(b);

    auto* pnlTop2 = frame().named(new QFrame(this), QStringLiteral("pnlTop2"));
    chkAllSelect =
        frame().named(new QCheckBox(QStringLiteral("전체선택"), pnlTop2), QStringLiteral("chkAllSelect"));
    cmbOrderBy = frame().named(new QComboBox(pnlTop2), QStringLiteral("cmbOrderBy"));
    // The position is the value: 0 orders by code, 1 by name, and the index is both stored in the
    // settings and passed to the store.
    cmbOrderBy->addItems({QStringLiteral("코드순"), QStringLiteral("이름순")});
    auto* row2 = new QHBoxLayout(pnlTop2);
    row2->setContentsMargins(2, 2, 2, 2);
    row2->addWidget(chkAllSelect);
    row2->addWidget(cmbOrderBy);
    // At most three levels: fillClassCombo has three titles. Combos past classLevels are not made
    // here, so loops over them must stop at that count.
    for (int i = 0; i < m_spec.classLevels; ++i) {
        hcClass[i] = frame().named(new HCCombo(pnlTop2), QStringLiteral("hcClass(%1)").arg(i));
        hcClass[i]->setMinimumWidth(110);
        row2->addWidget(hcClass[i]);
    }
    // Without supplierBox this box is not made, and the code that uses it tests the pointer first.
    if (m_spec.supplierBox) {
        fbCust_Buy = frame().named(new ucFindBox(pnlTop2), QStringLiteral("fbCust_Buy"));
        row2->addWidget(
            frame().named(new QLabel(QStringLiteral("주매입처:"), pnlTop2), QStringLiteral("Label1(2)")));
        row2->addWidget(fbCust_Buy, 1);
    }
    htName = frame().named(new HCText(pnlTop2), QStringLiteral("htName"));
    htName->setToolTip(QStringLiteral("검색어(F3)"));
    htName->setAutoTab(false);
    cmbFindOP = frame().named(new QComboBox(pnlTop2), QStringLiteral("cmbFindOP"));
    cmbFindOP->setToolTip(QStringLiteral("검색연산(Ctrl+F3)"));
    cmbFindKey = frame().named(new QComboBox(pnlTop2), QStringLiteral("cmbFindKey"));
    cmbFindKey->setToolTip(QStringLiteral("검색구분(Shift+F3)"));
    row2->addWidget(frame().named(new QLabel(QStringLiteral("검색:"), pnlTop2), QStringLiteral("Label1(0)")));
    row2->addWidget(htName, 1);
    row2->addWidget(cmbFindOP);
    row2->addWidget(cmbFindKey);

    const ListPanel list = makeListPanel(this);
    spList = list.grid;
    stackStripsOverList(this, {pnlTop, pnlTop2}, list.panel);
}

// The order matters. The combos and buttons get their first values while nothing is connected, so
// setting them starts no query and saves no setting; connectControls therefore stays last.
void CustMatchWindow::finishLoad() {
    designGrid();
    listSpreadDesign(*spList, m_spec.tickCol, true, false);
    spList->setCellType(m_spec.tickCol, -1, SpreadCellType::of(SpreadCellKind::CheckBox));
    frame().loadLayout();
    // Only 0 means code order: a stored 2 becomes 1, and a missing setting counts as 1, while text
    // that is no number reads as 0.
    cmbOrderBy->setCurrentIndex(
        getSetting(m_spec.orderSection, QStringLiteral("상품"), QStringLiteral("1")).toInt() == 0 ? 0 : 1);
    if (fbCust_Buy) {
        fbCust_Buy->setFilterVal(QStringLiteral("0"));
        fbCust_Buy->setText(QString());
    }
    fbCust->setFilterVal(QStringLiteral("1"));
    fbCust->setText(QString());
    // From the top level down, because each combo is narrowed by the choice in the one above it.
    for (int level = 0; level < m_spec.classLevels; ++level) fillClassCombo(level, true);
    fillFindKey();
    fillSearchModeCombo(cmbFindOP, 0);
    fillOfficeCombo();
    hcmbBPlace->setEnabled(appState().isAdmin());
    // The positions are cast to MatchState in DispMatchList, so this order must follow that enum.
    cmbState->addItems(
        {QStringLiteral("전체"), QStringLiteral("지정된상품만"), QStringLiteral("지정안된상품만")});
    optSaleBuy[1]->setChecked(true);
    connectControls();
}

// Each entry shows the office name and carries its code as second text, which customerFilter reads
// back. After a failed query the combo stays empty and the window goes on.
void CustMatchWindow::fillOfficeCombo() {
    hcmbBPlace->Clear();
    try {
        Recordset rs = mainDb().query(QStringLiteral("SELECT code, compname FROM office ORDER BY code"));
        for (int i = 0; i < rs.rowCount(); ++i) hcmbBPlace->AddItem(rs.text(i, 1), -1, rs.text(i, 0));
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    hcmbBPlace->FindCODE(QString::number(appState().loginOffice), true);
}

// Refills one class combo, narrowed by the class chosen directly above it. Row 0 is the title and
// means no choice; firstChosen selects the first real class when there is one.
void CustMatchWindow::fillClassCombo(int level, bool firstChosen) {
    static const char* titles[] = {"[대분류]", "[중분류]", "[소분류]"};
    HCCombo* combo = hcClass[level];
    QString prefix;
    // The entries begin with their path, two characters a level: for level 2 a parent shown as
    // "0102 name" gives "0102". A parent left on its title gives no prefix, and the whole level is
    // listed.
    if (level > 0 && hcClass[level - 1]->ListIndex() >= 1)
        prefix = hcClass[level - 1]->Text().left(2 * level);
    // Refilling can raise the combo's click signal; while this is set onClassClicked ignores it,
    // so no query starts in the middle.
    m_classGuard = true;
    combo->Clear();
    combo->AddItem(QString::fromUtf8(titles[level]));
    try {
        QString sql = QStringLiteral("SELECT code, name, fullpath FROM pclass WHERE plevel = ?");
        QVariantList params{level};
        if (!prefix.isEmpty()) {
            sql += QStringLiteral(" AND substr(fullpath, 1, ?) = ?");
            // Two values for the two placeholders: the length to cut and the text to compare with
            // it.
            params << prefix.size() << prefix;
        }
        const bool byName = classesByName();
        sql += byName ? QStringLiteral(" ORDER BY name") : QStringLiteral(" ORDER BY fullpath");
        Recordset rs = mainDb().query(sql, params);
        for (int i = 0; i < rs.rowCount(); ++i) {
            const QString path = rs.text(i, 2);
            // The upper levels must start with the path, since both the prefix here and the filter
            // in DispMatchList are cut from the shown text. The lowest level shows its own code
            // instead, as it is filtered by code.
            const QString own = level == 2 ? rs.text(i, 0) : path.left(4);
            combo->AddItem(own + QLatin1Char(' ') + rs.text(i, 1), -1, rs.text(i, 0));
        }
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    combo->setListIndex(firstChosen && combo->ListCount() > 1 ? 1 : 0);
    m_classGuard = false;
}

// The levels below fall back to their titles, in descending order so that each sees its refilled
// parent, and the list is then queried again.
void CustMatchWindow::onClassClicked(int level) {
    if (m_classGuard || !isVisible()) return;
    for (int l = level + 1; l < m_spec.classLevels; ++l) fillClassCombo(l, false);
    query();
}

// Side, two null characters, then the office code: sale with office 3 gives "1", two nulls and
// "3". An office that is no number counts as 0.
QString CustMatchWindow::customerFilter() const {
    return QString::number(side()) + QChar(0) + QChar(0) + QString::number(hcmbBPlace->Text2().toInt());
}

int CustMatchWindow::side() const { return optSaleBuy[0]->isChecked() ? 0 : 1; }

// A customer found under the old side or office need not fit the new one, so the text, the code
// and the multiple selection are all dropped. The rows go as well; otherwise a tick could be
// stored for a customer no longer chosen.
void CustMatchWindow::sideChosen() {
    fbCust->setText(QString());
    fbCust->setCode(QString());
    fbCust->SetMultyCodes(QString(), 0);
    fbCust->setFilterVal(customerFilter());
    spList->setMaxRows(0);
}

// Asks for a customer first: one code or a multiple selection is enough. DispMatchList does not
// make this test itself.
void CustMatchWindow::query() {
    if (!fbCust->code().isEmpty() || fbCust->GetMultiSelCount() > 0) {
        DispMatchList();
        if (spList->maxRows() > 0) spList->setFocus();
        return;
    }
    msgInfo(QStringLiteral("먼저 거래처를 입력하세요."), programTitle());
    fbCust->setFocus();
}

// Rebuilds the list from the controls. A failed query leaves an empty record set, so the method
// still runs to its end, where redraw and the cursor are restored.
void CustMatchWindow::DispMatchList() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SpreadGrid& g = *spList;
    g.setRedraw(false);
    // Taken before the rows are cleared, so that the same row can be made active again after the
    // refill.
    const int remembered = g.activeRow();
    g.setMaxRows(0);
    MatchFilter f;
    // A multiple selection wins over the single code, as in chosenCustomers.
    f.customer = fbCust->GetMultiSelCount() > 0 ? QString() : fbCust->code();
    f.side = side();
    // A combo with no selection has index -1, which is raised to the first state.
    f.state = MatchState(qMax(0, cmbState->currentIndex()));
    // The login office is used here; the office combo narrows only the customer search.
    f.office = appState().loginOffice;
    f.withSets = appState().options.useSetGoods() && appState().options.setGoodsMode() != 0;
    const int last = m_spec.classLevels - 1;
    // From the deepest level up, so the narrowest chosen class decides and the wider ones are
    // ignored.
    for (int l = last; l >= 0; --l) {
        if (hcClass[l]->ListIndex() < 1) continue;
        if (l == 2)
            f.smallClass = hcClass[l]->Text2();
        else
            f.pathPrefix = hcClass[l]->Text().left(2 * (l + 1));
        break;
    }
    // The search columns and mode are set only along with a search text.
    if (!htName->text().isEmpty()) {
        f.findColumns = cmbFindKey->currentData().toString();
        f.findText = htName->text();
        f.findMode = cmbFindOP->currentText();
    }
    if (fbCust_Buy) f.supplier = fbCust_Buy->code();
    f.orderBy = cmbOrderBy->currentIndex();
    Recordset rs;
    try {
        rs = CustomerMatchStore(mainDb(), m_spec.kind).list(f);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    g.setMaxRows(rs.rowCount());
    // While this is set onTick colours a row but stores nothing, so showing ticks that are already
    // stored does not write them again.
    m_filling = true;
    for (int i = 0; i < rs.rowCount(); ++i) {
        // Grid rows count from 1, records from 0.
        fillRow(i + 1, rs, i);
        // A filled cpcode marks a product that is already assigned, so it starts ticked and
        // coloured.
        if (!rs.text(i, "cpcode").isEmpty()) {
            g.setText(m_spec.tickCol, i + 1, QStringLiteral("1"));
            colourRow(i + 1, true);
        }
    }
    m_filling = false;
    // With 5 rows a remembered row 3 is kept, while 7 falls back to row 1.
    if (g.maxRows() > 0)
        g.setActiveCell(m_spec.tickCol, remembered >= 1 && remembered <= g.maxRows() ? remembered : 1);
    g.setRedraw(true);
    QApplication::restoreOverrideCursor();
}

void CustMatchWindow::colourRow(int row, bool on) {
    spList->setBlockBackColor(1, row, spList->maxCols(), row, on ? kTicked : kWhite);
}

// A change the window makes itself: shown, stored by the tick handler.
void CustMatchWindow::setTick(int row, bool on) {
    // A row already in the wanted state is left alone, so ticking all rows writes only those that
    // were not ticked.
    if ((spList->getText(m_spec.tickCol, row) == QLatin1String("1")) == on) return;
    spList->setText(m_spec.tickCol, row, on ? QStringLiteral("1") : QString());
    onTick(row, on);
}

// Takes a change already shown in the box and stores it. The colour is set before the flag is
// tested, so it follows the box even while the list is being filled.
void CustMatchWindow::onTick(int row, bool on) {
    colourRow(row, on);
    if (m_filling) return;
    if (on ? recSave(row) : recDelete(row)) return;
    // not stored: the box shows what the table holds
    m_filling = true;
    // Done under m_filling, so that taking the tick back is not itself stored.
    spList->setText(m_spec.tickCol, row, on ? QString() : QStringLiteral("1"));
    colourRow(row, !on);
    m_filling = false;
}

// multiple tells how the customers were chosen, not how many there are: a multiple selection of
// one still sets it. The list is empty when nobody is chosen.
QStringList CustMatchWindow::chosenCustomers(bool& multiple) const {
    multiple = fbCust->GetMultiSelCount() > 0;
    if (multiple) return fbCust->multiCodes();
    if (!fbCust->code().isEmpty()) return {fbCust->code()};
    return {};
}

// True only when the store reports success. After a database error ok stays false, so the general
// message follows the statement's own, and onTick takes the tick back.
bool CustMatchWindow::recSave(int row) {
    bool multiple = false;
    const QStringList customers = chosenCustomers(multiple);
    bool ok = false;
    try {
        ok = CustomerMatchStore(mainDb(), m_spec.kind)
                 .assign(customers, multiple, spList->getText(m_spec.keyCol, row), side());
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    if (!ok)
        showErrorInfo(QStringLiteral("자료저장을 실패하였습니다."), 0, QStringLiteral("No row was stored"));
    return ok;
}

// Returning false makes onTick put the tick back, so each refusal ends with the box ticked again.
bool CustMatchWindow::recDelete(int row) {
    if (spList->maxRows() == 0) return true;
    const QString cantDelete = QStringLiteral("자료를 삭제 할 수 없습니다.") + kCrLf + kCrLf +
                               QStringLiteral("이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다.");
    bool multiple = false;
    const QStringList customers = chosenCustomers(multiple);
    if (customers.isEmpty()) {
        msgInfo(cantDelete, programTitle());
        return false;
    }
    const QString key = spList->getText(m_spec.keyCol, row);
    // A key of nothing but zeros, such as "0000", counts as no product. The test strips a copy
    // because remove() changes the string it is called on.
    if (key.isEmpty() || QString(key).remove(QLatin1Char('0')).isEmpty()) {
        msgInfo(QStringLiteral("상품정보가 없습니다."), QStringLiteral("거래처 상품 지정 삭제"));
        spList->setFocus();
        return false;
    }
    int deleted = 0;
    try {
        deleted = CustomerMatchStore(mainDb(), m_spec.kind).unassign(customers, key, side());
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return false;
    }
    // No deleted row counts as a failure even without a database error.
    if (deleted == 0) msgInfo(cantDelete, programTitle());
    return deleted > 0;
}

// Each changed row is stored by itself; a failed one is reported and set back, and the loop goes
// on with the next.
void CustMatchWindow::tickAll(bool on) {
    for (int r = 1; r <= spList->maxRows(); ++r) setTick(r, on);
}

// The ends may come in either order: 5 to 2 covers rows 2 to 5. Each row is turned over by its own
// state, so a mixed block stays mixed.
void CustMatchWindow::toggleRows(int row, int row2) {
    for (int r = qMin(row, row2); r <= qMax(row, row2); ++r)
        setTick(r, spList->getText(m_spec.tickCol, r) != QLatin1String("1"));
}

void CustMatchWindow::printList() {
    fpPreviewInstance().SpreadPreview(
        spList, m_spec.form.name, QStringLiteral("거래처상품 지정"), appState().companyName,
        QStringLiteral("( ") + QStringLiteral(" 거래처: ") + fbCust->text() + QStringLiteral(" )"), 2, 0.5,
        0.5, 0.5, 0.5, true, 1, QString(), false);
}

void CustMatchWindow::exportList() {
    exportToExcelFile(*spList, QStringLiteral("Sheet1"), true, false, false, true, true);
}

void CustMatchWindow::connectControls() {
    connect(btnQuery, &QPushButton::clicked, this, &CustMatchWindow::query);
    connect(btnPrint, &QPushButton::clicked, this, &CustMatchWindow::printList);
    connect(btnExcel, &QPushButton::clicked, this, &CustMatchWindow::exportList);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    for (ucFindBox* box : {fbCust, fbCust_Buy}) {
        if (!box) continue;
        // The old rows go first even when the search failed, because their ticks would otherwise
        // be stored for the customer now in the box.
        connect(box, &ucFindBox::afterFind, this, [this](bool succ) {
            spList->setMaxRows(0);
            if (succ) query();
        });
    }
    // Changing sides toggles both buttons; acting only on the one switched on runs sideChosen
    // once.
    for (QRadioButton* o : optSaleBuy)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) sideChosen();
        });
    connect(hcmbBPlace, &HCCombo::click, this, [this] {
        if (isVisible()) sideChosen();
    });
    for (int l = 0; l < m_spec.classLevels; ++l)
        connect(hcClass[l], &HCCombo::click, this, [this, l] { onClassClicked(l); });
    // Saved under the section and key that finishLoad reads, so the order is kept for the next
    // opening.
    connect(cmbOrderBy, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!isVisible()) return;
        saveSetting(m_spec.orderSection, QStringLiteral("상품"), QString::number(index));
        query();
    });
    connect(htName, &HCText::keyPress, this, [this](int& key) {
        if (key != 13) return;
        // Zero swallows the Enter key, so the box does not handle it further.
        key = 0;
        DispMatchList();
        if (spList->maxRows() > 0) spList->setFocus();
    });
    connect(chkAllSelect, &QCheckBox::toggled, this, &CustMatchWindow::tickAll);
    // The box has already changed when this arrives, so it goes straight to onTick; setTick would
    // see no difference and store nothing.
    connect(spList, &SpreadGrid::buttonClicked, this, [this](int col, int row, int down) {
        if (col == m_spec.tickCol && row >= 1) onTick(row, down != 0);
    });
    connect(spList, &SpreadGrid::blockSelected, this, [this](int, int row, int col2, int row2) {
        // Data rows start at 1, so a block that reaches outside them is ignored.
        if (row < 1 || row2 < 1) return;
        toggleRows(row, row2);
        spList->setActiveCell(col2, row2);
    });
    // A double click does not set the box by itself here, so setTick both shows and stores the
    // change.
    connect(spList, &SpreadGrid::dblClick, this, [this](int, int row) {
        if (row >= 1) setTick(row, spList->getText(m_spec.tickCol, row) != QLatin1String("1"));
    });
    connectSpreadListGrid(this, *spList);
    // The keys get the same three actions as the query, print and Excel buttons.
    addListWindowKeys(this, {htName->txtBox(), cmbFindKey, cmbFindOP, [this] { query(); },
                             [this] { printList(); }, [this] { exportList(); }});
}
