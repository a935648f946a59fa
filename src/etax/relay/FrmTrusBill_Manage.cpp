#include "etax/relay/FrmTrusBill_Manage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/AppState.h"
#include "common/Checks.h"
#include "common/Twips.h"
#include "common/messages.h"
#include "controls/FieldRows.h"
#include "controls/HCTerm.h"
#include "controls/ListWindowLayout.h"
#include "controls/windows/ModalOver.h"
#include "controls/windows/PlaceForm.h"
#include "controls/windows/WindowRegistry.h"
#include "etax/relay/FrmTrusBill_Login.h"
#include "etax/relay/TrusBill.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/SpreadTotals.h"
#include "grid/cFpPreview.h"

using namespace relaycol;

namespace {
const QColor kBlue(0, 0, 255), kRed(255, 0, 0), kGreen(0, 255, 0), kBlack(0, 0, 0);

QComboBox* codeList(QWidget* parent, std::initializer_list<std::pair<const char*, const char*>> items) {
    auto* c = new QComboBox(parent);
    for (const auto& [name, code] : items) c->addItem(QString::fromUtf8(name), QString::fromLatin1(code));
    return c;
}

QString masked(const QString& digits, std::initializer_list<int> parts) {
    // the number pattern: digits grouped with dashes, as long as they are digits
    bool ok = false;
    digits.toLongLong(&ok);
    int total = 0;
    for (int p : parts) total += p;
    if (!ok || digits.size() != total) return digits;
    QStringList out;
    int at = 0;
    for (int p : parts) {
        out << digits.mid(at, p);
        at += p;
    }
    return out.join(QLatin1Char('-'));
}

QColor statusColor(const QString& name) {
    if (name == QStringLiteral("수신승인")) return kBlue;
    if (name == QStringLiteral("수신거부") || name == QStringLiteral("취소요청(수신)") ||
        name == QStringLiteral("취소요청(발신)"))
        return kRed;
    if (name == QStringLiteral("발행취소")) return kGreen;
    return kBlack;
}

QColor ntsColor(const QString& code) {
    if (code == QLatin1String("30")) return kBlue;
    if (code == QLatin1String("40")) return kRed;
    return kBlack;
}

QString noDashes(QString s) { return s.remove(QLatin1Char('-')); }
}  // namespace

FrmTrusBill_Manage::FrmTrusBill_Manage(QWidget* parent)
    : FormWindow(FormSpec{QStringLiteral("FrmTrusBill_Manage"), QStringLiteral("전자세금계산서(트러스빌)"),
                          QString(), QString()},
                 parent) {
    buildControls();
    layoutControls();
    initRelayListGrid();
    hmDate->ThisMonth();
    cmbPubType->setCurrentIndex(1);
    connectControls();
    frame().loadLayout();
}

