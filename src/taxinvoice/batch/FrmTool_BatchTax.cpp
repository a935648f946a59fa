/*
 * Runs the batch issue from the window's side: it turns a sheet and the user's choices into a
 * Settings value and drives an Import job with it. Opening a workbook shows a sheet, whose headers
 * fill the column combos with a first guess that the user can correct. The import button reads the
 * controls once, runs the check pass and then the writing pass on the same job, while callbacks
 * feed the log, the progress bar and the bold marks. The flag m_importing blocks a second start or
 * a close meanwhile.
 */
#include "taxinvoice/batch/FrmTool_BatchTax.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTime>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "controls/FieldRows.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "services/Options.h"
#include "services/ServiceSql.h"

using namespace batchtax;

namespace {
constexpr int kWidth = 900, kHeight = 640;
const QString kSection = QStringLiteral("TaxDataImp");
const QString kDashes = QString(36, QLatin1Char('-'));

// Some keys are Korean literals, so reading and storing both convert from UTF-8; a different
// conversion in one of them would look up another key and lose the saved choice.
QString setting(const char* key, const char* def) {
    return getSetting(kSection, QString::fromUtf8(key), QString::fromUtf8(def));
}
void store(const char* key, const QString& value) { saveSetting(kSection, QString::fromUtf8(key), value); }

QString now() { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")); }
}  // namespace

FrmTool_BatchTax::FrmTool_BatchTax(QWidget* parent)
    : FormWindow(
          FormSpec{QStringLiteral("FrmTool_BatchTax"), QStringLiteral("매출 입의계산서 일괄처리"), {}, {}},
          parent),
      m_log(importOverflowLogPath()) {
    // formLoad comes last because it may open the stored workbook: by then the controls, the sheet
    // reader and its sheetShown callback must exist, or the column combos would stay unfilled.
    buildControls();
    buildLayout();
    connectControls();
    formLoad();
}

FrmTool_BatchTax::~FrmTool_BatchTax() { m_job.close(); }

int FrmTool_BatchTax::dataCount() const { return m_sheet->dataCount(); }

void FrmTool_BatchTax::buildControls() {
    auto& f = frame();
    cmbCustType = f.named(new QComboBox(this), QStringLiteral("cmbCustType"));
    // The entry order is part of the logic: settings() casts the index to CustomerKey, so entry 2
    // means Code. The same holds for ProductKey below.
    cmbCustType->addItems({QStringLiteral("사업자번호로 인식"), QStringLiteral("거래처명으로 인식"),
                           QStringLiteral("거래처코드로 인식")});
    cboProdCmpType = f.named(new QComboBox(this), QStringLiteral("cboProdCmpType"));
    cboProdCmpType->addItems(
        {QStringLiteral("상품코드 비교"), QStringLiteral("바코드 비교"), QStringLiteral("상품명+규격 비교")});
    chkShowCName =
        f.named(new QCheckBox(QStringLiteral("거래처 필드 지정"), this), QStringLiteral("chkShowCName"));
    fbCust = f.named(new ucFindBox(this), QStringLiteral("fbCust"));
    fbCust->setCodeShow(false);
    fbCust->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (int i = 0; i < FieldCount; ++i) {
        cmbColumn[i] = f.named(new QComboBox(this), QStringLiteral("cmbColumn(%1)").arg(i));
        lblCol[i] = f.named(new QLabel(fieldCaption(i), this), QStringLiteral("lblCol1(%1)").arg(i));
        cmbColumn[i]->setMinimumWidth(110);
    }
    makeSheetFileControls(this, false, commandButton);
    txtLog = f.named(new QPlainTextEdit(this), QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    ProgressBar1 = f.named(new QProgressBar(this), QStringLiteral("ProgressBar1"));
    btnImport = commandButton(QStringLiteral("가져오기"), QStringLiteral("btnImport"), this);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), this);
    m_sheet = std::make_unique<SheetImport>(*spList, *cmbSheet, *lblDataCnt);
    m_sheet->connectChooser(
        *txtPathExcel, *btnGetXLSFile, [this](const QString& path) { OpenWorkbook(path); },
        [](const QString& path) { store("ExcelFilePath", path); });
    m_sheet->sheetShown = [this] { fillColumnCombos(m_sheet->headers()); };
}

