#pragma once
// A compact, declarative way to lay out a window: rows of labelled fields on a grid, and
// lines of controls.
//     FieldRows rows(this);
//     rows.row({{"*상품분류", {cmbField}}, {"*코    드", {code, chkAuto, help}}})
//         .row({{"*상 품 명", {name, spChars}, 2}});
//     auto* main = vbox({rows.layout(), hbox({note, stretch, chkHidden})});
// Controls are created by the window in Enter order; the layout only places them.
#include <QBoxLayout>
#include <QGridLayout>
#include <QString>
#include <QVector>
#include <initializer_list>

class QLabel;
class QWidget;

struct Stretch {};
inline constexpr Stretch stretch{};

// One thing on a line: a control, a nested layout, a stretch, or a fixed gap (pixels).
struct LayoutItem {
    LayoutItem(QWidget* w) : widget(w) {}
    LayoutItem(QLayout* l) : layout(l) {}
    LayoutItem(Stretch) : isStretch(true) {}
    static LayoutItem gap(int pixels) {
        LayoutItem i(static_cast<QWidget*>(nullptr));
        i.spacing = pixels;
        return i;
    }
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    bool isStretch = false;
    int spacing = 0;
};

// Controls left to right (top to bottom), 3 pixels apart unless told.
QHBoxLayout* hbox(std::initializer_list<LayoutItem> items, int spacing = 3);
QVBoxLayout* vbox(std::initializer_list<LayoutItem> items, int spacing = -1);
// Adds the items to a layout of the window (a box layout set on it, for instance).
void addItems(QBoxLayout* box, std::initializer_list<LayoutItem> items);

// A caption and the controls that follow it on one line of the grid.
struct Labelled {
    QString caption;
    QVector<LayoutItem> controls;
    int span = 1;                // how many caption-and-controls cells of the row it takes
    const char* name = nullptr;  // object name of the caption label (to hide or reword it)
};

class FieldRows {
public:
    // Captions are at least labelWidth pixels wide; captions that begin with "*" (required
    // fields) take the required colour.
    explicit FieldRows(QWidget* owner, int labelWidth = 72);

    FieldRows& row(std::initializer_list<Labelled> cells);
    // A control beside the rows: in grid column (cell * 2) of the rows from `row` on.
    FieldRows& beside(QWidget* control, int row, int cell, int rowSpan = 1);

    QGridLayout* layout() const { return m_grid; }
    int rowCount() const { return m_row; }
    // The caption label of a cell: by its name, or the last one made with that caption.
    QLabel* label(const QString& nameOrCaption) const;

private:
    QWidget* m_owner;
    QGridLayout* m_grid;
    int m_labelWidth;
    int m_row = 0;
    QVector<QLabel*> m_labels;
};

// The colour of the captions of required fields.
inline QString requiredCaptionStyle() { return QStringLiteral("color: rgb(3, 55, 150);"); }
