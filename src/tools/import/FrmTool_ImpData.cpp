/*
 * Loads a spreadsheet, lets the user match its columns to product or customer fields, and imports
 * the rows through a ProductImport or a CustomerImport. Showing a sheet or switching the data type
 * refills the column combos and matches them by title. runImport wraps importRows, which checks
 * the choices, copies them into the settings of a pass and runs that pass twice, first to check
 * and then to write. m_type decides which set of combos counts, and m_log collects the lines of
 * both runs. registerImportWindows makes the window available by name.
 */
#include "tools/import/FrmTool_ImpData.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTime>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "controls/FieldRows.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "services/Options.h"
#include "services/ServiceSql.h"
#include "tools/import/CustomerImport.h"
#include "tools/import/ProductImport.h"

using namespace dataimport;

namespace {
constexpr int kWidth = 1000, kHeight = 760;
const QString kSection = QStringLiteral("DataImp");
const QString kDashes = QString(36, QLatin1Char('-'));
// Also serves as a marker: importRows compares the log with this text to see whether the check
// reported anything.
const QString kChecking = QStringLiteral("자료검사중...");

QString now() { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")); }
void store(const char* key, const QString& value) { saveSetting(kSection, QString::fromUtf8(key), value); }

// The fields whose captions turn bold in overwrite mode.
bool boldWhenOverwriting(int field) {
    // Bold for all fields but the class name, the code and the ten multiple prices, which run from
    // MultiPrice1 up to, but not including, MultiPrice1 + 10.
    return field != prod::ClassName && field != prod::Code &&
           !(field >= prod::MultiPrice1 && field < prod::MultiPrice1 + 10);
}
}  // namespace

FrmTool_ImpData::FrmTool_ImpData(QWidget* parent)
    : FormWindow(FormSpec{QStringLiteral("FrmTool_ImpData"), QStringLiteral("자료 가져오기"), {}, {}},
                 parent),
      m_log(importOverflowLogPath()) {
    // The order is fixed: the layout and the connections use the controls, and formLoad sets
    // values with the handlers already connected. The window is still hidden then, so the
    // handlers' isVisible() tests keep the loaded settings from being written back.
    buildControls();
    buildLayout();
    connectControls();
    formLoad();
}

FrmTool_ImpData::~FrmTool_ImpData() = default;

int FrmTool_ImpData::dataCount() const { return m_sheet->dataCount(); }

// The field number belongs to the numbering of the given type, prod or cust; the same number means
// different fields in the two sets.
QComboBox* FrmTool_ImpData::combo(DataType type, int field) const {
    return type == DataType::Products ? cmbColumn[field] : cmbColumn2[field];
}

QLabel* FrmTool_ImpData::caption(DataType type, int field) const {
    return type == DataType::Products ? lblCol1[field] : lblCol2[field];
}

void FrmTool_ImpData::buildControls() {
    auto& f = frame();
    optDataType[0] =
        f.named(new QRadioButton(QStringLiteral("상품"), this), QStringLiteral("optDataType(0)"));
    optDataType[1] =
        f.named(new QRadioButton(QStringLiteral("거래처"), this), QStringLiteral("optDataType(1)"));
    optDataType[0]->setChecked(true);
    Label4 = f.named(new QLabel(QStringLiteral("*동일"), this), QStringLiteral("Label4"));
    cmbEditMode2 = f.named(new QComboBox(this), QStringLiteral("cmbEditMode2"));
    cmbEditMode2->addItems({QStringLiteral("코드"), QStringLiteral("바코드")});
    Label5 = f.named(new QLabel(QStringLiteral("발견시"), this), QStringLiteral("Label5"));
    cmbEditMode = f.named(new QComboBox(this), QStringLiteral("cmbEditMode"));
    cmbEditMode->addItems({QStringLiteral("건너뛰기"), QStringLiteral("덮어쓰기")});
    btnImport = commandButton(QStringLiteral("가져오기"), QStringLiteral("btnImport"), this);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), this);
    // Has to come before SheetImport is made, which takes spList, cmbSheet and lblDataCnt by
    // reference.
    makeSheetFileControls(this, true, commandButton);
    m_sheet = std::make_unique<SheetImport>(*spList, *cmbSheet, *lblDataCnt);
    m_sheet->connectChooser(
        *txtPathExcel, *btnGetXLSFile, [this](const QString& path) { LoadExcelFile(path); },
        [](const QString& path) { store("ExcelFilePath", path); });
    // Each sheet has its own titles, so the combos are filled again whenever one is shown, and
    // columns chosen by hand are replaced.
    m_sheet->sheetShown = [this] { FillColumnCombos(); };
    for (int i = 0; i < 2; ++i)
        FraFields[i] =
            f.named(new QGroupBox(QStringLiteral("필드지정"), this), QStringLiteral("FraFields(%1)").arg(i));
    for (int i = 0; i < prod::FieldCount; ++i) {
        lblCol1[i] = f.named(new QLabel(fieldCaption(DataType::Products, i), FraFields[0]),
                             QStringLiteral("lblCol1(%1)").arg(i));
        cmbColumn[i] = f.named(new QComboBox(FraFields[0]), QStringLiteral("cmbColumn(%1)").arg(i));
        cmbColumn[i]->setMinimumWidth(110);
    }
    for (int i = 0; i < cust::FieldCount; ++i) {
        lblCol2[i] = f.named(new QLabel(fieldCaption(DataType::Customers, i), FraFields[1]),
                             QStringLiteral("lblCol2(%1)").arg(i));
        cmbColumn2[i] = f.named(new QComboBox(FraFields[1]), QStringLiteral("cmbColumn2(%1)").arg(i));
        cmbColumn2[i]->setMinimumWidth(110);
    }
    cmbVATType = f.named(new QComboBox(FraFields[1]), QStringLiteral("cmbVATType"));
    // The position in this list is what the import stores as the tax mode, so the order of the
    // items must agree with the digits in their texts.
    cmbVATType->addItems(
        {QStringLiteral("0 계산안함"), QStringLiteral("1 부가세포함"), QStringLiteral("2 부가세별도")});
    // addItems would leave the first entry selected; -1 makes the user choose, and importRows
    // refuses to start until he has.
    cmbVATType->setCurrentIndex(-1);
    fbUser = f.named(new ucFindBox(FraFields[1]), QStringLiteral("fbUser"));
    fbUser->setFindType(2);
    txtLog = f.named(new QPlainTextEdit(this), QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    ProgressBar1 = f.named(new QProgressBar(this), QStringLiteral("ProgressBar1"));
}

