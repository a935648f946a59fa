#include "taxinvoice/batch/FrmTool_BatchTax.h"

#include <QApplication>
#include <QCheckBox>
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
#include "grid/WorkbookGrid.h"
#include "services/Options.h"

using namespace batchtax;

namespace {
constexpr int kWidth = 900, kHeight = 640;
const QString kSection = QStringLiteral("TaxDataImp");
const QString kDashes = QString(36, QLatin1Char('-'));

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
    buildControls();
    buildLayout();
    connectControls();
    formLoad();
}

FrmTool_BatchTax::~FrmTool_BatchTax() { m_job.close(); }

int FrmTool_BatchTax::dataCount() const { return m_data.usedRows() > 0 ? m_data.usedRows() - 1 : 0; }

void FrmTool_BatchTax::buildControls() {
    auto& f = frame();
    cmbCustType = f.named(new QComboBox(this), QStringLiteral("cmbCustType"));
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
    txtPathExcel = f.named(new QLineEdit(this), QStringLiteral("txtPathExcel"));
    btnGetXLSFile = commandButton(QStringLiteral("..."), QStringLiteral("btnGetXLSFile"), this);
    cmbSheet = f.named(new QComboBox(this), QStringLiteral("cmbSheet"));
    cmbSheet->setMinimumWidth(140);
    lblDataCnt = f.named(new QLabel(QStringLiteral("0"), this), QStringLiteral("lblDataCnt"));
    txtStartRow = f.named(new QLineEdit(QStringLiteral("1"), this), QStringLiteral("txtStartRow"));
    txtEndRow = f.named(new QLineEdit(this), QStringLiteral("txtEndRow"));
    for (QLineEdit* e : {txtStartRow, txtEndRow}) e->setMaximumWidth(60);
    spList = f.named(new SpreadGrid(this), QStringLiteral("spList"));
    txtLog = f.named(new QPlainTextEdit(this), QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    ProgressBar1 = f.named(new QProgressBar(this), QStringLiteral("ProgressBar1"));
    btnImport = commandButton(QStringLiteral("가져오기"), QStringLiteral("btnImport"), this);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), this);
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
        grid->addWidget(lblCol[i], i / 3, (i % 3) * 2);
        grid->addWidget(cmbColumn[i], i / 3, (i % 3) * 2 + 1);
    }
    map->setLayout(grid);
    auto* file = new QGroupBox(QStringLiteral("엑셀 파일정보"), this);
    auto* notes =
        new QLabel(QStringLiteral("- 원본 엑셀파일의 1행에 헤더정보가 반드시 있어야 합니다.\n"
                                  "- 아래자료는 엑셀의 사본으로서 원본 엑셀파일에 전혀 영향을 미치지 "
                                  "않으며 저장이 되지 않습니다.\n"
                                  "- 가져오기가 성공한 경우 해당라인은 진하게 표시됩니다.\n"
                                  "- 엑셀내에 사용하지 않는 빈 Sheet가 있을 경우 자동화 오류가 발생합니다."),
                   file);
    file->setLayout(vbox({hbox({new QLabel(QStringLiteral("파일경로:"), file), txtPathExcel, btnGetXLSFile}),
                          hbox({new QLabel(QStringLiteral("작업시트명:"), file), cmbSheet,
                                LayoutItem::gap(12), new QLabel(QStringLiteral("자료수:"), file), lblDataCnt,
                                LayoutItem::gap(12), new QLabel(QStringLiteral("작업범위:"), file),
                                txtStartRow, new QLabel(QStringLiteral("행 ~"), file), txtEndRow,
                                new QLabel(QStringLiteral("행"), file), stretch}),
                          spList, notes},
                         4));
    QVBoxLayout* main =
        vbox({hbox({common, map}, 6), file, txtLog, ProgressBar1, hbox({stretch, btnImport, btnClose})}, 4);
    main->setStretchFactor(file, 3);
    main->setStretchFactor(txtLog, 1);
    setLayout(main);
    resize(kWidth, kHeight);
}

void FrmTool_BatchTax::connectControls() {
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnImport, &QPushButton::clicked, this, [this] { startImport(); });
    connect(btnGetXLSFile, &QPushButton::clicked, this, [this] { chooseFile(); });
    connect(cmbSheet, &QComboBox::activated, this, [this](int i) { loadSheet(i); });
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
    connect(txtPathExcel, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (isVisible()) store("ExcelFilePath", t);
    });
    m_log.changed = [this](const QString& text, bool spilled) {
        if (spilled) {
            txtLog->setPlainText(text);
        } else {
            // appended, not rewritten
            const QString shown = txtLog->toPlainText();
            txtLog->moveCursor(QTextCursor::End);
            txtLog->insertPlainText(text.mid(shown.size()));
        }
        txtLog->verticalScrollBar()->setValue(txtLog->verticalScrollBar()->maximum());
    };
}

