// The class pane of the product list: the class combos, the classes of the chosen path, and their
// typing, adding and deleting in the pane's grid.
#include "common/AppState.h"
#include "common/ListOrder.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadMenu.h"
#include "master/products/FrmProd_admin.h"
#include "master/products/ProductClassTree.h"

namespace {
const QString kClassPaneWhere = QStringLiteral("Form FrmProd_admin");
}  // namespace

// Index 0 of both combos holds a prompt, so real classes start at 1 and a ListIndex() of 1 or more
// means a class is chosen. After a failed read the prompt is the only item and stays selected.
void FrmProd_admin::fillClassCombos() {
    hcClass[0]->Clear();
    hcClass[0]->AddItem(QStringLiteral("[대분류]"));
    try {
        for (const ClassEntry& c : ProductClassTree(mainDb()).classes(0, QString(), classesByName()))
            hcClass[0]->AddItem(classComboText(c, 0), -1, c.code);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("FillClassCombos"), kClassPaneWhere);
    }
    hcClass[0]->setListIndex(hcClass[0]->ListCount() > 1 ? 1 : 0);
    // Called directly, because the first combo's click handler does nothing until the window is
    // visible.
    refillMediumCombo();
}

void FrmProd_admin::refillMediumCombo() {
    // The parent path is the first two characters of the item text, so an item starting "01" lists
    // the classes under "01". On the prompt the path is empty.
    const QString big = hcClass[0]->ListIndex() >= 1 ? hcClass[0]->Text().left(2) : QString();
    hcClass[1]->Clear();
    hcClass[1]->AddItem(QStringLiteral("[중분류]"));
    try {
        for (const ClassEntry& c : ProductClassTree(mainDb()).classes(1, big, classesByName()))
            hcClass[1]->AddItem(classComboText(c, 1), -1, c.code);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("FillClassCombos"), kClassPaneWhere);
    }
    hcClass[1]->setListIndex(hcClass[1]->ListCount() > 1 ? 1 : 0);
}

// The deeper choice wins: four characters from the medium combo, else two from the large one, else
// nothing. The grid is listed by this path and new classes are saved under it.
QString FrmProd_admin::classPathPrefix() const {
    if (hcClass[1]->ListIndex() >= 1) return hcClass[1]->Text().left(4);
    if (hcClass[0]->ListIndex() >= 1) return hcClass[0]->Text().left(2);
    return QString();
}

void FrmProd_admin::DispClassList() {
    SpreadGrid& g = *spCList;
    // Read before setMaxRows(0) empties the grid, so that the reload can go back to the same row
    // number.
    const int remembered = g.activeRow();
    g.setRedraw(false);
    g.setMaxRows(0);
    std::vector<ClassEntry> rows;
    try {
        rows = ProductClassTree(mainDb()).classes(2, classPathPrefix(), classesByName());
        m_classesRead = true;
    } catch (const DbError& e) {
        m_classesRead = false;
        showTrappedError(e, QStringLiteral("DispClassList"), kClassPaneWhere);
    }
    // The blank entry row exists only while a medium class is chosen: 3 classes read then give 4
    // grid rows, otherwise 3.
    const bool blank = hcClass[1]->ListIndex() >= 1;
    g.setMaxRows(int(rows.size()) + (blank ? 1 : 0));
    for (int i = 0; i < int(rows.size()); ++i) {
        const ClassEntry& c = rows[size_t(i)];
        // Characters 5 to 8 of the path, past the four of the medium class: "01020003" shows as
        // "0003".
        g.setText(CPath, i + 1, c.fullpath.mid(4, 4));
        g.setText(CName, i + 1, c.name);
        g.setText(CCode, i + 1, c.code);
        if (appState().options.businessType() == 15)
            g.setText(CListView, i + 1, c.listview ? QStringLiteral("1") : QString());
    }
    g.setRedraw(true);
    if (g.maxRows() > 0)
        g.setActiveCell(CName, remembered >= 1 && remembered <= g.maxRows() ? remembered : 1);
}

QString FrmProd_admin::GetClassCode(int row) const {
    if (spCList->maxRows() == 0) return QString();
    return spCList->getText(CCode, row == -2 ? spCList->activeRow() : row);
}

void FrmProd_admin::addClassBlankRow() { spCList->setMaxRows(spCList->maxRows() + 1); }

void FrmProd_admin::onClassEditMode(int col, int row, int mode, bool changed) {
    SpreadGrid& g = *spCList;
    if (mode == 1) {
        // Mode 1 is the start of typing; the text is kept for reallyEdit and for putting back when
        // the save fails.
        m_oldClassText = g.getText(col, row);
        return;
    }
    if (!changed || col != CName) return;
    QString code = g.getText(CCode, row);
    // an existing class has its code; the blank entry row has none
    if (!code.isEmpty() && !reallyEdit(g, m_oldClassText, col, row, true)) return;
    const bool insert = code.isEmpty();
    std::optional<int> listview;
    if (!insert && appState().options.businessType() == 15)
        listview = g.getText(CListView, row) == QLatin1String("1") ? 1 : 0;
    // For a new class code goes in empty, and what save leaves in it becomes the row's code.
    if (ProductClassTree(mainDb()).save(code, g.getText(CName, row), classPathPrefix(), listview)) {
        if (insert) {
            g.setText(CCode, row, code);
            g.setText(CPath, row, code);
            bool blankLeft = false;
            // The saved row must have its code by now, or it would itself count as the blank one
            // and no new entry row would be added.
            for (int r = 1; r <= g.maxRows(); ++r)
                if (g.getText(CCode, r).isEmpty()) blankLeft = true;
            if (!blankLeft) addClassBlankRow();
        }
    } else {
        g.setText(col, row, m_oldClassText);
    }
    g.setFocus();
}

void FrmProd_admin::deleteClass() {
    SpreadGrid& g = *spCList;
    const SpreadOperation before = g.operationMode();
    g.setOperationMode(SpreadOperation::SingleSelect);
    int row = g.activeRow();
    if (ProductClassTree(mainDb()).remove(GetClassCode(-2))) {
        deleteSpreadRow(g, row, true, true);
        bool blankLeft = false;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.getText(CCode, r).isEmpty()) blankLeft = true;
        if (!blankLeft && hcClass[1]->ListIndex() >= 1) addClassBlankRow();
        // The active row is asked for again, since the deleted row's class is gone and another row
        // may have taken its place.
        DispProdList(GetClassCode(-2));
    }
    g.setOperationMode(before);
    g.setFocus();
}