void FrmTool_ImpData::buildLayout() {
    // columns of label and combo (with its hint), the fields in the order given
    auto fieldGrid = [](QGroupBox* box, QLabel* const* labels, QComboBox* const* combos,
                        const std::vector<int>& order, const QHash<int, QString>& hints, int rows) {
        auto* g = new QGridLayout(box);
        g->setVerticalSpacing(2);
        for (size_t n = 0; n < order.size(); ++n) {
            // Fills downwards, then moves on by one pair of grid columns. With 7 rows, the tenth
            // field (n = 9) gets row 2 and column 2 for its label, and column 3 for its combo.
            const int i = order[n], row = int(n) % rows, col = (int(n) / rows) * 2;
            g->addWidget(labels[i], row, col, Qt::AlignRight);
            // A field with a hint needs two widgets in a single grid cell, so they go into a row
            // layout of their own.
            if (hints.contains(i)) {
                auto* line = new QHBoxLayout;
                line->addWidget(combos[i]);
                auto* hint = new QLabel(hints.value(i), box);
                hint->setObjectName(QStringLiteral("hint(%1)").arg(i));
                line->addWidget(hint);
                g->addLayout(line, row, col + 1);
            } else {
                g->addWidget(combos[i], row, col + 1);
            }
        }
        return g;
    };
    // the hidden multiple prices last, so that they leave no gap
    std::vector<int> productOrder;
    for (int i = 0; i < prod::FieldCount; ++i)
        if (i < prod::MultiPrice1 || i >= prod::MultiPrice1 + 10) productOrder.push_back(i);
    for (int i = prod::MultiPrice1; i < prod::MultiPrice1 + 10; ++i) productOrder.push_back(i);
    fieldGrid(FraFields[0], lblCol1, cmbColumn, productOrder,
              {{prod::Kind, QStringLiteral("(0=완제품,1=반제품,2=원재료)")},
               {prod::StockManaged, QStringLiteral("(0=관리안함,1=관리함)")}},
              7);
    std::vector<int> customerOrder;
    for (int i = 0; i < cust::FieldCount; ++i) customerOrder.push_back(i);
    QGridLayout* cg = fieldGrid(FraFields[1], lblCol2, cmbColumn2, customerOrder,
                                {{cust::Part, QStringLiteral("(0=매입,1=매출(기본값))")}}, 8);
    // Two settings that do not come from the sheet share the grid with the fields. With 8 rows to
    // a column pair, the 21st and 22nd customer fields would land on these same cells, so a longer
    // field list needs another place for them.
    cg->addWidget(new QLabel(QStringLiteral("부가세:"), FraFields[1]), 4, 4, Qt::AlignRight);
    cg->addWidget(cmbVATType, 4, 5);
    cg->addWidget(new QLabel(QStringLiteral("담당자:"), FraFields[1]), 5, 4, Qt::AlignRight);
    cg->addWidget(fbUser, 5, 5);

    QGroupBox* file = sheetFileBox(this, *this, true);
    file->setObjectName(QStringLiteral("Frame3"));
    QVBoxLayout* main = vbox({hbox({optDataType[0], optDataType[1], LayoutItem::gap(16), Label4, cmbEditMode2,
                                    Label5, cmbEditMode, stretch, btnImport, btnClose}),
                              FraFields[0], FraFields[1], file, txtLog, ProgressBar1},
                             4);
    setImportLayout(*this, main, file, txtLog);
    resize(kWidth, kHeight);
}

