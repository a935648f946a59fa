#include "common/widgets/ComboHelpers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "common/Twips.h"
#include "common/widgets/FormHelpers.h"

bool cmbEnterAsTab(QWidget* combo, int key) { return keyMovesFocus(combo, key, Qt::Key_Right, Qt::Key_Left); }

void cmbShowList(bool hide) {
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    if (!combo) return;
    if (hide)
        combo->hidePopup();
    else
        combo->showPopup();
}

int findComboPrefix(QComboBox* combo, const QString& text, bool select) {
    if (!combo) return -1;
    if (select) combo->setCurrentIndex(-1);
    if (text.isEmpty()) return -1;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(text, Qt::CaseSensitive)) {
            if (select) combo->setCurrentIndex(i);
            return i;
        }
    }
    return -1;
}

int findComboItemData(QComboBox* combo, int itemData, bool select) {
    if (!combo) return -1;
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant d = combo->itemData(i);
        if (d.isValid() && d.toInt() == itemData) {
            if (select) combo->setCurrentIndex(i);
            return i;
        }
    }
    return -1;
}

int getComboItemData(const QComboBox* combo, int def) {
    if (!combo || combo->currentIndex() < 0) return def;
    const QVariant d = combo->currentData();
    return d.isValid() ? d.toInt() : def;
}

void cmbSetSize(QComboBox* combo, int listWidthTwips, int listHeightTwips) {
    if (!combo) return;
    QAbstractItemView* view = combo->view();
    view->setMinimumWidth(twipsToPixelsX(listWidthTwips));
    const int rowHeight = std::max(1, view->sizeHintForRow(0));
    combo->setMaxVisibleItems(std::max(1, twipsToPixelsY(listHeightTwips) / rowHeight));
}

int getSelOptionIdx(const QList<QAbstractButton*>& group) {
    for (qsizetype i = 0; i < group.size(); ++i)
        if (group.at(i) && group.at(i)->isChecked()) return static_cast<int>(i);
    return 0;
}

QList<QWidget*> loadedForms() {
    QList<QWidget*> out;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isWindow() || top->testAttribute(Qt::WA_DontShowOnScreen)) continue;
        out << top;
        for (QMdiArea* area : top->findChildren<QMdiArea*>())
            for (QMdiSubWindow* sub : area->subWindowList())
                if (sub->widget()) out << sub->widget();
    }
    return out;
}

bool isFormLoaded(const QString& name) {
    for (QWidget* w : loadedForms())
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void setUserPanelStyle(QWidget* panel) {
    if (!panel) return;
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(234, 233, 233));
    pal.setColor(QPalette::WindowText, QColor(87, 159, 174));
    panel->setPalette(pal);
    panel->setAutoFillBackground(true);
    QFont f = panel->font();
    f.setBold(true);
    f.setPointSize(16);
    panel->setFont(f);
}
