#include "messaging/FrmTool_SMS.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/Val.h"
#include "common/messages.h"
#include "controls/CodeCombos.h"
#include "controls/DateControls.h"
#include "controls/FindBoxList.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadModel.h"
#include "messaging/SmsWindows.h"
#include "services/ServiceSql.h"

namespace {
const QString kFrmToolSMS = QStringLiteral("FrmTool_SMS");
const QColor kTicked(254, 254, 186);

QLabel* label(const char* text, QWidget* parent) { return new QLabel(QString::fromUtf8(text), parent); }
void clearBox(ucFindBox& box) {
    box.setText(QString());
    box.setCode(QString());
}
}  // namespace

FrmTool_SMS::FrmTool_SMS(QWidget* parent)
    : FormWindow(FormSpec{kFrmToolSMS, QStringLiteral("문자, 음성, 팩스 전송"), {}, {}}, parent) {
    buildControls();
    const QDate today = QDate::currentDate();
    const QString t = today.toString(QStringLiteral("yyyy-MM-dd"));
    hmDate->setText1(t);
    hmDate->setText2(t);
    hdDate->setText(t);
    htTerm->ThisMonth();
    clearBox(*fbCust);
    fbCust->setFilterVal(QString::number(side()));
    clearBox(*fbUser);
    cboGroup->hide();
    try {
        fillGroupCombo(*cboGroup);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    setUpGrid();
    connectControls();
    // at the top of the main window's area, centred
    frame().onFirstShow([this] {
        auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (QMdiArea* area = sub ? sub->mdiArea() : nullptr)
            sub->move(std::max(0, (area->viewport()->width() - sub->width()) / 2), 0);
    });
}

FrmTool_SMS::~FrmTool_SMS() = default;

void FrmTool_SMS::buildControls() {
    auto& f = frame();
    auto* top = new QHBoxLayout;
    auto* sides = new QGroupBox(QStringLiteral("거래구분"), this);
    auto* sidesRow = new QVBoxLayout(sides);
    optCustType[1] =
        f.named(new QRadioButton(QStringLiteral("매출"), sides), QStringLiteral("optCustType_1"));
    optCustType[0] =
        f.named(new QRadioButton(QStringLiteral("매입"), sides), QStringLiteral("optCustType_0"));
    optCustType[1]->setChecked(true);
    sidesRow->addWidget(optCustType[1]);
    sidesRow->addWidget(optCustType[0]);
    sidesRow->addStretch();

    auto* kinds = new QGroupBox(QStringLiteral("번호종류"), this);
    auto* kindsRow = new QVBoxLayout(kinds);
    const char* const kindTexts[] = {"핸드폰", "일반전화", "팩스"};
    for (int i = 0; i < 3; ++i) {
        chkPhoneType[i] = f.named(new QCheckBox(QString::fromUtf8(kindTexts[i]), kinds),
                                  QStringLiteral("chkPhoneType_%1").arg(i));
        kindsRow->addWidget(chkPhoneType[i]);
    }
    chkPhoneType[0]->setChecked(true);
    kindsRow->addStretch();

    auto* common = new QGroupBox(QStringLiteral("공통 검색조건"), this);
    auto* commonRow = new QHBoxLayout(common);
    cboGroup = f.named(new QComboBox(common), QStringLiteral("cboGroup"));
    fbUser = f.named(new ucFindBox(common), QStringLiteral("fbUser"));
    fbUser->setFindType(FindUserKind);
    fbUser->setMinimumWidth(110);
    commonRow->addWidget(cboGroup);
    commonRow->addWidget(label("담당자:", common));
    commonRow->addWidget(fbUser, 1);

    auto* chosen = new QGroupBox(QStringLiteral("선택 검색조건"), this);
    auto* grid = new QGridLayout(chosen);
    const char* const filterTexts[] = {"전  체:", "미수금:", "기념일:", "거래일:", "거래일:"};
    for (int i = 0; i < 5; ++i)
        optFilter[i] = f.named(new QRadioButton(QString::fromUtf8(filterTexts[i]), chosen),
                               QStringLiteral("optFilter_%1").arg(i));
    optFilter[0]->setChecked(true);
    fbCust = f.named(new ucFindBox(chosen), QStringLiteral("fbCust"));
    fbCust->setFindType(FindCustomerKind);
    fbCust->setMinimumWidth(180);
    htField0 = f.named(new HCText(chosen), QStringLiteral("htField_0"));
    htField0->setAcceptType(AcceptNumber);
    htField0->setShowSeparate(true);
    htField0->setText(QStringLiteral("0"));
    hmDate = f.named(new HCTerm(chosen), QStringLiteral("hmDate"));
    htTerm = f.named(new HCTerm(chosen), QStringLiteral("htTerm"));
    hdDate = f.named(new HCDateAdv(chosen), QStringLiteral("hdDate"));
    // the dates whole at the design size
    for (QWidget* box : std::initializer_list<QWidget*>{hmDate, htTerm, hdDate})
        box->setMinimumWidth(box->sizeHint().width());
    // the rows top to bottom: 0, 1, 2, 4, 3
    grid->addWidget(optFilter[0], 0, 0);
    grid->addWidget(fbCust, 0, 1, 1, 2);
    grid->addWidget(optFilter[1], 1, 0);
    grid->addWidget(htField0, 1, 1);
    grid->addWidget(label("이상", chosen), 1, 2);
    grid->addWidget(optFilter[2], 2, 0);
    grid->addWidget(hmDate, 2, 1, 1, 2);
    grid->addWidget(optFilter[4], 3, 0);
    grid->addWidget(htTerm, 3, 1, 1, 2);
    grid->addWidget(optFilter[3], 4, 0);
    grid->addWidget(hdDate, 4, 1);
    grid->addWidget(label("이후 무거래", chosen), 4, 2);

    auto* left = new QVBoxLayout;
    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(sides);
    firstRow->addWidget(kinds);
    left->addLayout(firstRow);
    left->addWidget(common);
    top->addLayout(left);
    top->addWidget(chosen, 1);

    auto* bottom = new QHBoxLayout;
    chkAllSel = f.named(new QCheckBox(QStringLiteral("전체선택(&A)"), this), QStringLiteral("chkAllSel"));
    lblCountRec = f.named(new QLabel(QStringLiteral("000"), this), QStringLiteral("lblCountRec"));
    btnQuery = commandButton(QStringLiteral("조회 F5"), QStringLiteral("btnQuery"), this);
    btnSend[0] = commandButton(QStringLiteral("문자전송"), QStringLiteral("btnSend_0"), this);
    btnSend[1] = commandButton(QStringLiteral("팩스/음성"), QStringLiteral("btnSend_1"), this);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), this);
    bottom->addWidget(chkAllSel);
    bottom->addWidget(f.named(label("선택수:", this), QStringLiteral("Label2")));
    bottom->addWidget(lblCountRec);
    bottom->addStretch();
    for (QPushButton* b : {btnQuery, btnSend[0], btnSend[1], btnClose}) bottom->addWidget(b);

    spList = f.named(new SpreadGrid(this), QStringLiteral("spList"));
    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addLayout(bottom);
    root->addWidget(spList, 1);
    resize(760, 620);
}

