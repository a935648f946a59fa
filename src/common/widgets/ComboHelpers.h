#pragma once
// Helpers every window uses on combo boxes and option-button groups, and form-level look-ups.
#include <QList>
#include <QString>

class QAbstractButton;
class QComboBox;
class QWidget;

// Enter and Right move the focus on as Tab, Left back as Shift+Tab; true when the key was used.
bool cmbEnterAsTab(QWidget* combo, int key);
// Opens (hide false) or closes the list of the focused combo box of the active window.
void cmbShowList(bool hide);
// Index of the first item whose text begins with text, or -1; with select the selection is
// cleared first and then set to the hit.
int findComboPrefix(QComboBox* combo, const QString& text, bool select);
// Index of the first item with that item data (Qt::UserRole), or -1; with select a hit is selected.
int findComboItemData(QComboBox* combo, int itemData, bool select);
// The item data of the selected item, or def when nothing is selected.
int getComboItemData(const QComboBox* combo, int def);
// The drop-down list gets that width and height (twips).
void cmbSetSize(QComboBox* combo, int listWidthTwips, int listHeightTwips);
// Index of the first checked button of the group, 0 when none is checked.
int getSelOptionIdx(const QList<QAbstractButton*>& group);
// A top-level or MDI window of that object name is open (compared without case).
bool isFormLoaded(const QString& name);
// Every open top-level and MDI window, MDI windows by their inner widget.
QList<QWidget*> loadedForms();
// The look of the main window's user-name panel.
void setUserPanelStyle(QWidget* panel);
