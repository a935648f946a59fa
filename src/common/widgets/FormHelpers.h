#pragma once
// Operations the windows share: focus movement, required fields, placing and sizing windows,
// pop-up menus, the open-file and colour dialogs, opening documents, the mouse-wheel hook.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QMenu;
class QWidget;

// Moves the focus from `from` to the next (or previous) control of its window that takes Tab focus.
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

// Moves form beside control: hAlign 0 left edges, 1 right edges, 2 centred; vAlign 3 below,
// 4 above, 5 centred, 6 top edges; dx, dy in twips. Without a control the form is centred on the screen.
// The form is then moved up or left just as far as it takes to be wholly on the screen.
void placeFormNearControl(QWidget* form, QWidget* control, int hAlign, int vAlign, int dx = 0, int dy = 0);
// Moves a normal form up or left just as far as it takes to be wholly inside its MDI area or
// on its screen (down or right only when it starts above or left of it).
void keepOnScreen(QWidget* form);
// Makes the MDI frame of a shown form the active one again, the focus in the form: after a run
// that other windows of the area follow, the form the user worked in stays in front of them.
void keepFormActive(QWidget* form);
// The same, first made smaller where the normal form is larger than its MDI area or screen.
void keepWhollyInside(QWidget* form);
// Brings a normal window of its own back onto a screen: onto the one under its centre (the
// primary one when none is), smaller where it is larger than that screen's free area.
void fitOnScreen(QWidget* window);
// False for a minimised or empty form; enlarges a normal form below the minimum (twips;
// negative = 4635 wide, 5000 high). The caller lays out its controls only when true.
bool canResizeForm(QWidget* form, int minWidthTwips = -1, int minHeightTwips = -1);
// Gives a normal (not maximised) form the height its shown controls need, keeping its width;
// an MDI child's frame grows or shrinks with it.
void fitFormHeight(QWidget* form);
// Shows the form, restores it from minimised and gives it the focus.
void formFocus(QWidget* form);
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

// Opens an http/https page or a local document (never a program) with the desktop's handler;
// a file of a kind neither known as a document nor as a program is opened only after the
// question unknownKindQuestion. False when refused or when nothing could open it.
bool shellOpen(QWidget* owner, const QString& pathOrUrl);
// How a local file is treated when asked to open it: documents and pictures open, Windows'
// program kinds (trailing dots and blanks of the name ignored, as Windows does) are refused,
// anything else asks first.
enum class OpenKind { Document, Program, Unknown };
OpenKind openKind(const QString& path);
// True when a local file is a program or script that shellOpen refuses.
bool isProgramFile(const QString& path);
// The question before opening a file of an unknown kind (No is the default).
QString unknownKindQuestion(const QString& path);
// Hangul or alphanumeric input mode of a window (a no-op where the input method is not ours).
void setImeHangul(bool hangul, QWidget* window);

// Routes the mouse wheel of window to target (fwKeys, zDelta, x, y); one window at a time.
using MouseWheelTarget = std::function<void(int fwKeys, int zDelta, int x, int y)>;
void hookMouseWheel(QWidget* window, MouseWheelTarget target);
void unhookMouseWheel();