void FrmTool_ImpData::connectControls() {
    followLog(m_log, *txtLog);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnImport, &QPushButton::clicked, this, [this] { runImport(); });
    // Only the empty path is handled here; LoadExcelFile tells the user about a path that does not
    // exist.
    connect(btnFileLoad, &QPushButton::clicked, this, [this] {
        if (txtPathExcel->text().isEmpty()) {
            msgInfo(QStringLiteral("불러올 엑셀파일을 먼저 입력하세요."));
            txtPathExcel->setFocus();
            return;
        }
        LoadExcelFile(txtPathExcel->text());
    });
    for (int i = 0; i < 2; ++i)
        connect(optDataType[i], &QRadioButton::clicked, this, [this, i] { dataTypeClicked(i); });
    connect(cmbEditMode, &QComboBox::currentIndexChanged, this, [this] { editModeClicked(); });
    // Stored only while the window is visible, so that setting the index in formLoad does not
    // count as a choice of the user.
    connect(cmbEditMode2, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (isVisible()) store("EditMode2", QString::number(i));
    });
}

void FrmTool_ImpData::formLoad() {
    ProgramOptions& o = appState().options;
    // The length limits are read once when the window loads and passed to each product import, so
    // a change of the options takes effect the next time the window is opened.
    m_nameMax = readNow(o.productNameLength);
    m_normMax = readNow(o.productSizeLength);
    m_code2Max = readNow(o.code2FieldLength);
    // A stored value outside the list is brought back into it: 5 becomes 1, and text that is no
    // number becomes 0.
    cmbEditMode->setCurrentIndex(qBound(0, getSetting(kSection, QStringLiteral("EditMode"), "0").toInt(), 1));
    cmbEditMode2->setCurrentIndex(
        qBound(0, getSetting(kSection, QStringLiteral("EditMode2"), "0").toInt(), 1));
    // Called directly because setCurrentIndex sends no signal when the index stays the same; with
    // a stored 0 the captions would otherwise not be set.
    editModeClicked();
    const bool supplier = o.businessType() == 12;
    lblCol1[prod::MainSupplier]->setVisible(supplier);
    cmbColumn[prod::MainSupplier]->setVisible(supplier);
    // Hiding does not take a field out of the import: the loops that fill, match and read the
    // combos still include it.
    for (int i = prod::MultiPrice1; i < prod::MultiPrice1 + 10; ++i) {
        lblCol1[i]->hide();
        cmbColumn[i]->hide();
    }
    commonSpreadDesign(*spList, true, true, false, false, true);
    frame().loadLayout();
    // Comes after loadLayout so that the visibility of the two field boxes is settled last.
    dataTypeClicked(0);
    txtPathExcel->setText(getSetting(kSection, QStringLiteral("ExcelFilePath")));
}

// Any index other than 1 selects products. setChecked does not emit clicked, so the handler has to
// be called here.
void FrmTool_ImpData::setDataType(int index) {
    optDataType[index == 1 ? 1 : 0]->setChecked(true);
    dataTypeClicked(index == 1 ? 1 : 0);
}

void FrmTool_ImpData::dataTypeClicked(int index) {
    // Must be set before FillColumnCombos, which picks its combos by m_type. The cast relies on
    // DataType being numbered like the radio buttons, products 0 and customers 1.
    m_type = DataType(index);
    if (isVisible()) store("DataType", QString::number(index));
    FillColumnCombos();
    FraFields[0]->setVisible(index == 0);
    FraFields[1]->setVisible(index == 1);
    // What to do with a row already present is a choice for products only; the customer import
    // takes no such setting.
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, cmbEditMode2, Label5, cmbEditMode})
        w->setVisible(index == 0);
}

