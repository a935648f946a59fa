// SpreadGrid: editing a cell, the permanent editor that follows the current cell and the focus
// it takes, check boxes.
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <utility>

#include "common/messages.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadModel.h"

namespace {
// Set while the view closes an editor because the current cell moved to another row: that
// close must not move the cursor on as Enter does.
bool closingForMove = false;
}  // namespace

void SpreadGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    closingForMove = true;
    QTableView::currentChanged(current, previous);
    closingForMove = false;
    if (current.isValid()) {
        m_activeCol = current.column() + 1;
        m_activeRow = current.row() + 1;
    }
    m_editOnFocus = false;
    if (m_permanent && current.isValid() && state() != EditingState &&
        (m_model->flags(current) & Qt::ItemIsEditable)) {
        // an editor takes its window's focus as it opens (also the focus the window gets back
        // when it is activated again), and with it the activation of the grid's MDI frame: a
        // grid refreshed behind the frame the user works in opens it once it gets the focus
        if (behindFocusedFrame())
            m_editOnFocus = true;
        else
            QTableView::edit(current);
    }
}

bool SpreadGrid::behindFocusedFrame() const {
    QWidget* frame = parentWidget();
    while (frame && !qobject_cast<QMdiSubWindow*>(frame)) frame = frame->parentWidget();
    QWidget* focus = frame ? window()->focusWidget() : nullptr;
    return focus && !frame->isAncestorOf(focus);
}

void SpreadGrid::focusInEvent(QFocusEvent* e) {
    QTableView::focusInEvent(e);
    if (!m_editOnFocus) return;
    m_editOnFocus = false;
    const QModelIndex current = currentIndex();
    if (m_permanent && current.isValid() && state() != EditingState &&
        (m_model->flags(current) & Qt::ItemIsEditable))
        QTableView::edit(current);
}

// ---- editing ----

void SpreadGrid::setEditModePermanent(bool on) { m_permanent = on; }
bool SpreadGrid::editModePermanent() const { return m_permanent; }
void SpreadGrid::setEditModeReplace(bool on) { m_replace = on; }
bool SpreadGrid::editModeReplace() const { return m_replace; }
void SpreadGrid::setEditEnterAction(SpreadEnterAction a) { m_enterAction = a; }
void SpreadGrid::setReadOnly(bool on) {
    m_readOnly = on;
    updateEditable();
}
bool SpreadGrid::isReadOnly() const { return m_model->readOnly; }
bool SpreadGrid::isEditing() const { return state() == EditingState; }
void SpreadGrid::startEdit() {
    if (currentIndex().isValid()) QTableView::edit(currentIndex());
}
void SpreadGrid::setTextTip(bool on) { m_textTip = on; }

bool SpreadGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    bool was = state() == EditingState;
    // the view selects the editor's whole text; without replace-on-type the text stays and the
    // key that opened the editor is typed after it
    const bool keepText = !m_replace && !was && event && event->type() == QEvent::KeyPress;
    bool r = QTableView::edit(index, trigger, keepText ? nullptr : event);
    if (!was && state() == EditingState && index.isValid()) {
        m_editCol = index.column() + 1;
        m_editRow = index.row() + 1;
        m_editOld = getText(m_editCol, m_editRow);
        QWidget* ed = indexWidget(index);
        if (ed && m_editorKeys) ed->installEventFilter(this);
        if (auto* le = qobject_cast<QLineEdit*>(ed); le && !m_replace) le->deselect();
        emit editMode(m_editCol, m_editRow, 1, false);
        if (keepText && ed) QApplication::sendEvent(ed, event);
    }
    return r;
}

void SpreadGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    int c = m_editCol, r = m_editRow;
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (c < 1 || r < 1) return;
    m_editCol = m_editRow = 0;
    if (!m_refusedEntry.isEmpty()) {
        // a refused number entry: the cell keeps its value and the cursor stays on it
        msgInfo(std::exchange(m_refusedEntry, QString()));
        if (hint != QAbstractItemDelegate::RevertModelCache) hint = QAbstractItemDelegate::NoHint;
    }
    bool ch = m_model->row(r) && getText(c, r) != m_editOld;
    emit editMode(c, r, 0, ch);
    if (ch) emit changed(c, r);
    if (hint == QAbstractItemDelegate::EditNextItem)
        moveBy(MoveNext);
    else if (hint == QAbstractItemDelegate::EditPreviousItem)
        moveBy(MovePrevious);
    else if (hint == QAbstractItemDelegate::SubmitModelCache && !closingForMove) {
        if (m_enterAction == SpreadEnterAction::Next)
            moveBy(MoveNext);
        else if (m_enterAction == SpreadEnterAction::Down)
            moveBy(MoveDown);
    }
    // the focus comes back from the editor, but is not taken from a control the user went to
    QWidget* focus = QApplication::focusWidget();
    const bool elsewhere = focus && focus != editor && focus != this && !isAncestorOf(focus);
    // (a permanent edit may have opened the next cell's editor, which keeps the focus)
    if (hint != QAbstractItemDelegate::RevertModelCache && !elsewhere && state() != EditingState) setFocus();
}

void SpreadGrid::toggleCheck(int col, int row) {
    bool on = getText(col, row) != QLatin1String("1");
    m_model->storeText(col, row, on ? QStringLiteral("1") : QString());
    afterValueChange(col, row);
    emit buttonClicked(col, row, on ? 1 : 0);
    emit changed(col, row);
}

void SpreadGrid::setCheck(int col, int row, bool on) {
    if (!m_model->row(row) || col < 1 || col > maxCols()) return;
    if (m_model->typeAt(col, row).kind != SpreadCellKind::CheckBox) return;
    if ((getText(col, row) == QLatin1String("1")) != on) toggleCheck(col, row);
}
