#include "common/widgets/FormHelpers.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QUrl>

#include "common/AppState.h"
#include "common/Colors.h"
#include "common/Twips.h"
#include "common/messages.h"
#include "common/widgets/ComboHelpers.h"

namespace {
bool takesTabFocus(const QWidget* w, const QWidget* window) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window) &&
           w->window() == window;
}

// The widget that carries the window frame: the MDI sub-window of an MDI child, else the form.
QWidget* frameOf(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) return sub;
    return form;
}

// The frame a window manager draws around a window of the program: that of any framed window
// shown (none known without one, or where windows have no frame).
QMargins knownFrameMargins() {
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (!t->isVisible()) continue;
        const QRect f = t->frameGeometry(), g = t->geometry();
        if (f != g)
            return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                            f.bottom() - g.bottom());
    }
    return {};
}

// The rectangle the window takes on the screen with its frame. A new window is not framed yet:
// it is placed by its frame's corner and takes the frame of the program's framed windows.
QRect outerGeometry(QWidget* frame) {
    const QRect f = frame->frameGeometry();
    if (!frame->isWindow() || f != frame->geometry()) return f;
    const Qt::WindowType type = frame->windowType();
    if ((frame->windowFlags() & Qt::FramelessWindowHint) || type == Qt::Popup || type == Qt::ToolTip ||
        type == Qt::SplashScreen)
        return f;
    const QMargins m = knownFrameMargins();
    return QRect(frame->pos(), frame->size().grownBy(m));
}

QRect screenRect(QWidget* w) {
    QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

void focusNextControl(QWidget* from, bool forward) {
    if (!from) return;
    QWidget* window = from->window();
    QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain();
    while (w && w != from && !takesTabFocus(w, window))
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    if (w && w != from) w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool keyMovesFocus(QWidget* from, int key, int forwardKey, int backKey) {
    const bool forward = key == Qt::Key_Return || key == Qt::Key_Enter || key == forwardKey;
    if (!forward && key != backKey) return false;
    focusNextControl(from, forward);
    return true;
}

bool enterAsTab(QWidget* from, int key) { return keyMovesFocus(from, key, Qt::Key_Down, Qt::Key_Up); }

bool EnterAsTabFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        const Qt::KeyboardModifiers mods = ke->modifiers() & ~Qt::KeypadModifier;
        if (w && mods == Qt::NoModifier && enterAsTab(w, ke->key())) return true;
    }
    return QObject::eventFilter(watched, event);
}

void installEnterAsTab(QWidget* window) {
    if (!window) return;
    auto* filter = window->findChild<EnterAsTabFilter*>(QString(), Qt::FindDirectChildrenOnly);
    if (!filter) filter = new EnterAsTabFilter(window);
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        // The editor inside a spin box or an editable combo gets the keys of its owner.
        if (qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<QComboBox*>(e->parentWidget()))
            continue;
        e->installEventFilter(filter);
    }
    for (QAbstractSpinBox* s : window->findChildren<QAbstractSpinBox*>()) s->installEventFilter(filter);
}

void selectAllText() {
    QWidget* w = QApplication::focusWidget();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        s->selectAll();
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->selectAll();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->selectAll();
}

QString controlText(const QWidget* control) {
    if (!control) return {};
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(control)) return s->text();
    if (auto* t = qobject_cast<const QTextEdit*>(control)) return t->toPlainText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(control)) return p->toPlainText();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    return control->property("text").toString();
}

bool checkRequired(QWidget* control, const QString& label, bool zeroIsEmpty) {
    const QString text = controlText(control);
    const bool empty = text.isEmpty() || (zeroIsEmpty && text == QLatin1String("0"));
    if (!empty) return false;
    msgInfo(label.isEmpty() ? QStringLiteral("필수 입력사항을 입력하지 않았습니다.")
                            : QStringLiteral("[") + label + QStringLiteral("]은(는) 필수 입력 사항입니다."),
            QStringLiteral("필수입력"));
    if (control && control->isEnabled() && control->isVisible()) control->setFocus(Qt::OtherFocusReason);
    return true;
}