void FrmTool_SMS::setUpGrid() {
    SpreadGrid& g = *spList;
    g.setMaxCols(ColCount);
    setSpreadColumns(
        g, {{"S", 3}, {"거래처명", 13.58}, {"검색 전화번호", 12.83}, {"핸드폰No", 12}, {"비 고", 12.5}});
    g.setCellType(Tick, -1, SpreadCellType::of(SpreadCellKind::CheckBox));
    listSpreadDesign(g, Tick, true, false);
}

void FrmTool_SMS::connectControls() {
    for (QRadioButton* o : optCustType)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) sideChosen();
        });
    for (int i = 0; i < 5; ++i)
        connect(optFilter[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) filterChosen(i);
        });
    connect(cboGroup, &QComboBox::activated, this, [this] {
        if (isVisible()) Refresh_Sheet();
    });
    connect(btnQuery, &QPushButton::clicked, this, [this] {
        Refresh_Sheet();
        if (spList->maxRows() > 0) spList->setFocus();
    });
    for (int i = 0; i < 2; ++i) connect(btnSend[i], &QPushButton::clicked, this, [this, i] { send(i); });
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });
    connect(chkAllSel, &QCheckBox::clicked, this, &FrmTool_SMS::tickAll);
    frame().addKey(QKeySequence(Qt::Key_F5), [this] { btnQuery->click(); });

    SpreadGrid& g = *spList;
    connect(&g, &SpreadGrid::dblClick, this, [this](int, int row) {
        if (row >= 1 && spList->activeCol() != Tick) toggle(row);
    });
    connect(&g, &SpreadGrid::keyDown, this, &FrmTool_SMS::gridKey);
    connect(&g, &SpreadGrid::blockSelected, this, [this](int, int row, int col2, int row2) {
        if (row < 1 || row2 < 1) return;
        toggleRows(row, row2);
        spList->setActiveCell(col2, row2);
    });
    // every change of a tick cell, by a click or by the window, shows in the count and colours
    SpreadModel* model = g.sheet();
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& a, const QModelIndex& b) {
                if (m_batch || m_painting || a.column() > Tick - 1 || b.column() < Tick - 1) return;
                ticksChanged(a.row() + 1, b.row() + 1);
            });
    const auto recount = [this] {
        if (!m_batch) showCount();
    };
    connect(model, &QAbstractItemModel::modelReset, this, recount);
    connect(model, &QAbstractItemModel::layoutChanged, this, recount);
    connect(model, &QAbstractItemModel::rowsRemoved, this, recount);
    connectSpreadListGrid(this, g, false);
}

int FrmTool_SMS::side() const { return optCustType[0]->isChecked() ? 0 : 1; }