void FrmTool_BatchTax::formLoad() {
    InitForm(1);
    fbCust->setText(QString());
    m_itemNameLimit = int(optconv::toDouble(getOption(QStringLiteral("상품명길이"), QStringLiteral("40"))));
    chkShowCName->setChecked(setting("거래처필드지정", "0") == QLatin1String("1"));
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

void FrmTool_BatchTax::applyCustomerMode() {
    const bool on = chkShowCName->isChecked();
    cmbColumn[Customer]->setVisible(on);
    lblCol[Customer]->setVisible(on);
    fbCust->setEnabled(!on);
    if (on) fbCust->setText(QString());
    cmbCustType->setEnabled(on);
}

void FrmTool_BatchTax::chooseFile() {
    const QString path = showOpenDialog(this, QStringLiteral("엑셀파일 선택"), txtPathExcel->text(),
                                        QStringLiteral("ExcelFiles (*.xls;*.xlsx)|*.xls;*.xlsx"));
    if (path.isEmpty()) return;
    txtPathExcel->setText(path);
    OpenWorkbook(path);
}

void FrmTool_BatchTax::OpenWorkbook(const QString& path) {
    if (!QFileInfo(path).isFile()) return;
    m_book.reset();
    switch (workbook::probe(path)) {
        case workbook::Probe::NotWorkbook:
            msgInfo(
                QStringLiteral("엑셀파일이 아니거나, 지원되지 않는 버전입니다.\r\n"
                               "만약 엑셀파일이 맞다면, 엑셀에서 [다른이름으로 저장]을 통하여\r\n"
                               "[Microsoft Excel 3.0 워크시트] 이하 버전으로 만들어 주세요.\r\n"
                               "4.0 이상은 지원되지 않습니다."));
            return;
        case workbook::Probe::CannotOpen:
            msgInfo(QStringLiteral("파일을 열수 없습니다. 열려있는 엑셀파일을 닫아 주세요."));
            return;
        case workbook::Probe::Damaged:
            msgInfo(workbook::damagedWorkbookText());
            return;
        case workbook::Probe::Workbook:
            break;
    }
    QString error;
    m_book = workbook::open(path, &error);
    if (!m_book) {
        msgInfo(error == workbook::damagedWorkbookText()
                    ? error
                    : QStringLiteral("엑셀파일의 정보를 알수 없습니다."));
        return;
    }
    cmbSheet->clear();
    cmbSheet->addItems(m_book->sheetNames());
    cmbSheet->setCurrentIndex(0);
    loadSheet(0);
}

void FrmTool_BatchTax::loadSheet(int index) {
    lblDataCnt->setText(QStringLiteral("0"));
    spList->setMaxRows(0);
    m_data = {};
    if (!m_book) return;
    std::optional<workbook::SheetCells> cells = m_book->readSheet(index);
    if (!cells) {
        msgInfo(m_book->error() == workbook::damagedWorkbookText()
                    ? m_book->error()
                    : QStringLiteral("엑셀파일 불러오기를 실패했습니다."));
        return;
    }
    m_data = std::move(*cells);
    // the header row becomes the column headers; grid row n is the sheet's row n + 1
    workbook::SheetCells body;
    body.cells.assign(m_data.cells.begin() + (m_data.cells.empty() ? 0 : 1), m_data.cells.end());
    workbook::sheetIntoGrid(*spList, body);
    for (int c = 1; c <= spList->maxCols(); ++c) spList->setColWidth(c, 11);
    QStringList headers;
    const int cols = m_data.usedCols();
    spList->setMaxCols(std::max(cols, 1));
    for (int c = 0; c < cols; ++c) {
        headers << m_data.text(0, c);
        spList->setHeaderText(c + 1, 0, m_data.text(0, c));
    }
    spList->setMaxRows(dataCount());
    lblDataCnt->setText(formatAmount(dataCount(), 0, true, true));
    fillColumnCombos(headers);
}

void FrmTool_BatchTax::fillColumnCombos(const QStringList& headers) {
    const std::array<int, FieldCount> map = autoMap(headers);
    for (int i = 0; i < FieldCount; ++i) {
        cmbColumn[i]->clear();
        cmbColumn[i]->addItem(QStringLiteral("*"));
        cmbColumn[i]->addItems(headers);
        cmbColumn[i]->setCurrentIndex(map[size_t(i)] + 1);
    }
}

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
    s.endRow = txtEndRow->text().trimmed().isEmpty() ? dataCount() : txtEndRow->text().trimmed().toInt();
    if (s.endRow == 0 && !txtEndRow->text().trimmed().isEmpty()) s.endRow = -1;  // a typed 0: no row
    return s;
}

void FrmTool_BatchTax::addLog(const QString& line) {
    if (!m_log.add(line))
        msgWarn(QStringLiteral("로그 파일을 쓸 수 없습니다.(") + m_log.overflowPath() + ')');
}

void FrmTool_BatchTax::startImport() {
    const Settings s = settings();
    if (const MissingField m = firstMissingField(s)) {
        msgInfo(m.message);
        if (m.field == -1)
            fbCust->txtName()->setFocus();
        else if (m.field >= 0)
            cmbColumn[m.field]->setFocus();
        return;
    }
    if (msgAsk(
            QStringLiteral(
                "백업필수!!\r\n\r\n사용자가 필드를 잘못 지정하는 경우 또는 잘못된 데이터의 입력으로\r\n\r\n"
                "처리도중 문제가 발생하는 경우가 있을수 있습니다.\r\n\r\n"
                "잘못처리된 자료는 복원 기능이 없으며 A/S 또한 어렵습니다.\r\n\r\n"
                "항상 백업후 [가져오기]를 하시고, 문제발생시 백업DB로 복원하시기 바랍니다.\r\n\r\n"
                "지금 가져오기를 시작하시겠습니까?"),
            QString(), false) != MsgYes)
        return;
    m_log.clear();
    txtLog->clear();
    workbook::SheetCells body;
    if (!m_data.cells.empty()) body.cells.assign(m_data.cells.begin() + 1, m_data.cells.end());
    Import job(mainDb(), body, s);
    job.log = [this](const QString& line) { addLog(line); };
    job.progress = [this](int done, int total) {
        ProgressBar1->setMaximum(std::max(total, 1));
        ProgressBar1->setValue(done);
    };
    job.rowImported = [this](int row) { spList->setBlockBold(1, row, spList->maxCols(), row, true); };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    addLog(QStringLiteral("자료검사중..."));
    if (!job.run(false)) {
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
