#pragma once
// The right-click menu of every grid, and the question before an edited cell
// keeps its new value.
#include <QString>
#include <QStringList>

class QWidget;
class SpreadGrid;

// What the menu shows the user: the pop-up menu and the input box. The program
// uses Qt widgets; tests install their own.
class SpreadMenuUi {
public:
    virtual ~SpreadMenuUi() = default;
    // Items: "NNcaption" commands, "-" separators, "X" greys the next item.
    // Answers the chosen command number, 0 for none.
    virtual int popup(QWidget* owner, const QStringList& items);
    // An input box; false when cancelled.
    virtual bool input(QWidget* owner, const QString& title, const QString& prompt, QString& text);
    // Shows a dialog modally.
    virtual void showModal(class QDialog& dialog);
};
SpreadMenuUi& spreadMenuUi();
void setSpreadMenuUi(SpreadMenuUi* ui);  // nullptr = the Qt one

// The items ShowSpreadMenu offers, in order.
QStringList spreadMenuItems(bool reportCols, bool shortcuts, bool subtotals);
void showSpreadMenu(QWidget* form, SpreadGrid& g, bool reportCols, const QString& fileSuffix, bool shortcuts,
                    bool subtotals);
// Runs one command of the menu (1 to 7).
void runSpreadMenuCommand(int command, QWidget* form, SpreadGrid& g, const QString& fileSuffix);

// Asks whether the new value of (col, row) stays; No puts oldValue back.
bool reallyEdit(SpreadGrid& g, const QString& oldValue, int col, int row, bool defaultYes,
                const QString& message = QString());