void FrmTool_ImpData::editModeClicked() {
    const bool overwrite = cmbEditMode->currentIndex() > 0;
    for (int i = 0; i < prod::FieldCount; ++i) {
        QFont f = lblCol1[i]->font();
        // The font is copied, changed and set again, so the caption keeps its family and size and
        // only the weight follows the mode.
        f.setBold(overwrite && boldWhenOverwriting(i));
        lblCol1[i]->setFont(f);
    }
    if (isVisible()) store("EditMode", QString::number(cmbEditMode->currentIndex()));
}

void FrmTool_ImpData::LoadExcelFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        msgInfo(QStringLiteral("엑셀파일을 찾을수 없습니다.(존재하지 않는 파일경로 입니다.)"));
        return;
    }
    // The combos are not touched here; they follow through the sheetShown callback once a sheet is
    // displayed.
    m_sheet->open(path);
}

void FrmTool_ImpData::FillColumnCombos() {
    const QStringList titles = m_sheet->headers();
    for (int i = 0; i < fieldCount(m_type); ++i) {
        QComboBox* cb = combo(m_type, i);
        cb->clear();
        // Entry 0 stands for a field without a column, so the titles start at 1. The third title
        // has index 3, and importRows subtracts 1 to get column 2, or -1 for the asterisk.
        cb->addItem(QStringLiteral("*"));
        cb->setCurrentIndex(0);
        cb->addItems(titles);
    }
    AutoMatchColumns();
}

void FrmTool_ImpData::AutoMatchColumns() {
    // The match holds column numbers from 0, with a negative number where no title fits; the 1
    // added below skips the asterisk. Fields without a match keep the asterisk set by
    // FillColumnCombos.
    const std::vector<int> match = autoMatch(m_type, m_sheet->headers());
    for (int i = 0; i < fieldCount(m_type); ++i)
        if (match[size_t(i)] >= 0) combo(m_type, i)->setCurrentIndex(match[size_t(i)] + 1);
    if (m_type == DataType::Customers) {
        // Text and code are cleared together, because the import reads only the code and a
        // leftover one would be used without being seen.
        fbUser->setText(QString());
        fbUser->setCode(QString());
    }
}

// A failed write brings up a warning but does not stop the import that is logging.
void FrmTool_ImpData::addLog(const QString& line) {
    if (!m_log.add(line))
        msgWarn(QStringLiteral("로그 파일을 쓸 수 없습니다.(") + m_log.overflowPath() + ')');
}

// importRows has no handler of its own, so this is where the wait cursor is undone if a database
// error leaves it set; while the question after the check is open there is none, hence the test.
// Other exceptions pass through.
void FrmTool_ImpData::runImport() {
    try {
        importRows();
    } catch (const DbError& e) {
        // a read outside the write batches (another PC holding the books, a failing disk):
        // each batch written is whole, the one open went back
        if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        svc::showStatementFailure(e);
        addLog(QStringLiteral("작업중단!"));
        msgInfo(QStringLiteral("작업도중 오류가 발생했습니다."));
    }
}

