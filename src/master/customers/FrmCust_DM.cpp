#include "master/customers/FrmCust_DM.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"
#include "controls/windows/FindDriver.h"
#include "controls/windows/ModalOver.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/setup/FrmPrn_selPRT.h"
#include "print/engine/setup/LabelSizeBoxes.h"
#include "print/engine/setup/PrnKinds.h"
#include "services/ServiceSql.h"

namespace {
const QString kFrmCustDM = QStringLiteral("FrmCust_DM");
const QString kSheetKey = QStringLiteral("DM_양식종류");
const QString kTopKey = QStringLiteral("DM_여백T");
const QString kLeftKey = QStringLiteral("DM_여백L");
const QString kTelKey = QStringLiteral("DM_전화번호인쇄");
}  // namespace

FrmCust_DM::FrmCust_DM(QWidget* parent)
    : FormWindow(FormSpec{kFrmCustDM, QStringLiteral("거래처 DM발송"), {}, {}}, parent) {
    buildControls();
    loadSettings();
    DispDestPrinter();
    commonSpreadDesign(*spList, false, true, true, false, true);
    spList->setMaxCols(ColCount);
    setSpreadColumns(*spList,
                     {{"상호", 20}, {"주소1라인", 30}, {"주소2라인", 24}, {"우편번호", 9}, {"전화번호", 13}});
    spList->setMaxRows(1);
    connectSpreadListGrid(this, *spList);
    frame().loadLayout();
    connectControls();
}

FrmCust_DM::~FrmCust_DM() = default;

void FrmCust_DM::buildControls() {
    FormFrame& f = frame();
    pnlTop = f.named(new QWidget(this), QStringLiteral("pnlTop"));
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    lblPrint = f.named(new QLabel(pnlTop), QStringLiteral("lblPrint"));
    btnPrnterSetup =
        commandButton(QStringLiteral("프린터선택(&P)"), QStringLiteral("btnPrnterSetup"), pnlTop);
    btnPrint = commandButton(QStringLiteral("인쇄 F7"), QStringLiteral("btnPrint"), pnlTop);
    btnRecDel = commandButton(QStringLiteral("삭제 F4"), QStringLiteral("btnRecDel"), pnlTop);
    btnExcel = commandButton(QStringLiteral("엑셀 F8"), QStringLiteral("btnExcel"), pnlTop);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), pnlTop);
    labelSize = f.named(new LabelSizeBoxes(pnlTop), QStringLiteral("labelSize"));
    top->addWidget(lblPrint, 1);
    top->addWidget(labelSize);
    for (QPushButton* b : {btnPrnterSetup, btnPrint, btnRecDel, btnExcel, btnClose}) top->addWidget(b);

    pnlTop1 = f.named(new QWidget(this), QStringLiteral("pnlTop1"));
    auto* settings = new QHBoxLayout(pnlTop1);
    settings->setContentsMargins(0, 0, 0, 0);
    cmbPaperStyle = f.named(new QComboBox(pnlTop1), QStringLiteral("cmbPaperStyle"));
    cmbStartPos = f.named(new QComboBox(pnlTop1), QStringLiteral("cmbStartPos"));
    txtTopMG = f.named(new QLineEdit(pnlTop1), QStringLiteral("txtTopMG"));
    txtLeftMG = f.named(new QLineEdit(pnlTop1), QStringLiteral("txtLeftMG"));
    for (QLineEdit* e : {txtTopMG, txtLeftMG}) e->setMaximumWidth(60);
    chkPrnTelNo =
        f.named(new QCheckBox(QStringLiteral("전화번호 인쇄"), pnlTop1), QStringLiteral("chkPrnTelNo"));
    settings->addWidget(new QLabel(QStringLiteral("용지선택:"), pnlTop1));
    settings->addWidget(cmbPaperStyle);
    settings->addWidget(new QLabel(QStringLiteral("시작위치:"), pnlTop1));
    settings->addWidget(cmbStartPos);
    settings->addWidget(new QLabel(QStringLiteral("여백:"), pnlTop1));
    settings->addWidget(new QLabel(QStringLiteral("(위)"), pnlTop1));
    settings->addWidget(txtTopMG);
    settings->addWidget(new QLabel(QStringLiteral("mm"), pnlTop1));
    settings->addWidget(new QLabel(QStringLiteral("(좌)"), pnlTop1));
    settings->addWidget(txtLeftMG);
    settings->addWidget(new QLabel(QStringLiteral("mm"), pnlTop1));
    settings->addWidget(chkPrnTelNo);
    settings->addStretch(1);

    spList = f.named(new SpreadGrid(this), QStringLiteral("spList"));
    auto* root = new QVBoxLayout(this);
    root->addWidget(pnlTop);
    root->addWidget(pnlTop1);
    root->addWidget(spList, 1);
    resize(15300 / 15, 9195 / 15);
}

