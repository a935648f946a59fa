/*
 * Loads a workbook into a grid for import. open checks and opens the file, lists its sheets and
 * shows the first; picking another sheet runs showSheet again. m_data keeps the shown sheet with
 * its title row, which headers() reads, while the grid has the titles as column headers and the
 * data below. The free functions and SheetFileControls add the log display, the backup question,
 * and the file controls with their layout.
 */
#include "grid/SheetImport.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "common/CappedLog.h"
#include "common/NumberFormat.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "grid/SpreadGrid.h"
#include "grid/WorkbookGrid.h"

SheetImport::SheetImport(SpreadGrid& grid, QComboBox& sheets, QLabel& count)
    : m_grid(grid), m_sheets(sheets), m_count(count) {
    // activated comes only from the user's choice, not from setCurrentIndex, so open calls
    // showSheet(0) itself and the sheet is not loaded twice. The connection ends with the combo
    // box, not with this object, which must therefore stay alive as long as the box is in use.
    QObject::connect(&sheets, &QComboBox::activated, &sheets, [this](int i) { showSheet(i); });
}

SheetImport::~SheetImport() = default;

void SheetImport::connectChooser(QLineEdit& path, QPushButton& button,
                                 std::function<void(const QString&)> open,
                                 std::function<void(const QString&)> remember) {
    QObject::connect(&button, &QPushButton::clicked, &button, [&path, &button, open = std::move(open)] {
        const QString chosen = showOpenDialog(button.window(), QStringLiteral("엑셀파일 선택"), path.text(),
                                              QStringLiteral("ExcelFiles (*.xls;*.xlsx)|*.xls;*.xlsx"));
        if (chosen.isEmpty()) return;
        // Fires textChanged, so in a visible window remember gets the path before open runs.
        path.setText(chosen);
        open(chosen);
    });
    QObject::connect(&path, &QLineEdit::textChanged, &path,
                     [&path, remember = std::move(remember)](const QString& t) {
                         // Text set while the window is not yet visible is not passed to remember.
                         if (path.window()->isVisible()) remember(t);
                     });
}

bool SheetImport::open(const QString& path) {
    // The old book goes first, so after a failed open there is none. Picking a sheet name still
    // listed then only empties the grid.
    m_book.reset();
    switch (workbook::probe(path)) {
        case workbook::Probe::NotWorkbook:
            msgInfo(
                QStringLiteral("엑셀파일이 아니거나, 지원되지 않는 버전입니다.\r\n"
                               "만약 엑셀파일이 맞다면, 엑셀에서 [다른이름으로 저장]을 통하여\r\n"
                               "[Microsoft Excel 3.0 워크시트] 이하 버전으로 만들어 주세요.\r\n"
                               "4.0 이상은 지원되지 않습니다."));
            return false;
        case workbook::Probe::CannotOpen:
            msgInfo(QStringLiteral("파일을 열수 없습니다. 열려있는 엑셀파일을 닫아 주세요."));
            return false;
        case workbook::Probe::Damaged:
            msgInfo(workbook::damagedWorkbookText());
            return false;
        case workbook::Probe::Workbook:
            break;
    }
    QString error;
    m_book = workbook::open(path, &error);
    if (!m_book) {
        // Opening can fail even after a good probe. The error text is compared to tell damage,
        // which has its own message, from other causes.
        msgInfo(error == workbook::damagedWorkbookText()
                    ? error
                    : QStringLiteral("엑셀파일의 정보를 알수 없습니다."));
        return false;
    }
    m_sheets.clear();
    m_sheets.addItems(m_book->sheetNames());
    m_sheets.setCurrentIndex(0);
    return showSheet(0);
}

bool SheetImport::showSheet(int index) {
    // Count, grid and data are emptied before reading, so a failure does not leave the previous
    // sheet on show.
    m_count.setText(QStringLiteral("0"));
    m_grid.setMaxRows(0);
    m_data = {};
    if (!m_book) return false;
    std::optional<workbook::SheetCells> cells = m_book->readSheet(index);
    if (!cells) {
        msgInfo(m_book->error() == workbook::damagedWorkbookText()
                    ? m_book->error()
                    : QStringLiteral("엑셀파일 불러오기를 실패했습니다."));
        return false;
    }
    m_data = std::move(*cells);
    // the title row becomes the column headers; grid row n is the sheet's row n + 1
    workbook::sheetIntoGrid(m_grid, body());
    const int cols = m_data.usedCols();
    // The grid keeps at least one column even for an empty sheet. The header loop runs to cols, so
    // that column gets no title.
    m_grid.setMaxCols(std::max(cols, 1));
    for (int c = 1; c <= m_grid.maxCols(); ++c) m_grid.setColWidth(c, 11);
    // m_data counts rows and columns from 0 and the grid's columns count from 1, so title 0 goes
    // to column 1.
    for (int c = 0; c < cols; ++c) m_grid.setHeaderText(c + 1, 0, m_data.text(0, c));
    m_grid.setMaxRows(dataCount());
    m_count.setText(formatAmount(dataCount(), 0, true, true));
    // Called last, when grid, headers and count are complete, and not after a failed read.
    if (sheetShown) sheetShown();
    return true;
}

// Entry c of the list is the title of grid column c + 1.
QStringList SheetImport::headers() const {
    QStringList titles;
    for (int c = 0; c < m_data.usedCols(); ++c) titles << m_data.text(0, c);
    return titles;
}