void FrmTool_ImpData::importRows() {
    const bool products = m_type == DataType::Products;
    // An index of 0 is the asterisk and -1 an empty combo, so both count as no column chosen.
    if (products && cmbColumn[prod::Name]->currentIndex() <= 0) {
        msgInfo(QStringLiteral("상품명은 필수입니다. 필드를 지정하세요."));
        cmbColumn[prod::Name]->setFocus();
        return;
    }
    if (!products && cmbColumn2[cust::Name]->currentIndex() <= 0) {
        msgInfo(QStringLiteral("상호는 필수입니다. 필드를 지정하세요."));
        cmbColumn2[cust::Name]->setFocus();
        return;
    }
    if (!products && cmbVATType->currentIndex() < 0) {
        msgInfo(QStringLiteral("부가세 계산방법을 선택하세요."));
        cmbVATType->setFocus();
        return;
    }
    // Asked before the logs are cleared, so that declining leaves the log of the last import on
    // screen.
    if (!askBackupFirst()) return;
    m_log.clear();
    txtLog->clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Taken once and used by both runs, so what is written is what was checked. It is declared
    // before the pass, which receives it by reference, and therefore outlives it.
    const workbook::SheetCells body = m_sheet->body();
    PassSettings s;
    s.office = appState().loginOffice;
    s.progressTotal = dataCount();
    // Rows count from 1, so a start of 0 or less becomes 1, and halves round to even: 2.5 gives 2.
    // An empty end row means the last data row.
    s.startRow = std::max(1, int(roundHalfEven(sheetVal(txtStartRow->text()))));
    s.endRow =
        txtEndRow->text().trimmed().isEmpty() ? dataCount() : int(roundHalfEven(sheetVal(txtEndRow->text())));
    for (int i = 0; i < fieldCount(m_type); ++i) s.columns.push_back(combo(m_type, i)->currentIndex() - 1);
    std::unique_ptr<ImportPass> pass;
    if (products) {
        ProductSettings p;
        // Assigns just the base part of the derived settings, so both kinds of import share the
        // values gathered above; the fields after it are specific to products.
        static_cast<PassSettings&>(p) = s;
        p.byBarcode = cmbEditMode2->currentIndex() == 1;
        p.overwrite = cmbEditMode->currentIndex() == 1;
        p.nameMax = m_nameMax;
        p.normMax = m_normMax;
        p.code2Max = m_code2Max;
        readDefaultClass(mainDb(), &p.defaultClassCode, &p.defaultClassPath);
        pass = std::make_unique<ProductImport>(mainDb(), body, p);
    } else {
        CustomerSettings c;
        static_cast<PassSettings&>(c) = s;
        c.vatType = cmbVATType->currentIndex();
        c.chargeCode = fbUser->code();
        pass = std::make_unique<CustomerImport>(mainDb(), body, c);
    }
    // The callbacks have to be in place before the first run, since the check already reports
    // through them.
    pass->log = [this](const QString& line) { addLog(line); };
    pass->progress = [this](int done, int total) {
        // The maximum is kept at 1 or more because a range of 0 to 0 shows a busy indicator, and
        // the value is kept within it because QProgressBar ignores one beyond its range.
        ProgressBar1->setMaximum(std::max(total, 1));
        ProgressBar1->setValue(std::min(done, std::max(total, 1)));
    };
    pass->rowWritten = [this](int row) {
        // Bold marks the rows that were written; a row number past the end of the grid is left
        // alone.
        if (row <= spList->maxRows()) spList->setBlockBold(1, row, spList->maxCols(), row, true);
    };
    addLog(kChecking);
    pass->run(false);
    // If the check found nothing, the log still holds just the line added before it. The spill
    // count is needed as well, since lines moved out to the overflow file no longer show in the
    // text.
    if (m_log.text() != kChecking + QLatin1Char('\n') || m_log.spills() > 0) {
        // The question is asked with the normal cursor. On refusal the method can return at once,
        // because nothing is left to restore.
        QApplication::restoreOverrideCursor();
        if (msgAsk(QStringLiteral("자료검사도중 문제가 발견되었습니다.\r\n그래도 가져오기를 하시겠습니까?"),
                   QString(), false) != MsgYes) {
            addLog(QStringLiteral("작업중단!"));
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    addLog(kDashes);
    addLog(QStringLiteral("가져오기작업 시작 ") + now());
    addLog(kDashes);
    addLog(QString());
    // The same object runs again, so the writing run uses exactly the columns and row range that
    // were checked.
    pass->run(true);
    addLog(QString());
    addLog(kDashes);
    addLog(QStringLiteral("가져오기작업 종료 ") + now());
    addLog(kDashes);
    // Lines that spilled during the run are already in this file, so the rest is appended after
    // them and the file ends up with the whole log.
    QFile f(m_log.overflowPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append) ||
        f.write((m_log.text() + QLatin1Char('\n')).toUtf8()) < 0)
        msgWarn(QStringLiteral("로그 파일을 쓸 수 없습니다.(") + m_log.overflowPath() + ')');
    f.close();
    QApplication::restoreOverrideCursor();
    msgInfo(QStringLiteral("가져오기가 완료되었습니다."));
}

void registerImportWindows() {
    windowRegistry().registerOpener(QStringLiteral("FrmTool_ImpData"), [](const QVariantList& args) {
        // The pointer is static so that one call can find the window of the call before it, and
        // opening again replaces that window. Being a QPointer, it turns null by itself when the
        // closed window is deleted.
        static QPointer<FrmTool_ImpData> open;
        if (open) open->close();
        QWidget* owner = qobject_cast<QWidget*>(args.value(1).value<QObject*>());
        auto* w = new FrmTool_ImpData(owner ? owner->window() : nullptr);
        w->setAttribute(Qt::WA_DeleteOnClose);
        // A widget with a parent would be embedded in it; the flag keeps it a window of its own
        // that still belongs to the owner.
        if (owner) w->setWindowFlag(Qt::Window);
        open = w;
        w->show();
        // Comes after show() because dataTypeClicked stores the type only while the window is
        // visible. If the argument is absent, value(0) converts to 0 and products are chosen.
        w->setDataType(args.value(0).toInt());
        return QVariant(true);
    });
}