void placeFormNearControl(QWidget* form, QWidget* control, int hAlign, int vAlign, int dx, int dy) {
    if (!form) return;
    QWidget* frame = frameOf(form);
    const QRect outer = outerGeometry(frame);
    const int fw = outer.width();
    const int fh = outer.height();
    int x = 0, y = 0;
    if (!control) {
        const QRect s = screenRect(frame);
        x = s.left() + (s.width() - fw) / 2;
        y = s.top() + (s.height() - fh) / 2;
    } else {
        QPoint c = control->mapToGlobal(QPoint(0, 0));
        // An MDI child is placed in the coordinates of its area.
        if (!frame->isWindow() && frame->parentWidget()) c = frame->parentWidget()->mapFromGlobal(c);
        const int cw = control->width(), ch = control->height();
        switch (hAlign) {
            case 0:
                x = c.x();
                break;
            case 1:
                x = c.x() - fw + cw;
                break;
            case 2:
                x = c.x() - (fw - cw) / 2;
                break;
            default:
                x = 0;
        }
        switch (vAlign) {
            case 3:
                y = c.y() + ch;
                break;
            case 4:
                y = c.y() - fh;
                break;
            case 5:
                y = c.y() - (fh - ch) / 2;
                break;
            case 6:
                y = c.y();
                break;
            default:
                y = 0;
        }
    }
    frame->move(x + twipsToPixelsX(dx), y + twipsToPixelsY(dy));
    keepOnScreen(form);
}

void keepOnScreen(QWidget* form) {
    if (!form) return;
    QWidget* frame = frameOf(form);
    if (frame->isMaximized() || frame->isMinimized()) return;
    // an MDI child stays inside its area, a window of its own on its screen
    QRect room;
    if (QWidget* area = frame->parentWidget(); area && !frame->isWindow()) {
        room = area->rect();
    } else {
        QScreen* s = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
        room = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    }
    const QRect f = outerGeometry(frame);
    // up or left just as far as needed, never past the top or left edge
    const int x = std::max(room.left(), std::min(f.left(), room.right() + 1 - f.width()));
    const int y = std::max(room.top(), std::min(f.top(), room.bottom() + 1 - f.height()));
    if (x != f.left() || y != f.top()) frame->move(frame->pos() + QPoint(x - f.left(), y - f.top()));
}

void keepFormActive(QWidget* form) {
    auto* sub = form && form->isVisible() ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
    if (!sub || !sub->mdiArea()) return;  // a window of its own keeps its place
    const QPointer<QWidget> focus = form->focusWidget();
    // never activates a window: another window the user went to stays active
    auto activate = [form = QPointer<QWidget>(form), frame = QPointer<QMdiSubWindow>(sub), focus] {
        if (!form || !frame || !form->isVisible() || !frame->mdiArea()) return;
        if (frame->mdiArea()->activeSubWindow() != frame) frame->mdiArea()->setActiveSubWindow(frame);
        QWidget* f = focus && focus->isVisible() && form->isAncestorOf(focus) ? focus.data() : form.data();
        if (QApplication::focusWidget() != f) f->setFocus(Qt::OtherFocusReason);
    };
    activate();
    // again once the events of the run are handled: the main window reactivated by them hands
    // its focus back to the form, not to a window that took it meanwhile
    QMetaObject::invokeMethod(sub, activate, Qt::QueuedConnection);
}

void keepWhollyInside(QWidget* form) {
    if (!form) return;
    QWidget* frame = frameOf(form);
    if (frame->isMaximized() || frame->isMinimized()) return;
    QWidget* area = frame->isWindow() ? nullptr : frame->parentWidget();
    if (!area) {
        fitOnScreen(frame);
        return;
    }
    const QSize room = area->size();
    const QSize fitted = frame->size().boundedTo(room);
    if (fitted != frame->size()) frame->resize(fitted);
    keepOnScreen(form);
}