void FrmTool_BatchTax::buildLayout() {
    auto* common = new QGroupBox(QStringLiteral("공통사항"), this);
    common->setLayout(
        vbox({hbox({new QLabel(QStringLiteral("상품 인식방법:"), common), cboProdCmpType, stretch}),
              hbox({chkShowCName, cmbCustType, stretch}),
              hbox({new QLabel(QStringLiteral("거래처:"), common), fbCust})},
             4));
    auto* map = new QGroupBox(QStringLiteral("필드지정"), this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < FieldCount; ++i) {
        // Three fields per row, each taking a label and a combo column: field 7 (ItemName) goes to
        // row 2, with its label in column 2 and its combo in column 3.
        grid->addWidget(lblCol[i], i / 3, (i % 3) * 2);
        grid->addWidget(cmbColumn[i], i / 3, (i % 3) * 2 + 1);
    }
    map->setLayout(grid);
    QGroupBox* file = sheetFileBox(this, *this, false);
    QVBoxLayout* main =
        vbox({hbox({common, map}, 6), file, txtLog, ProgressBar1, hbox({stretch, btnImport, btnClose})}, 4);
    setImportLayout(*this, main, file, txtLog);
    resize(kWidth, kHeight);
}

void FrmTool_BatchTax::connectControls() {
    followLog(m_log, *txtLog);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnImport, &QPushButton::clicked, this, [this] { startImport(); });
    // clicked and activated are not emitted by setChecked or setCurrentIndex, so restoring the
    // choices in formLoad does not store them again. For the same reason formLoad calls
    // applyCustomerMode itself.
    connect(chkShowCName, &QCheckBox::clicked, this, [this](bool on) {
        applyCustomerMode();
        if (isVisible()) store("거래처필드지정", on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(cmbCustType, &QComboBox::activated, this, [this](int i) {
        if (isVisible()) store("거래처식별", QString::number(i));
    });
    connect(cboProdCmpType, &QComboBox::activated, this, [this](int i) {
        if (isVisible()) store("상품인식기준", QString::number(i));
    });
}

void FrmTool_BatchTax::formLoad() {
    InitForm(1);
    fbCust->setText(QString());
    m_itemNameLimit = int(optconv::toDouble(getOption(QStringLiteral("상품명길이"), QStringLiteral("40"))));
    chkShowCName->setChecked(setting("거래처필드지정", "0") == QLatin1String("1"));
    // A stored text that is no number gives 0 and an index out of range is cut, 7 to 2 for
    // example, so the later cast gives a defined key.
    cmbCustType->setCurrentIndex(qBound(0, setting("거래처식별", "0").toInt(), 2));
    cboProdCmpType->setCurrentIndex(qBound(0, setting("상품인식기준", "0").toInt(), 2));
    applyCustomerMode();
    commonSpreadDesign(*spList, true, true, false, false, true);
    frame().loadLayout();
    const QString path = setting("ExcelFilePath", "");
    txtPathExcel->setText(path);
    if (!path.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        OpenWorkbook(path);
        QApplication::restoreOverrideCursor();
    }
}

void FrmTool_BatchTax::InitForm(int busiMode) {
    m_side = busiMode;
    fbCust->setFilterVal(QString::number(busiMode));
    if (busiMode == 1) {
        setWindowTitle(QStringLiteral("매출 입의계산서 일괄처리"));
        spList->setShadowColor(QColor(177, 200, 251), Qt::black);
    } else {
        setWindowTitle(QStringLiteral("매입 입의계산서 일괄처리"));
        spList->setShadowColor(QColor(251, 233, 199), Qt::black);
    }
}

// Switches between one customer for all rows, from fbCust, and a customer column in the sheet. The
// hidden combo keeps its selection, and settings() passes customerFromSheet so that the job can
// tell which source holds.
void FrmTool_BatchTax::applyCustomerMode() {
    const bool on = chkShowCName->isChecked();
    cmbColumn[Customer]->setVisible(on);
    lblCol[Customer]->setVisible(on);
    fbCust->setEnabled(!on);
    if (on) fbCust->setText(QString());
    cmbCustType->setEnabled(on);
}

void FrmTool_BatchTax::OpenWorkbook(const QString& path) {
    if (QFileInfo(path).isFile()) m_sheet->open(path);
}

void FrmTool_BatchTax::fillColumnCombos(const QStringList& headers) {
    const std::array<int, FieldCount> map = autoMap(headers);
    for (int i = 0; i < FieldCount; ++i) {
        cmbColumn[i]->clear();
        // The "*" entry takes index 0 and stands for unmapped, which shifts the headers by one:
        // autoMap's -1 selects index 0 and sheet column 3 selects index 4. settings() undoes the
        // shift.
        cmbColumn[i]->addItem(QStringLiteral("*"));
        cmbColumn[i]->addItems(headers);
        cmbColumn[i]->setCurrentIndex(map[size_t(i)] + 1);
    }
}

// Takes a snapshot of the controls. Import keeps its own copy, so changes made while events are
// let through do not reach a running job.
Settings FrmTool_BatchTax::settings() const {
    Settings s;
    s.side = m_side;
    s.office = appState().loginOffice;
    s.userCode = appState().loginUserCode;
    for (int i = 0; i < FieldCount; ++i) s.columns[size_t(i)] = cmbColumn[i]->currentIndex() - 1;
    s.customerFromSheet = chkShowCName->isChecked();
    s.customerKey = CustomerKey(cmbCustType->currentIndex());
    s.productKey = ProductKey(cboProdCmpType->currentIndex());
    s.customerCode = fbCust->code();
    s.itemNameLimit = m_itemNameLimit;
    s.startRow = txtStartRow->text().trimmed().toInt();
    // An empty end box means up to the last data row. Settings reads 0 that way too, so a typed 0,
    // or text toInt cannot read, must not stay 0.
    s.endRow = txtEndRow->text().trimmed().isEmpty() ? dataCount() : txtEndRow->text().trimmed().toInt();
    if (s.endRow == 0 && !txtEndRow->text().trimmed().isEmpty()) s.endRow = -1;  // a typed 0: no row
    return s;
}

void FrmTool_BatchTax::addLog(const QString& line) {
    if (!m_log.add(line))
        msgWarn(QStringLiteral("로그 파일을 쓸 수 없습니다.(") + m_log.overflowPath() + ')');
}

void FrmTool_BatchTax::closeEvent(QCloseEvent* e) {
    // not while an import lets events through
    if (m_importing) {
        e->ignore();
        return;
    }
    FormWindow::closeEvent(e);
}

void FrmTool_BatchTax::startImport() {
    if (m_importing) return;
    try {
        importRows();
    } catch (const DbError& e) {
        // a read outside the write batches (another PC holding the books, a failing disk)
        if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        // The throw skipped the close at the end of importRows; m_importing is already false, as
        // unwinding ran the guard there.
        m_job.close();
        svc::showStatementFailure(e);
        addLog(QStringLiteral("작업중단!"));
        msgInfo(QStringLiteral("작업도중 오류가 발생했습니다."));
    }
}

void FrmTool_BatchTax::importRows() {
    const Settings s = settings();
    if (const MissingField m = firstMissingField(s)) {
        msgInfo(m.message);
        if (m.field == -1)
            fbCust->txtName()->setFocus();
        else if (m.field >= 0)
            cmbColumn[m.field]->setFocus();
        return;
    }
    if (!askBackupFirst()) return;
    m_log.clear();
    txtLog->clear();
    // Import keeps only a reference to these cells, so body must be declared before the job and
    // live as long.
    const workbook::SheetCells body = m_sheet->body();
    Import job(mainDb(), body, s);
    job.log = [this](const QString& line) { addLog(line); };
    // industry kind 12 lets pending events through between rows
    const bool letEventsThrough = appState().options.businessType() == 12;
    job.progress = [this, letEventsThrough](int done, int total) {
        // A maximum of 0 would turn the bar into Qt's endless busy display, hence at least 1 when
        // there is no row to do.
        ProgressBar1->setMaximum(std::max(total, 1));
        ProgressBar1->setValue(done);
        if (letEventsThrough && done > 0) QApplication::processEvents();
    };
    m_importing = true;
    // Resets the flag on every way out, a declined question and a thrown DbError included; if it
    // stayed set, the window could neither close nor start another import.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_importing};
    job.rowImported = [this](int row) { spList->setBlockBold(1, row, spList->maxCols(), row, true); };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    addLog(QStringLiteral("자료검사중..."));
    if (!job.run(false)) {
        // Override cursors stack, so each set needs its own restore; here it also gives the normal
        // cursor to the question.
        QApplication::restoreOverrideCursor();
        if (msgAsk(QStringLiteral("자료검사도중 문제가 발견되었습니다.\r\n그래도 가져오기를 하시겠습니까?"),
                   QString(), false) != MsgYes) {
            addLog(QStringLiteral("작업중단!"));
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    m_job.open(m_side, QDateTime::currentDateTime(), txtPathExcel->text());
    job.jobLog = [this](const QString& line) { m_job.write(line); };
    addLog(kDashes);
    addLog(QStringLiteral("가져오기작업 시작 ") + now());
    addLog(kDashes);
    addLog(QString());
    if (spList->maxRows() > 0) spList->setBlockBold(1, 1, spList->maxCols(), spList->maxRows(), false);
    const bool ok = job.run(true);
    QApplication::restoreOverrideCursor();
    // A false result does not undo anything: rows committed before the failing one stay written,
    // and their bold marks show how far the run got.
    if (ok) {
        addLog(QString());
        addLog(kDashes);
        addLog(QStringLiteral("가져오기작업 종료 ") + now());
        addLog(kDashes);
        msgInfo(QStringLiteral("작업이 완료되었습니다."));
    } else {
        msgInfo(QStringLiteral("작업도중 오류가 발생했습니다."));
    }
    m_job.close();
}