void followLog(CappedLog& log, QPlainTextEdit& box) {
    // text is the whole log, not just the new part. The box is held by reference and must outlive
    // the calls to changed.
    log.changed = [&box](const QString& text, bool spilled) {
        if (spilled) {
            box.setPlainText(text);
        } else {
            // appended, not rewritten
            const QString shown = box.toPlainText();
            box.moveCursor(QTextCursor::End);
            // Adds only what the box lacks: with 100 characters shown and a text of 120, the last
            // 20 go in. This relies on nothing else writing to the box.
            box.insertPlainText(text.mid(shown.size()));
        }
        box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
    };
}

// True only for a clear yes, so an import should start only on true.
bool askBackupFirst() {
    return msgAsk(QStringLiteral(
                      "백업필수!!\r\n\r\n사용자가 필드를 잘못 지정하는 경우 또는 잘못된 데이터의 "
                      "입력으로\r\n\r\n"
                      "처리도중 문제가 발생하는 경우가 있을수 있습니다.\r\n\r\n"
                      "잘못처리된 자료는 복원 기능이 없으며 A/S 또한 어렵습니다.\r\n\r\n"
                      "항상 백업후 [가져오기]를 하시고, 문제발생시 백업DB로 복원하시기 바랍니다.\r\n\r\n"
                      "지금 가져오기를 시작하시겠습니까?"),
                  QString(), false) == MsgYes;
}

void SheetFileControls::makeSheetFileControls(QWidget* parent, bool withLoad, const ButtonMaker& button) {
    // Returns the widget with its own type, so creating, naming and assigning fit in one
    // statement.
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    txtPathExcel = named(new QLineEdit(parent), "txtPathExcel");
    btnGetXLSFile = button(QStringLiteral("..."), QStringLiteral("btnGetXLSFile"), parent);
    // Without withLoad the pointer is left as it is; sheetFileBox tests it and leaves the button
    // out when it is null.
    if (withLoad) btnFileLoad = button(QStringLiteral("불러오기"), QStringLiteral("btnFileLoad"), parent);
    cmbSheet = named(new QComboBox(parent), "cmbSheet");
    cmbSheet->setMinimumWidth(140);
    lblDataCnt = named(new QLabel(QStringLiteral("0"), parent), "lblDataCnt");
    txtStartRow = named(new QLineEdit(QStringLiteral("1"), parent), "txtStartRow");
    txtEndRow = named(new QLineEdit(parent), "txtEndRow");
    for (QLineEdit* e : {txtStartRow, txtEndRow}) e->setMaximumWidth(60);
    spList = named(new SpreadGrid(parent), "spList");
}

// Needs makeSheetFileControls to have run, since apart from btnFileLoad the controls are used
// without a null test. Adding the rows to the box's layout makes the box the parent of the
// controls, so they are destroyed with it.
QGroupBox* sheetFileBox(QWidget* parent, const SheetFileControls& w, bool notesAboveGrid) {
    auto* box = new QGroupBox(QStringLiteral("엑셀 파일정보"), parent);
    auto label = [box](const char* text) { return new QLabel(QString::fromUtf8(text), box); };
    auto* notes =
        new QLabel(QStringLiteral("- 원본 엑셀파일의 1행에 헤더정보가 반드시 있어야 합니다.\n"
                                  "- 아래자료는 엑셀의 사본으로서 원본 엑셀파일에 전혀 영향을 미치지 "
                                  "않으며 저장이 되지 않습니다.\n"
                                  "- 가져오기가 성공한 경우 해당라인은 진하게 표시됩니다.\n"
                                  "- 엑셀내에 사용하지 않는 빈 Sheet가 있을 경우 자동화 오류가 발생합니다."),
                   box);
    auto* pathRow = new QHBoxLayout;
    pathRow->setSpacing(3);
    // The casts give the list a single element type, which the range loop needs.
    for (QWidget* x : {static_cast<QWidget*>(label("파일경로:")), static_cast<QWidget*>(w.txtPathExcel),
                       static_cast<QWidget*>(w.btnGetXLSFile)})
        pathRow->addWidget(x);
    if (w.btnFileLoad) pathRow->addWidget(w.btnFileLoad);
    auto* sheetRow = new QHBoxLayout;
    sheetRow->setSpacing(3);
    sheetRow->addWidget(label("작업시트명:"));
    sheetRow->addWidget(w.cmbSheet);
    sheetRow->addSpacing(12);
    sheetRow->addWidget(label("자료수:"));
    sheetRow->addWidget(w.lblDataCnt);
    sheetRow->addSpacing(12);
    for (QWidget* x : {static_cast<QWidget*>(label("작업범위:")), static_cast<QWidget*>(w.txtStartRow),
                       static_cast<QWidget*>(label("행 ~")), static_cast<QWidget*>(w.txtEndRow),
                       static_cast<QWidget*>(label("행"))})
        sheetRow->addWidget(x);
    sheetRow->addStretch();
    auto* v = new QVBoxLayout(box);
    v->setSpacing(4);
    v->addLayout(pathRow);
    v->addLayout(sheetRow);
    // These two lines add the same two widgets in either order, the notes first when
    // notesAboveGrid is set.
    v->addWidget(notesAboveGrid ? static_cast<QWidget*>(notes) : w.spList);
    v->addWidget(notesAboveGrid ? static_cast<QWidget*>(w.spList) : notes);
    return box;
}

void setImportLayout(QWidget& window, QVBoxLayout* main, QWidget* fileBox, QWidget* logBox) {
    // setStretchFactor works only on widgets already in the layout, so both boxes must have been
    // added to main. Spare height is then shared 3 to 1 in favour of the file box.
    main->setStretchFactor(fileBox, 3);
    main->setStretchFactor(logBox, 1);
    window.setLayout(main);
}