void FrmTrusBill_Manage::buildControls() {
    auto named = [this](auto* w, const char* name) { return frame().named(w, QLatin1String(name)); };
    auto L = [](const char* s) { return QString::fromUtf8(s); };
    pnlTop = named(new QFrame(this), "pnlTop");
    hmDate = named(new HCTerm(pnlTop), "hmDate");
    cmbStatus = named(codeList(pnlTop, {{"전    체", "01"},
                                        {"미 확 인", "30"},
                                        {"미 승 인", "35"},
                                        {"수신승인", "50"},
                                        {"수신거부", "60"},
                                        {"취소요청", "65"},
                                        {"발행취소", "99"}}),
                      "cmbStatus");
    cmbVatType =
        named(codeList(pnlTop, {{"전    체", ""}, {"과    세", "T"}, {"면    세", "N"}, {"영    세", "Z"}}),
              "cmbVatType");
    cmbPubType = named(
        codeList(
            pnlTop,
            {{"전체", "TOT"}, {"매출", "S"}, {"매입", "R"}, {"매출(역발행)", "RS"}, {"매입(역발행)", "RR"}}),
        "cmbPubType");
    cmbNts = named(codeList(pnlTop, {{"전    체", "  "},
                                     {"전송불가", "00"},
                                     {"미 전 송", "10"},
                                     {"전송요청", "11"},
                                     {"접 수 중", "20"},
                                     {"전송성공", "30"},
                                     {"전송실패", "40"}}),
                   "cmbNts");
    txtCompNo = named(new QLineEdit(pnlTop), "txtCompNo");
    chkSelectAll = named(new QCheckBox(L("전체선택(&A)"), pnlTop), "chkSelectAll");
    btnQuery = commandButton(L("조회 F5"), L("btnQuery"), pnlTop);
    btnPrint = commandButton(L("인쇄 F7"), L("btnPrint"), pnlTop);
    btnExcel = commandButton(L("엑셀 F8"), L("btnExcel"), pnlTop);
    btnClose = commandButton(L("닫기 &C"), L("btnClose"), pnlTop);
    btnNtsSend = commandButton(L("국세청 전송"), L("btnNtsSend"), pnlTop);
    btnNtsSend->setToolTip(L("선택한 [미전송] 전자세금계산서를 국세청에 전송합니다."));
    btnTrusBill = commandButton(L("트러스빌 홈페이지"), L("btnTrusBill"), pnlTop);
    const ListPanel listPanel = makeListPanel(this);
    pnlList = listPanel.panel;
    spList = listPanel.grid;
}

void FrmTrusBill_Manage::layoutControls() {
    auto label = [this](const char* s) { return new QLabel(QString::fromUtf8(s), pnlTop); };
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    txtCompNo->setFixedWidth(120);
    auto* row1 = hbox({label("발행일자:"), hmDate, LayoutItem::gap(12), label("과세구분:"), cmbVatType,
                       label("발행구분:"), cmbPubType, stretch, btnQuery, btnPrint, btnExcel, btnClose});
    auto* row2 =
        hbox({label("상태:"), cmbStatus, label("국세청전송상태:"), cmbNts, label("거래처 사업자번호:"),
              txtCompNo, LayoutItem::gap(12), chkSelectAll, stretch, btnNtsSend, btnTrusBill});
    auto* top = vbox({row1, row2});
    top->setContentsMargins(3, 3, 3, 3);
    pnlTop->setLayout(top);
    stackStripsOverList(this, {pnlTop}, pnlList);
    setMinimumSize(twipsToPixelsX(4635), twipsToPixelsY(5000));
    resize(twipsToPixelsX(15300), twipsToPixelsY(9195));
    placeAtTopCentre(this);
}

void FrmTrusBill_Manage::initRelayListGrid() {
    SpreadGrid& g = *spList;
    commonSpreadDesign(g, true, true, true, false, true);
    g.setMaxCols(Count);
    setSpreadColumns(g, {{"선택", 4},
                         {"작성일자", 9.5},
                         {"발행일자", 9.5},
                         {"회사명", 12},
                         {"사업자번호", 12},
                         {"거래내용", 12},
                         {"공급가액", 10},
                         {"부가세", 9},
                         {"합계금액", 10},
                         {"상태", 12},
                         {"사유", 8},
                         {"NTS", 3},
                         {"국세청전송상태", 12},
                         {"ROWKEY", 10}});
    g.setCellType(Tick, -1, SpreadCellType::of(SpreadCellKind::CheckBox));
    for (int c : {Supply, Tax, Total})
        setNumberCell(g, c, appState().options.amountDecimals(), true, -1, true);
    g.setFormula(Total, -1, QStringLiteral("RC7+RC8"));
    g.setColHidden(Nts, true);
    g.setColHidden(RowKey, true);
}

