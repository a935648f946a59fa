#pragma once
// The toolbar buttons of the main window as data, and what a click on one runs.
#include <QString>
#include <vector>

struct ToolbarItem {
    QString key;
    QString text;
    QString entry;  // menu entry whose command the item runs
};

struct ToolbarButton {
    QString key;      // empty for a separator
    QString caption;
    QString entry;    // menu entry a plain button runs ("" with a list, "exit" closes)
    std::vector<ToolbarItem> items;  // the drop-down list of a group button, numbered from 1
};

// The 19 positions of the toolbar, separators included.
const std::vector<ToolbarButton>& toolbarButtons();
const ToolbarButton* findToolbarButton(const QString& key);

// The remembered item of a group button (Config_Form/"툴바_" + key; "1" when missing).
QString rememberedToolbarItem(const QString& buttonKey);
void rememberToolbarItem(const QString& buttonKey, int item);
// Caption of a group button at load: the text of the remembered item, or the design caption
// when the number is above the item count.
QString toolbarGroupCaption(const ToolbarButton& b);
// Menu entry a click on the button runs: the remembered item of a group button when it is a
// whole number of its list, else ""; "exit" for the exit button.
QString toolbarClickEntry(const QString& buttonKey);
