#include "master/customers/FrmCust_sel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "common/AppState.h"
#include "common/ListOrder.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "common/widgets/LayoutFile.h"
#include "common/widgets/WindowPlace.h"
#include "controls/ControlChars.h"
#include "controls/FindFieldChooser.h"
#include "controls/FormFrame.h"
#include "controls/HCLimit.h"
#include "controls/windows/ModalOver.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "master/customers/CustomerGrid.h"
#include "master/customers/FrmCust_save.h"
#include "services/ServiceSql.h"

namespace {
const QString kForm = QStringLiteral("FrmCust_sel");
const QString kViewName = QStringLiteral("거래처검색_상호명보기");
}  // namespace

FrmCust_sel::FrmCust_sel(QWidget* parent) : QDialog(parent) {
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("거래처 검색"));
    buildControls();
    loadForm();
}

FrmCust_sel::~FrmCust_sel() { disconnectChildren(this); }

void FrmCust_sel::buildControls() {
    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    cmbOrderBy = new QComboBox(pnlTop);
    cmbOrderBy->setObjectName(QStringLiteral("cmbOrderBy"));
    cmbOrderBy->addItems({QStringLiteral("코드순"), QStringLiteral("이름순")});
    txtInput = new QLineEdit(pnlTop);
    dropControlChars(txtInput);
    txtInput->setObjectName(QStringLiteral("txtInput"));
    chkViewCName = new QCheckBox(QStringLiteral("상호명(&N)"), pnlTop);
    chkViewCName->setObjectName(QStringLiteral("chkViewCName"));
    btnRecAdd = commandButton(QStringLiteral("추가 F2"), QStringLiteral("btnRecAdd"), pnlTop);
    btnRecEdit = commandButton(QStringLiteral("수정 &E"), QStringLiteral("btnRecEdit"), pnlTop);
    btnShowFindFld = commandButton(QStringLiteral("..."), QStringLiteral("btnShowFindFld"), pnlTop);
    btnShowFindFld->setToolTip(QStringLiteral("단축키: Shift + F3"));
    hclimit = new HCLimit(pnlTop);
    hclimit->setObjectName(QStringLiteral("hclimit"));
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), pnlTop);
    btnSel = commandButton(QStringLiteral("선택 &S"), QStringLiteral("btnSel"), pnlTop);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(cmbOrderBy);
    top->addWidget(new QLabel(QStringLiteral("검색(F3):"), pnlTop));
    top->addWidget(txtInput, 1);
    top->addWidget(btnShowFindFld);
    top->addWidget(chkViewCName);
    top->addWidget(hclimit);
    for (QPushButton* b : {btnRecAdd, btnRecEdit, btnSel, btnClose}) top->addWidget(b);

    spList = new SpreadGrid(this);
    spList->setObjectName(QStringLiteral("spList"));
    auto* root = new QVBoxLayout(this);
    root->addWidget(pnlTop);
    root->addWidget(spList, 1);
    resize(860, 480);

    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btnSel, &QPushButton::clicked, this, [this] { choose(); });
    connect(btnRecAdd, &QPushButton::clicked, this, [this] { openEditor(1); });
    connect(btnRecEdit, &QPushButton::clicked, this, [this] { openEditor(2); });
    connect(btnShowFindFld, &QPushButton::clicked, this, [this] {
        placeFormNearControl(findFields, txtInput, 0, 3);
        showModalOver(findFields, this);
    });
    connect(chkViewCName, &QCheckBox::toggled, this, [this](bool on) {
        applyNameColumn(on);
        if (isVisible())
            saveSetting(kConfigSection, kViewName, on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connectListOrder(this, cmbOrderBy, ListOrder::Customers, [this] { Refresh_Sheet(); });
    m_picker =
        new PickerFrame({this, spList, txtInput, [this] { Refresh_Sheet(); }, [this] { choose(); }, 2});
    addWindowKey(this, QKeySequence(Qt::Key_F2), [this] { openEditor(1); });
    addWindowKey(this, QKeySequence(Qt::Key_F3), [this] { txtInput->setFocus(); });
    addWindowKey(this, QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { btnShowFindFld->click(); });
}

void FrmCust_sel::loadForm() {
    m_result.clear();
    m_kind = CustomerKind{0, -1, appState().loginOffice};
    setUpCustomerGrid(*spList);
    connectSpreadListGrid(this, *spList, true);
    hclimit->setWindowName(kForm);
    const bool company = getSetting(kConfigSection, kViewName, QStringLiteral("0")) == QLatin1String("1");
    {
        const QSignalBlocker quiet(chkViewCName);
        chkViewCName->setChecked(company);
    }
    applyNameColumn(company);
    {
        const QSignalBlocker quiet(cmbOrderBy);
        cmbOrderBy->setCurrentIndex(listOrder(ListOrder::Customers));
    }
    findFields = new FrmFindFldList(this);
    findFields->setParentName(kForm);
    const char* const fields[][3] = {
        {"코드", "c.code", "s*"},      {"관리코드", "c.code2", "s*"},
        {"상호", "c.compname", "*s*"}, {"약칭", "c.compalias", "s*"},
        {"성명", "c.ceoname", "*s*"},  {"전화번호", "c.telno1,c.telno2,c.telno3,c.telno4,c.hpno", "*s"},
        {"번지", "c.addr2", "*s*"},    {"메모/계좌", "c.bigo", "*s*"},
        {"그룹명", "g.name", "*s*"}};
    for (const auto& f : fields)
        findFields->AddFItem(QString::fromUtf8(f[0]), QLatin1String(f[1]), QLatin1String(f[2]));
    for (int i = 0; i < 4; ++i) findFields->SelDefFItem(i);
    findFields->ReadSetting();
    loadFormIni(this);
}

void FrmCust_sel::applyNameColumn(bool company) {
    const int shown = col(company ? CustCol::CompName : CustCol::Alias);
    const int hidden = col(company ? CustCol::Alias : CustCol::CompName);
    if (spList->colHidden(hidden)) return;
    spList->setRedraw(false);
    const double width = spList->colWidth(hidden);
    spList->setColHidden(hidden, true);
    spList->setColHidden(shown, false);
    spList->setColWidth(shown, width);
    spList->setRedraw(true);
}

int FrmCust_sel::FindRecords(const QString& sFWord, const QString& param) {
    m_kind = parseCustomerKind(param, m_kind);
    if (splitRecord(param).size() > 2 && m_kind.office == 0 && !m_allOffices) {
        m_allOffices = true;
        spList->setColHidden(col(CustCol::Office), false);
        spList->setColWidth(col(CustCol::Address),
                            spList->colWidth(col(CustCol::Address)) - spList->colWidth(col(CustCol::Office)));
        try {
            m_offices = CustomerList(mainDb()).officeNames();
        } catch (const DbError& e) {
            svc::showStatementFailure(e);
        }
    }
    txtInput->setText(sFWord);
    Refresh_Sheet();
    return m_picker->takeSingleMatch(m_result, [this](int row) { return answerOfRow(row); });
}

void FrmCust_sel::Refresh_Sheet() {
    CustomerListFilter f;
    f.kind = m_kind;
    f.word = txtInput->text();
    if (findFields->SelCount() > 0)
        for (int i = 0; i < findFields->lstFindFld()->count(); ++i)
            if (findFields->isFieldTicked(i))
                f.fields.push_back({findFields->fieldName(i), findFields->fieldOperator(i)});
    f.orderByCode = cmbOrderBy->currentIndex() == 0;
    f.rowLimit = hclimit->rowLimit();
    QList<CustomerListRow> rows;
    try {
        rows = CustomerList(mainDb()).query(f);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    spList->setRedraw(false);
    spList->setMaxRows(0);
    fillCustomerRows(*spList, rows, m_allOffices ? &m_offices : nullptr);
    spList->setRedraw(true);
    if (!rows.isEmpty())
        spList->setActiveCell(col(CustCol::Code), 1);
    else if (isVisible())
        showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
}

QString FrmCust_sel::answerOfRow(int row) const {
    const CustCol name = chkViewCName->isChecked() ? CustCol::CompName : CustCol::Alias;
    return joinRecord({spList->getText(col(CustCol::Code), row), spList->getText(col(name), row)});
}

void FrmCust_sel::choose() {
    const int row = m_picker->chosenRow(QStringLiteral("리스트에서 자료를 선택하세요."));
    if (row == 0) return;
    m_result = answerOfRow(row);
    close();
}

void FrmCust_sel::openEditor(int mode) {
    QString code;
    if (mode == 2) {
        code = spList->maxRows() > 0 && spList->activeRow() > 0
                   ? spList->getText(col(CustCol::Code), spList->activeRow())
                   : QString();
        if (code.isEmpty()) {
            msgInfo(QStringLiteral("먼저 그리드에서 수정할 자료를 선택하세요."));
            return;
        }
    }
    auto w = std::make_unique<FrmCust_save>();
    connect(w.get(), &FrmCust_save::customerSaved, this,
            [this](const CustomerRecord& saved, int m) { SyncUpdateCust(saved, m); });
    QVariantMap extra{{QStringLiteral("customerType"), m_kind.part}};
    if (mode == 1) extra.insert(QStringLiteral("showContinue"), true);
    w->SetFormMode(mode, this, mode == 1 ? QString() : code, extra);
    runDialogBeside(std::move(w), pnlTop, this, spList);
}

void FrmCust_sel::SyncUpdateCust(const CustomerRecord& saved, int eUpdateMode) {
    int row = spList->activeRow();
    if (eUpdateMode == 1) {
        spList->setMaxRows(spList->maxRows() + 1);
        row = spList->maxRows();
    }
    if (row <= 0) return;
    CustomerListRow r;
    try {
        if (std::optional<CustomerListRow> found = CustomerList(mainDb()).row(saved.code)) r = *found;
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return;
    }
    const QString office = spList->getText(col(CustCol::Office), row);
    fillCustomerRow(*spList, row, r);
    spList->setText(col(CustCol::Office), row, office);
    spList->setActiveCell(std::max(1, spList->activeCol()), row);
}
