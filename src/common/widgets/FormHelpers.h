#pragma once
// Operations the windows share: focus movement, required fields, closing windows, pop-up menus,
// the open-file and colour dialogs, the mouse-wheel hook. Placing and sizing windows are in
// WindowPlace.h, opening documents in ShellOpen.h.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/widgets/InputMode.h"  // setImeHangul

class QMenu;
class QWidget;

// Gives w the focus as a move by the keys does: the style marks it as one reached with Tab.
void setKeyFocus(QWidget* w, Qt::FocusReason reason = Qt::OtherFocusReason);
// Moves the focus from `from` to the next (or previous) control of its window that takes Tab focus;
// the control is marked as one reached with Tab.
void focusNextControl(QWidget* from, bool forward);
// Enter and forwardKey move to the next control, backKey to the previous; true when the key was used.
bool keyMovesFocus(QWidget* from, int key, int forwardKey, int backKey);
// Enter and Down move to the next control, Up to the previous; true when the key was used.
bool enterAsTab(QWidget* from, int key);

// Event filter giving text fields Enter/Down = next control, Up = previous.
class EnterAsTabFilter : public QObject {
    Q_OBJECT
public:
    explicit EnterAsTabFilter(QObject* parent = nullptr) : QObject(parent) {}
    bool eventFilter(QObject* watched, QEvent* event) override;
};
// Installs the filter on every line edit and spin box (dates included) inside window.
void installEnterAsTab(QWidget* window);

// Cuts every connection from the window's children to the window, so that children going away
// in its destructor never call back into a half-destroyed window.
void disconnectChildren(QObject* window);

// Selects the whole text of the focused field.
void selectAllText();
// True (after telling the user, title "필수입력", and focusing the control) when the control is
// empty, or holds "0" with zeroIsEmpty; false when it is filled.
bool checkRequired(QWidget* control, const QString& label, bool zeroIsEmpty = false);
// The text a control shows (line edits, combo boxes, spin boxes, text edits, labels).
QString controlText(const QWidget* control);

// Closes every open window whose name differs from name (compared without case).
void closeFormsExcept(const QString& name);

// Fills menu from the item encoding: "-" separator, "X" disables the next item, else two digits
// of command number and the caption ("01그리드 【줄높이】변경"). The action data holds the number.
void buildPopupMenu(QMenu* menu, const QStringList& items);
// Shows the menu at the mouse cursor; the chosen command number, 0 when closed without a choice.
int showPopupMenu(QWidget* owner, const QStringList& items);

// The open-file dialog starting in the folder last used (the program folder at first);
// the chosen path, "" when cancelled. filter uses "Name (*.a;*.b)|*.a;*.b" pairs; empty = pictures.
QString showOpenDialog(QWidget* parent, const QString& title, const QString& fileName = QString(),
                       const QString& filter = QString());
// Qt form of a "Name (*.a;*.b)|*.a;*.b" filter list.
QString qtFileFilter(const QString& filter);
// The colour dialog; the chosen colour (red + 256 green + 65536 blue), -1 when cancelled.
int showColorDialog(QWidget* parent, const QString& title, int colour);

// Routes the mouse wheel of window to target (fwKeys, zDelta, x, y); one window at a time.
using MouseWheelTarget = std::function<void(int fwKeys, int zDelta, int x, int y)>;
void hookMouseWheel(QWidget* window, MouseWheelTarget target);
void unhookMouseWheel();