void FrmCust_DM::loadSettings() {
    cmbPaperStyle->addItem(kDmSheetModel, 0);
    const QString sheet = getSetting(kConfigSection, kSheetKey, QStringLiteral("0"));
    if (sheet.isEmpty() || findComboItemData(cmbPaperStyle, int(svc::textValue(sheet)), true) < 0)
        cmbPaperStyle->setCurrentIndex(0);
    for (int i = 1; i <= kDmLabelsPerSheet; ++i) cmbStartPos->addItem(QString::number(i));
    cmbStartPos->setCurrentIndex(0);
    txtTopMG->setText(
        svc::plainNumber(svc::textValue(getSetting(kConfigSection, kTopKey, QStringLiteral("0")))));
    txtLeftMG->setText(
        svc::plainNumber(svc::textValue(getSetting(kConfigSection, kLeftKey, QStringLiteral("0")))));
    chkPrnTelNo->setChecked(svc::textValue(getSetting(kConfigSection, kTelKey, QStringLiteral("1"))) != 0);
}

void FrmCust_DM::connectControls() {
    connect(chkPrnTelNo, &QCheckBox::toggled, this, [this](bool on) {
        if (isVisible()) saveSetting(kConfigSection, kTelKey, on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(cmbPaperStyle, &QComboBox::activated, this, [this] {
        if (isVisible()) saveSetting(kConfigSection, kSheetKey, cmbPaperStyle->currentData().toString());
    });
    connect(txtTopMG, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (isVisible()) saveSetting(kConfigSection, kTopKey, t);
    });
    connect(txtLeftMG, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (isVisible()) saveSetting(kConfigSection, kLeftKey, t);
    });
    connect(spList, &SpreadGrid::editMode, this, [this](int col, int row, int mode, bool changedText) {
        if (mode == 1) {
            m_enterPressed = false;
            m_editingEntry = row == entryRow();
        } else {
            onEditEnded(col, row, changedText, m_editingEntry);
        }
    });
    connect(spList, &SpreadGrid::keyPressed, this, [this](SpreadKey& k) {
        if (k.key == 13) m_enterPressed = true;
    });
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });
    connect(btnExcel, &QPushButton::clicked, this, [this] { exportList(); });
    connect(btnRecDel, &QPushButton::clicked, this, [this] { recDelete(); });
    connect(btnPrnterSetup, &QPushButton::clicked, this, [this] { choosePrinter(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { printLabels(); });
    addWindowKey(this, QKeySequence(Qt::Key_F4), [this] { recDelete(); });
    addWindowKey(this, QKeySequence(Qt::Key_F7), [this] { printLabels(); });
    addWindowKey(this, QKeySequence(Qt::Key_F8), [this] { exportList(); });
}

void FrmCust_DM::DispDestPrinter() {
    QString name = prnKindPrinter(PrnKindDM);
    if (name.isEmpty() && !prnPlatformPrinters().isEmpty()) name = prnCurrentPrinter();
    lblPrint->setText(QStringLiteral("프린터: ") + name);
}

void FrmCust_DM::AddOneLine(const QString& sName, const QString& sAddr1, const QString& sAddr2,
                            const QString& sPost, const QString& sTel) {
    ensureEntryRow();
    const int row = entryRow();
    const QString texts[] = {sName, sAddr1, sAddr2, sPost, sTel};
    for (int c = ColName; c <= ColTel; ++c) spList->setText(c, row, texts[c - 1]);
    spList->setMaxRows(spList->maxRows() + 1);
}

int FrmCust_DM::entryRow() const {
    for (int r = spList->maxRows(); r >= 1; --r) {
        bool empty = true;
        for (int c = ColName; c <= ColTel && empty; ++c) empty = spList->getText(c, r).isEmpty();
        if (empty) return r;
    }
    return 0;
}

QList<DmAddressee> FrmCust_DM::addressees() const {
    QList<DmAddressee> out;
    const int entry = entryRow();
    for (int r = 1; r <= spList->maxRows(); ++r)
        if (r != entry)
            out.push_back({spList->getText(ColName, r), spList->getText(ColAddr1, r),
                           spList->getText(ColAddr2, r), spList->getText(ColZip, r),
                           spList->getText(ColTel, r)});
    return out;
}

void FrmCust_DM::onEditEnded(int col, int row, bool changedText, bool wasEntry) {
    const bool emptyName = col == ColName && spList->getText(ColName, row).isEmpty();
    if (!changedText && !(emptyName && m_enterPressed)) return;
    m_enterPressed = false;
    if (col == ColName) lookUpName(row);
    // the edited entry row is an addressee now: a new entry row below
    if (wasEntry) spList->setMaxRows(spList->maxRows() + 1);
    ensureEntryRow();
}

void FrmCust_DM::lookUpName(int row) {
    QString code;
    const QString name =
        findCustomer(spList->getText(ColName, row), code, QStringLiteral("2"), pnlTop, 2, false, this);
    spList->setFocus();
    if (code.isEmpty()) return;
    try {
        const Recordset rs = mainDb().query(
            QStringLiteral("SELECT addr1, addr2, zipcode, telno1 FROM customer WHERE code = ?"), {code});
        spList->setText(ColName, row, name);
        if (rs.rowCount() == 0) return;
        for (int c = ColAddr1; c <= ColTel; ++c) spList->setText(c, row, rs.text(0, c - ColAddr1));
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
}

void FrmCust_DM::ensureEntryRow() {
    if (entryRow() == 0) spList->setMaxRows(spList->maxRows() + 1);
}

void FrmCust_DM::recDelete() {
    if (addressees().isEmpty()) {
        msgInfo(QStringLiteral("삭제할 자료가 없습니다."));
        return;
    }
    if (msgAsk(QStringLiteral("현재선택된 줄을 삭제할까요?"), QString(), true) != MsgYes) return;
    int row = spList->activeRow();
    if (row < 1 || row > spList->maxRows()) return;
    // the rows below move up; the row count is cut to the rows holding data, then the entry row
    deleteSpreadRow(*spList, row, true, true);
    spList->setMaxRows(spList->maxRows() + 1);
}

void FrmCust_DM::choosePrinter() {
    FrmPrn_selPRT dlg;
    dlg.InitForm(PrnKindDM);
    showModalOver(&dlg, this);
    DispDestPrinter();
}

void FrmCust_DM::printLabels() {
    const QList<DmAddressee> rows = addressees();
    if (rows.isEmpty()) {
        msgInfo(QStringLiteral("인쇄할 자료가 없습니다."));
        return;
    }
    if (msgAsk(QStringLiteral("정말 인쇄하시겠습니까?")) != MsgYes) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DmPrintSettings s;
    s.startPos = cmbStartPos->currentIndex() + 1;
    s.topMm = dmLeadingNumber(txtTopMG->text());
    s.leftMm = dmLeadingNumber(txtLeftMG->text());
    s.printTel = chkPrnTelNo->isChecked();
    printDmLabels(rows, s, prnKindPrinter(PrnKindDM));
    QApplication::restoreOverrideCursor();
}

void FrmCust_DM::exportList() {
    exportToExcelFile(*spList, QStringLiteral("Sheet1"), true, false, false, true, true);
}
