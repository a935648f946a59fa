/*
 * Connects a SpreadGrid with the layout file of its window. Loading goes from the file path to a
 * GridLayout and then to the grid, and saving writes one value at a time. Both build the section
 * name through spreadGridKey, so a grid must be loaded with the index it was saved with.
 */
#include "grid/SpreadLayout.h"

#include <QFileInfo>
#include <QWidget>

#include "common/widgets/LayoutFile.h"
#include "grid/SpreadGrid.h"

QString spreadGridKey(const SpreadGrid& g, int index) { return gridKey(g.objectName(), index); }

void loadSpreadIni(SpreadGrid& g, const QString& path, int index) {
    const GridLayout l = readGridLayout(path, spreadGridKey(g, index), g.maxCols());
    for (auto it = l.columnWidths.cbegin(); it != l.columnWidths.cend(); ++it)
        g.setColWidth(it.key(), it.value());
    if (l.fontSize > 0) g.setGridFontSize(l.fontSize);
    if (l.rowHeight > 0) {
        g.setRowHeight(-1, l.rowHeight);
        // The header row is kept 2 higher than the data rows, as the row height command of the
        // grid menu does too.
        g.setRowHeight(0, l.rowHeight + 2);
    }
}

namespace {
void loadGrids(QWidget* form, const QString& path) {
    for (SpreadGrid* g : form->findChildren<SpreadGrid*>()) loadSpreadIni(*g, path, -1);
}
}  // namespace

void loadFormSpreadsIni(QWidget* form, const QString& fileSuffix) {
    const QString path = layoutFilePath(form->objectName(), fileSuffix);
    if (QFileInfo::exists(path)) loadGrids(form, path);
}

void installSpreadLayoutLoader() { setLayoutGridLoader(&loadGrids); }

void saveSpreadColWidth(QWidget* form, SpreadGrid& g, int col, const QString& fileSuffix, int index) {
    // Widths set while a window is still being built are not the user's choice and stay out of the
    // file.
    if (!g.isVisible()) return;
    saveSpreadColWidth(form->objectName(), spreadGridKey(g, index), col, g.colWidth(col), fileSuffix);
}

void saveSpreadIniGn(QWidget* form, SpreadGrid& g, const QString& keyName, const QString& value,
                     const QString& fileSuffix) {
    saveSpreadIni_Gn(form->objectName(), spreadGridKey(g), keyName, value, fileSuffix);
}

void hideReportColumns(QWidget* form, SpreadGrid& g, bool hidden, const QString& fileSuffix) {
    for (int c : reportHiddenColumns(form->objectName(), g.objectName(), g.maxCols(), fileSuffix)) {
        // Column 0 stands for the row headers, which have their own switch.
        if (c == 0)
            g.setRowHeadersShow(!hidden);
        else
            g.setColHidden(c, hidden);
    }
}
