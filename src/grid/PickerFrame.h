#pragma once
// The parts every picker window shares, attached to the window:
//  - the search box (optional): Enter searches again and tells when nothing was found, the
//    other moving keys act as Tab, and its text is selected when it gets the focus;
//  - the grid: Enter or a double-click on a row chooses it; with wrapRows, Up on the first row
//    and Down on the last go round once the grid has at least that many rows;
//  - optionally the focus back to the grid whenever the window becomes active with rows.
#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;
class SpreadGrid;

class PickerFrame : public QObject {
public:
    struct Setup {
        QWidget* window = nullptr;
        SpreadGrid* grid = nullptr;
        QLineEdit* search = nullptr;
        std::function<void()> refresh;  // the search again
        std::function<void()> choose;   // the active row chosen
        int wrapRows = 0;               // 0: Up and Down never go round
        bool focusGridOnActivate = true;
    };
    explicit PickerFrame(const Setup& setup);

    // After a search for the caller: one row is answered at once (answerOfRow(1) into result),
    // several keep the grid out of the tab order; answers the row count.
    int takeSingleMatch(QString& result, const std::function<QString(int row)>& answerOfRow) const;
    // The active row, or 0 after telling the user missing when there is none.
    int chosenRow(const QString& missing) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void searchEntered();
    Setup m_setup;
};