int FrmTool_SMS::filterIndex() const {
    for (int i = 0; i < 5; ++i)
        if (optFilter[i]->isChecked()) return i;
    return 0;
}

SmsTargetFilter FrmTool_SMS::currentFilter() const {
    SmsTargetFilter f;
    f.side = side();
    f.mobile = chkPhoneType[0]->isChecked();
    f.landline = chkPhoneType[1]->isChecked();
    f.fax = chkPhoneType[2]->isChecked();
    f.office = appState().loginOffice;
    f.group = cboGroup->currentIndex() >= 1 ? cboGroup->currentData().toInt() : 0;
    f.charge = fbUser->code();
    f.kind = SmsTargetFilter::Kind(filterIndex());
    f.customer = fbCust->code();
    f.minBalance = val(htField0->text());
    f.from = f.kind == SmsTargetFilter::Anniversary ? hmDate->Text1() : htTerm->Text1();
    f.to = f.kind == SmsTargetFilter::Anniversary ? hmDate->Text2() : htTerm->Text2();
    f.noDealsAfter = hdDate->text();
    return f;
}

void FrmTool_SMS::Refresh_Sheet() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SpreadGrid& g = *spList;
    g.setRedraw(false);
    m_batch = true;
    g.setMaxRows(0);
    std::vector<SmsTargetRow> rows;
    try {
        rows = loadSmsTargets(mainDb(), currentFilter());
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    g.setMaxRows(int(rows.size()));
    for (int r = 1; r <= int(rows.size()); ++r) {
        const SmsTargetRow& row = rows[size_t(r - 1)];
        g.setText(Name, r, row.name);
        g.setText(Numbers, r, row.numbers);
        g.setText(Mobile, r, row.mobile);
        g.setText(Note, r, row.note);
    }
    m_batch = false;
    if (!rows.empty())
        g.setActiveCell(Name, 1);
    else if (isVisible())
        showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
    g.setRedraw(true);
    lblCountRec->setText(QStringLiteral("0"));
    QApplication::restoreOverrideCursor();
}

int FrmTool_SMS::tickedCount() const {
    int n = 0;
    for (int r = 1; r <= spList->maxRows(); ++r) n += spList->getText(Tick, r) == QLatin1String("1");
    return n;
}

void FrmTool_SMS::showCount() { lblCountRec->setText(QString::number(tickedCount())); }

void FrmTool_SMS::ticksChanged(int row, int row2) {
    SpreadGrid& g = *spList;
    m_painting = true;
    for (int r = std::max(row, 1); r <= std::min(row2, g.maxRows()); ++r)
        g.setBlockBackColor(1, r, ColCount, r,
                            g.getText(Tick, r) == QLatin1String("1") ? kTicked : QColor(Qt::white));
    m_painting = false;
    showCount();
}

void FrmTool_SMS::toggle(int row) {
    if (row < 1 || row > spList->maxRows()) return;
    spList->setCheck(Tick, row, spList->getText(Tick, row) != QLatin1String("1"));
}

void FrmTool_SMS::toggleRows(int row, int row2) {
    m_batch = true;
    for (int r = std::min(row, row2); r <= std::max(row, row2); ++r) toggle(r);
    m_batch = false;
    ticksChanged(std::min(row, row2), std::max(row, row2));
}

void FrmTool_SMS::tickAll(bool on) {
    SpreadGrid& g = *spList;
    m_batch = true;
    for (int r = 1; r <= g.maxRows(); ++r)
        if ((g.getText(Tick, r) == QLatin1String("1")) != on) {
            g.setCheck(Tick, r, on);
            if (!on) g.setText(Tick, r, QStringLiteral("0"));
        }
    m_batch = false;
    ticksChanged(1, g.maxRows());
}

void FrmTool_SMS::gridKey(SpreadKey& k) {
    if (k.key != Qt::Key_Space && k.key != Qt::Key_Return && k.key != Qt::Key_Enter) return;
    const int row = spList->activeRow();
    if (spList->activeCol() == Tick || row < 1 || row > spList->maxRows()) return;
    k.consumed = true;
    toggle(row);
}

void FrmTool_SMS::sideChosen() {
    clearBox(*fbCust);
    fbCust->setFilterVal(QString::number(side()));
    spList->setMaxRows(0);
}

void FrmTool_SMS::filterChosen(int index) {
    SpreadGrid& g = *spList;
    g.setMaxRows(0);
    const char* const captions[] = {"비 고", "미수금", "기념일", "최종거래일"};
    if (index == 4) return;
    g.setText(Note, 0, QString::fromUtf8(captions[index]));
    g.setHAlign(Note, -1,
                index == 1   ? SpreadAlign::Right
                : index == 0 ? SpreadAlign::Default
                             : SpreadAlign::Center);
}

void FrmTool_SMS::send(int index) {
    SpreadPhoneRows rows(*spList);
    sms::TransFromSpread(rows, Tick, Name, index == 0 ? Mobile : Numbers, index);
}