void fitOnScreen(QWidget* window) {
    if (!window || !window->isWindow() || window->isMaximized() || window->isMinimized()) return;
    const QRect outer = outerGeometry(window);
    QScreen* s = QGuiApplication::screenAt(outer.center());
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect room = s->availableGeometry();
    const QSize frame = outer.size() - window->size();
    const QSize inner(std::min(window->width(), room.width() - frame.width()),
                      std::min(window->height(), room.height() - frame.height()));
    if (inner != window->size()) window->resize(inner);
    const int x =
        std::max(room.left(), std::min(outer.left(), room.right() + 1 - inner.width() - frame.width()));
    const int y =
        std::max(room.top(), std::min(outer.top(), room.bottom() + 1 - inner.height() - frame.height()));
    if (x != outer.left() || y != outer.top())
        window->move(window->pos() + QPoint(x - outer.left(), y - outer.top()));
}

bool canResizeForm(QWidget* form, int minWidthTwips, int minHeightTwips) {
    if (!form) return false;
    QWidget* frame = frameOf(form);
    const bool ok = !frame->isMinimized() && form->width() > 0 && form->height() > 0;
    if (frame->isMaximized() || !ok) return ok;
    const int minW = twipsToPixelsX(minWidthTwips < 0 ? 4635 : minWidthTwips);
    const int minH = twipsToPixelsY(minHeightTwips < 0 ? 5000 : minHeightTwips);
    const int w = std::max(frame->width(), minW);
    const int h = std::max(frame->height(), minH);
    if (w != frame->width() || h != frame->height()) frame->resize(w, h);
    return ok;
}

void fitFormHeight(QWidget* form) {
    if (!form) return;
    QWidget* frame = frameOf(form);
    if (frame->isMaximized() || frame->isMinimized()) return;
    if (QLayout* l = form->layout()) l->activate();
    const int wanted =
        form->hasHeightForWidth() ? form->heightForWidth(form->width()) : form->sizeHint().height();
    const int delta = std::max(wanted, form->minimumSizeHint().height()) - form->height();
    if (delta != 0) frame->resize(frame->width(), frame->height() + delta);
}

void formFocus(QWidget* form) {
    if (!form) return;
    QWidget* frame = frameOf(form);
    frame->show();
    form->show();
    if (frame->isMinimized()) frame->showNormal();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    } else {
        frame->raise();
        frame->activateWindow();
    }
    form->setFocus(Qt::OtherFocusReason);
}

void closeFormsExcept(const QString& name) {
    const QString keep = name.toUpper();
    QList<QPointer<QWidget>> doomed;
    for (QWidget* w : loadedForms())
        if (!w->objectName().isEmpty() && w->objectName().toUpper() != keep) doomed << QPointer<QWidget>(w);
    for (const QPointer<QWidget>& w : doomed) {
        if (!w) continue;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            sub->close();
        else
            w->close();
    }
}

void buildPopupMenu(QMenu* menu, const QStringList& items) {
    bool disableNext = false;
    for (const QString& item : items) {
        if (item == QLatin1String("-")) {
            menu->addSeparator();
        } else if (item == QLatin1String("X")) {
            disableNext = true;
        } else {
            QAction* a = menu->addAction(item.mid(2));
            a->setData(item.left(2).toInt());
            if (disableNext) a->setEnabled(false);
            disableNext = false;
        }
    }
}

int showPopupMenu(QWidget* owner, const QStringList& items) {
    QMenu menu(owner);
    buildPopupMenu(&menu, items);
    QAction* chosen = menu.exec(QCursor::pos());
    return chosen ? chosen->data().toInt() : 0;
}

QString qtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString name = parts.at(i);
        const qsizetype paren = name.indexOf(QLatin1Char('('));
        if (paren >= 0) name = name.left(paren).trimmed();
        out << name + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    if (out.isEmpty() && !filter.isEmpty()) out << filter;
    return out.join(QStringLiteral(";;"));
}