void FrmTrusBill_Manage::connectControls() {
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnQuery, &QPushButton::clicked, this, [this] { queryStatus(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { printList(); });
    connect(btnExcel, &QPushButton::clicked, this,
            [this] { exportToExcelFile(*spList, QStringLiteral("Sheet1"), true, false, false, true, true); });
    connect(btnNtsSend, &QPushButton::clicked, this, [this] { sendToNts(); });
    connect(btnTrusBill, &QPushButton::clicked, this, [] {
        if (msgAsk(QStringLiteral("트러스빌 홈페이지로 이동하시겠습니까?"), QString(), true) == MsgYes)
            openTrusBillPage(QStringLiteral("HomePage"));
    });
    for (QComboBox* c : {cmbStatus, cmbVatType})
        connect(c, &QComboBox::activated, this, [this] {
            if (isVisible()) queryStatus();
        });
    connect(txtCompNo, &QLineEdit::editingFinished, this, [this] { formatRegNo(); });
    connect(chkSelectAll, &QCheckBox::clicked, this, [this](bool on) { selectAll(on); });
    connect(spList, &SpreadGrid::cellClicked, this, [this](int, int row) { tickRow(row); });
    connect(spList, &SpreadGrid::blockSelected, this,
            [this](int, int row, int, int row2) { tickBlock(std::min(row, row2), std::max(row, row2)); });
    connect(spList, &SpreadGrid::beforeUserSort, this, [this] {
        if (spList->maxRows() > 0) cutTotalRow(*spList);
    });
    connect(spList, &SpreadGrid::afterUserSort, this, [this] {
        restoreTotalRow(*spList);
        spList->setFontBold(-1, spList->maxRows(), true);
        spList->setRowPinned(spList->maxRows(), true);
    });
    connectSpreadListGrid(this, *spList);
    frame().addKey(QKeySequence(Qt::Key_F5), [this] { queryStatus(); });
    frame().addKey(QKeySequence(Qt::Key_F7), [this] { printList(); });
    frame().addKey(QKeySequence(Qt::Key_F8), [this] { btnExcel->click(); });
}

void FrmTrusBill_Manage::formatRegNo() {
    const QString t = txtCompNo->text();
    if (t.isEmpty()) return;
    const RegistrationNumber n = formatRegistrationNumber(t);
    if (!n.valid) {
        msgInfo(QStringLiteral("유효한 사업자/주민 등록번호가 아닙니다."));
        txtCompNo->clear();
        return;
    }
    txtCompNo->setText(n.text);
}

bool FrmTrusBill_Manage::loggedIn() {
    TrusBill* module = trusBill();
    if (!module) return false;
    try {
        return module->EnsureTrusBillLogin(0);
    } catch (const ConnectorError& e) {
        msgInfo(connectorFailureText(e.description()));
        return false;
    }
}

void FrmTrusBill_Manage::queryStatus() {
    if (!btnQuery->isEnabled() || m_busy) return;
    formatRegNo();
    spList->setMaxRows(0);
    if (!loggedIn()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_busy = true;
    btnQuery->setEnabled(false);
    cmbStatus->setEnabled(false);
    QString path;
    try {
        path = trusBill()->RequestEbillStatus(
            hmDate->Text1().remove(QLatin1Char('-')), hmDate->Text2().remove(QLatin1Char('-')),
            cmbVatType->currentData().toString(), noDashes(txtCompNo->text()),
            cmbStatus->currentData().toString(), cmbPubType->currentData().toString());
    } catch (const ConnectorError& e) {
        msgInfo(connectorFailureText(e.description()));
    }
    if (!path.isEmpty()) LoadAnswerFile(path);
    m_busy = false;
    btnQuery->setEnabled(true);
    cmbStatus->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void FrmTrusBill_Manage::LoadAnswerFile(const QString& path) {
    const QString filter = cmbNts->currentData().toString();
    spList->setMaxRows(0);
    const RelayAnswer a = readRelayAnswerFile(path);
    if (!a.ok) {
        msgPlain(a.errorMessage());
        return;
    }
    fillList(filterByNts(a, filter));
}

void FrmTrusBill_Manage::fillList(const std::vector<const RelayInvoice*>& invoices) {
    SpreadGrid& g = *spList;
    g.setRedraw(false);
    g.setMaxRows(int(invoices.size()));
    int row = 0;
    for (const RelayInvoice* i : invoices) {
        ++row;
        g.setText(PubDate, row, masked(i->pubdate, {4, 2, 2}));
        g.setText(SignDate, row, masked(i->signdate, {4, 2, 2}));
        g.setText(CoName, row, i->coname);
        g.setText(CoRegNo, row, masked(i->coregno, {3, 2, 5}));
        g.setText(ItemName, row, i->itemname1);
        g.setText(Supply, row, i->supprice);
        g.setText(Tax, row, i->tax);
        const QString status = TrusBill::GetDocStatusName(i->status);
        g.setText(Status, row, status);
        g.setForeColor(Status, row, statusColor(status));
        g.setText(Reason, row, i->reason);
        g.setText(Nts, row, i->nts);
        g.setText(NtsName, row, TrusBill::GetNtsStatusName(i->nts));
        g.setForeColor(NtsName, row, ntsColor(i->nts));
        g.setText(RowKey, row, i->pubcode);
    }
    g.setMaxRows(row);
    addTotalRow(g, SignDate, true, QStringLiteral("[합 계]"), totalRowColor());
    for (int c : {Supply, Tax, Total}) setTotalSumFormula(g, c);
    g.setRedraw(true);
}

void FrmTrusBill_Manage::tickRow(int row) {
    if (row < 1 || row > spList->maxRows()) return;
    spList->setText(
        Tick, row,
        spList->getText(Tick, row) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
}

void FrmTrusBill_Manage::tickBlock(int row, int row2) {
    if (row < 1 || row2 > spList->maxRows() || row2 <= row) return;
    const QString tick =
        spList->getText(Tick, row) == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1");
    for (int r = row; r <= row2; ++r) spList->setText(Tick, r, tick);
}

void FrmTrusBill_Manage::selectAll(bool on) {
    for (int r = 1; r <= spList->dataRowCnt(); ++r)
        spList->setText(Tick, r, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void FrmTrusBill_Manage::sendToNts() {
    if (!loggedIn()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    btnNtsSend->setEnabled(false);
    QStringList codes;
    for (int r = 1; r <= spList->maxRows(); ++r)
        if (spList->getText(Tick, r) == QLatin1String("1") && spList->getText(Nts, r) == QLatin1String("10"))
            codes << spList->getText(RowKey, r);
    if (codes.isEmpty()) {
        msgInfo(QStringLiteral(
            "국세청 전송 가능한 내역이 없습니다.\r\n\r\n국세청전송상태가 [미전송]인 항목을 선택해주세요."));
    } else {
        try {
            trusBill()->RequestNtsSend(codes);
        } catch (const ConnectorError& e) {
            msgInfo(connectorFailureText(e.description()));
        }
    }
    btnNtsSend->setEnabled(true);
    QApplication::restoreOverrideCursor();
    queryStatus();
}

QString FrmTrusBill_Manage::printHeading() const {
    return QStringLiteral("( 검색기간: ") + hmDate->Text1() + QStringLiteral(" ~ ") + hmDate->Text2() +
           QStringLiteral(" )");
}

void FrmTrusBill_Manage::printList() {
    fpPreviewInstance().SpreadPreview(spList, QStringLiteral("FrmTrusBill_Manage"),
                                      QStringLiteral("전자세금계산서(트러스빌)"), appState().companyName,
                                      printHeading(), 2, 0.4, 0.3, 0.5, 0.5, true, 1, QString(), false);
}

void installTrusBillLoginWindow(TrusBill& module) {
    module.setLoginWindow([&module](int certFlag) {
        FrmTrusBill_Login w(module);
        w.setCertFlag(certFlag);
        showModalOver(&w, nullptr);
    });
}

void registerRelayWindows() {
    windowRegistry().registerWindow(QStringLiteral("FrmTrusBill_Manage"),
                                    [] { return new FrmTrusBill_Manage; });
}
