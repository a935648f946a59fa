/*
 * Provides the search box, result grid and buttons that concrete pickers build on. A search
 * collects the ticked fields and the row limit, hands them to the derived fillList and then sets
 * the active cell or reports an empty result. Choosing a row stores its answer in m_result, which
 * Result returns; a single match found by FindRecords stores it without the window being shown.
 */
#include "master/offices/PickerWindow.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/widgets/WindowPlace.h"
#include "controls/FindFieldChooser.h"
#include "controls/HCLimit.h"
#include "controls/windows/ModalOver.h"
#include "grid/SpreadGrid.h"

// The derived class supplies the fields and its own grid set-up. The virtual openEditor and
// fillList are reached only through lambdas that run later, because the derived part does not
// exist yet during this constructor.
PickerWindow::PickerWindow(const FormSpec& spec, const QList<PickerField>& fields, const QList<int>& defaults,
                           QWidget* parent)
    : FormDialog(spec, parent) {
    pnlTop = frame().named(new QWidget(this), QStringLiteral("pnlTop"));
    txtInput = frame().named(new QLineEdit(pnlTop), QStringLiteral("txtInput"));
    auto button = [this](const QString& name, const QString& text) {
        return commandButton(text, name, pnlTop);
    };
    btnShowFindFld = button(QStringLiteral("btnShowFindFld"), QStringLiteral("..."));
    btnShowFindFld->setToolTip(QStringLiteral("단축키: Shift + F3"));
    hclimit = frame().named(new HCLimit(pnlTop), QStringLiteral("hclimit"));
    hclimit->setWindowName(spec.name);
    btnRecAdd = button(QStringLiteral("btnRecAdd"), QStringLiteral("추가 F2"));
    btnRecEdit = button(QStringLiteral("btnRecEdit"), QStringLiteral("수정 &E"));
    btnSel = button(QStringLiteral("btnSel"), QStringLiteral("선택 &S"));
    btnClose = button(QStringLiteral("btnClose"), QStringLiteral("닫기 &C"));
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(new QLabel(QStringLiteral("검색(F3):"), pnlTop));
    top->addWidget(txtInput, 1);
    top->addWidget(btnShowFindFld);
    top->addWidget(hclimit);
    for (QPushButton* b : {btnRecAdd, btnRecEdit, btnSel, btnClose}) top->addWidget(b);
    spList = frame().named(new SpreadGrid(this), QStringLiteral("spList"));
    auto* root = new QVBoxLayout(this);
    root->addWidget(pnlTop);
    root->addWidget(spList, 1);
    resize(760, 420);

    findFields = new FrmFindFldList(this);
    // The name, the fields and the default ticks are set before ReadSetting, so remembered ticks
    // have a list to apply to and the defaults stand when there are none.
    findFields->setParentName(spec.name);
    for (const PickerField& f : fields)
        findFields->AddFItem(QString::fromUtf8(f.caption), QLatin1String(f.columns), QLatin1String(f.op));
    for (int i : defaults) findFields->SelDefFItem(i);
    findFields->ReadSetting();

    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btnSel, &QPushButton::clicked, this, [this] { choose(); });
    connect(btnRecAdd, &QPushButton::clicked, this, [this] { openEditor(1); });
    connect(btnRecEdit, &QPushButton::clicked, this, [this] { openEditor(2); });
    connect(btnShowFindFld, &QPushButton::clicked, this, [this] {
        placeFormNearControl(findFields, txtInput, 0, 3);
        showModalOver(findFields, this);
    });
    // Takes the grid and the search box by pointer, so both must be created before it.
    m_picker = new PickerFrame({this, spList, txtInput, [this] { Refresh_Sheet(); }, [this] { choose(); }});
    frame().addKey(QKeySequence(Qt::Key_F2), [this] { openEditor(1); });
    frame().addKey(QKeySequence(Qt::Key_F3), [this] { txtInput->setFocus(); });
    frame().addKey(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { btnShowFindFld->click(); });
}

// Usable before the window is shown; the second argument is ignored. The word stays in the search
// box, so the user can refine it if the window is then opened.
int PickerWindow::FindRecords(const QString& sFWord, const QString&) {
    txtInput->setText(sFWord);
    Refresh_Sheet();
    return m_picker->takeSingleMatch(m_result, [this](int row) { return answerOfRow(row); });
}

void PickerWindow::Refresh_Sheet() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<SearchField> fields;
    // With nothing ticked the list stays empty, which an office query takes as no restriction.
    if (findFields->SelCount() > 0)
        for (int i = 0; i < findFields->lstFindFld()->count(); ++i)
            if (findFields->isFieldTicked(i))
                fields.push_back({findFields->fieldName(i), findFields->fieldOperator(i)});
    spList->setRedraw(false);
    spList->setMaxRows(0);
    // fillList has to return even after a failed query, since redraw and cursor are restored only
    // after it.
    const int rows = fillList(txtInput->text(), fields, hclimit->rowLimit());
    spList->setRedraw(true);
    QApplication::restoreOverrideCursor();
    // An empty result is announced only in a visible window; a search through FindRecords
    // beforehand stays quiet and answers by its count.
    if (rows > 0)
        spList->setActiveCell(1, 1);
    else if (isVisible())
        showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
}

// Relies on code and name being columns 1 and 2; a picker with another layout must override this.
QString PickerWindow::answerOfRow(int row) const {
    return joinRecord({spList->getText(1, row), spList->getText(2, row)});
}

void PickerWindow::choose() {
    const int row = m_picker->chosenRow(QStringLiteral("리스트에서 자료를 선택하세요."));
    // Row 0 means nothing was chosen: the window stays open and the earlier result is kept.
    if (row == 0) return;
    m_result = answerOfRow(row);
    close();
}

// With 5 rows, mode 1 grows the grid to 6 and answers 6. Other modes answer the active row, or 0
// in an empty grid, which the caller must not write to.
int PickerWindow::writeBackRow(int eUpdateMode) {
    if (eUpdateMode == 1) {
        spList->setMaxRows(spList->maxRows() + 1);
        return spList->maxRows();
    }
    return spList->maxRows() > 0 ? spList->activeRow() : 0;
}