QString showOpenDialog(QWidget* parent, const QString& title, const QString& fileName,
                       const QString& filter) {
    QString& last = appState().lastOpenFolder;
    if (last.isEmpty() || !QFileInfo(last).isDir()) last = appState().programFolder;
    QFileDialog dlg(
        parent, title, last,
        qtFileFilter(filter.isEmpty() ? QStringLiteral("Pictures (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif")
                                      : filter));
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    if (!fileName.isEmpty()) dlg.selectFile(QFileInfo(fileName).fileName());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    QString path = QDir::toNativeSeparators(dlg.selectedFiles().constFirst());
    last = QFileInfo(dlg.selectedFiles().constFirst()).absolutePath();
    return path;
}

int showColorDialog(QWidget* parent, const QString& title, int colour) {
    QColorDialog dlg(colorFromBgr(colour), parent);
    dlg.setWindowTitle(title);
    if (dlg.exec() != QDialog::Accepted) return -1;
    return bgrFromColor(dlg.selectedColor());
}

namespace {
// The ending Windows goes by: trailing dots and blanks of the name do not count ("a.exe. " opens as a.exe).
QString windowsSuffix(QString name) {
    while (!name.isEmpty() && (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))))
        name.chop(1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}
}  // namespace

OpenKind openKind(const QString& path) {
    // Kinds Windows runs or installs (programs, scripts, shortcuts, consoles, disk images).
    static const QStringList programs = {
        QStringLiteral("exe"),         QStringLiteral("com"),       QStringLiteral("bat"),
        QStringLiteral("cmd"),         QStringLiteral("msi"),       QStringLiteral("msp"),
        QStringLiteral("mst"),         QStringLiteral("scr"),       QStringLiteral("pif"),
        QStringLiteral("cpl"),         QStringLiteral("lnk"),       QStringLiteral("vb"),
        QStringLiteral("vbs"),         QStringLiteral("vbe"),       QStringLiteral("js"),
        QStringLiteral("jse"),         QStringLiteral("ws"),        QStringLiteral("wsf"),
        QStringLiteral("wsh"),         QStringLiteral("wsc"),       QStringLiteral("sct"),
        QStringLiteral("ps1"),         QStringLiteral("psm1"),      QStringLiteral("psd1"),
        QStringLiteral("ps1xml"),      QStringLiteral("psc1"),      QStringLiteral("hta"),
        QStringLiteral("jar"),         QStringLiteral("msc"),       QStringLiteral("chm"),
        QStringLiteral("url"),         QStringLiteral("scf"),       QStringLiteral("inf"),
        QStringLiteral("py"),          QStringLiteral("pyw"),       QStringLiteral("xll"),
        QStringLiteral("application"), QStringLiteral("appref-ms"), QStringLiteral("settingcontent-ms"),
        QStringLiteral("iso"),         QStringLiteral("img"),       QStringLiteral("vhd"),
        QStringLiteral("vhdx"),        QStringLiteral("gadget"),    QStringLiteral("shb"),
        QStringLiteral("shs"),         QStringLiteral("reg"),       QStringLiteral("dll"),
        QStringLiteral("ocx"),         QStringLiteral("sys"),       QStringLiteral("sh"),
        QStringLiteral("run"),         QStringLiteral("appimage"),  QStringLiteral("desktop"),
        QStringLiteral("app"),         QStringLiteral("command")};
    // Documents and pictures the desktop opens in a viewer or an office program.
    static const QStringList documents = {
        QStringLiteral("pdf"),  QStringLiteral("txt"), QStringLiteral("rtf"),  QStringLiteral("htm"),
        QStringLiteral("html"), QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("xls"),
        QStringLiteral("xlsx"), QStringLiteral("ppt"), QStringLiteral("pptx"), QStringLiteral("hwp"),
        QStringLiteral("hwpx"), QStringLiteral("odt"), QStringLiteral("ods"),  QStringLiteral("odp"),
        QStringLiteral("csv"),  QStringLiteral("bmp"), QStringLiteral("jpg"),  QStringLiteral("jpeg"),
        QStringLiteral("gif"),  QStringLiteral("png"), QStringLiteral("tif"),  QStringLiteral("tiff"),
        QStringLiteral("webp")};
    const QString name = QFileInfo(path).fileName();
    const QString suffix = windowsSuffix(name);
    if (programs.contains(suffix)) return OpenKind::Program;
    // A stream of the file ("a.exe::$DATA", "a.cmd:s") runs or opens as the file before the colon.
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    if (colon >= 0 && programs.contains(windowsSuffix(name.left(colon)))) return OpenKind::Program;
        // On Unix an executable file without a document ending is a program too.
#ifndef Q_OS_WIN
    const QFileInfo info(path);
    if (info.isFile() && info.isExecutable() && !documents.contains(suffix)) return OpenKind::Program;
#endif
    return colon < 0 && documents.contains(suffix) ? OpenKind::Document : OpenKind::Unknown;
}

bool isProgramFile(const QString& path) { return openKind(path) == OpenKind::Program; }

QString unknownKindQuestion(const QString& path) {
    return QStringLiteral("문서나 그림으로 알려진 종류의 파일이 아닙니다. 그래도 여시겠습니까?\r\n\r\n") +
           QDir::toNativeSeparators(path);
}

bool shellOpen(QWidget* owner, const QString& pathOrUrl) {
    Q_UNUSED(owner);
    const QString t = pathOrUrl.trimmed();
    if (t.isEmpty()) return false;
    const QUrl url(t);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        return url.isValid() && !url.host().isEmpty() && QDesktopServices::openUrl(url);
    }
    // A single letter before ':' is a Windows drive, not a scheme.
    if (!scheme.isEmpty() && scheme.size() > 1 && scheme != QLatin1String("file")) return false;
    const QString local = scheme == QLatin1String("file") ? url.toLocalFile() : t;
    const QFileInfo info(local);
    if (!info.exists()) return false;
    const OpenKind kind = openKind(info.absoluteFilePath());
    if (kind == OpenKind::Program) return false;
    if (kind == OpenKind::Unknown &&
        msgAsk(unknownKindQuestion(info.absoluteFilePath()), QString(), false) != MsgYes)
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

void setImeHangul(bool hangul, QWidget* window) {
    // The input method keeps its own mode on this platform layer.
    Q_UNUSED(hangul);
    Q_UNUSED(window);
}

namespace {
class WheelHook : public QObject {
public:
    QPointer<QWidget> window;
    MouseWheelTarget target;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window && event->type() == QEvent::Wheel && target) {
            auto* we = static_cast<QWheelEvent*>(event);
            int keys = 0;
            if (we->modifiers() & Qt::ShiftModifier) keys |= 0x4;
            if (we->modifiers() & Qt::ControlModifier) keys |= 0x8;
            if (we->buttons() & Qt::LeftButton) keys |= 0x1;
            if (we->buttons() & Qt::RightButton) keys |= 0x2;
            if (we->buttons() & Qt::MiddleButton) keys |= 0x10;
            const QPoint g = we->globalPosition().toPoint();
            target(keys, we->angleDelta().y(), g.x(), g.y());
        }
        return false;  // the window still gets the wheel
    }
};

WheelHook& wheelHook() {
    static WheelHook hook;
    return hook;
}
}  // namespace

void hookMouseWheel(QWidget* window, MouseWheelTarget target) {
    unhookMouseWheel();
    if (!window) return;
    WheelHook& h = wheelHook();
    h.window = window;
    h.target = std::move(target);
    window->installEventFilter(&h);
}

void unhookMouseWheel() {
    WheelHook& h = wheelHook();
    if (h.window) h.window->removeEventFilter(&h);
    h.window = nullptr;
    h.target = nullptr;
}

void disconnectChildren(QObject* window) {
    for (QObject* child : window->findChildren<QObject*>())
        QObject::disconnect(child, nullptr, window, nullptr);
}
