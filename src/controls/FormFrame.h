#pragma once
// The window base: the life cycle every business window shares.
//  - its name (object name, rights key and layout-file name) and caption;
//  - the layout file: restored when the window asks (once its grids exist), written back at
//    close when the window was moved or resized;
//  - the first show: the window's own first-show step, then the access check (after the window
//    is on screen); a refused check closes the window;
//  - window keys seen before the controls;
//  - named controls, so that tests find them by name;
//  - at destruction the children's connections to the window are cut first.
// A window derives from FormWindow (an MDI child or top-level window) or FormDialog.
#include <QDialog>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;

struct FormSpec {
    QString name;   // the window name: object name, layout-file name, rights key by default
    QString title;  // the caption; empty keeps the window's own
    // The access check of the first show; empty rightsKey: none.
    QString rightsKey;
    QString rightsCaption;
};

class FormFrame : public QObject {
    Q_OBJECT
public:
    FormFrame(QWidget* window, const FormSpec& spec);

    QWidget* window() const { return m_window; }
    const FormSpec& spec() const { return m_spec; }

    // Restores place, size and grids from the layout file (FormIni/<name><suffix>.ini); the
    // window then writes it back at close when its place or size changed.
    void loadLayout(bool positionOnly = false, const QString& suffix = QString());
    // Runs once, during the first show, before the access check.
    void onFirstShow(std::function<void()> step) { m_firstShow = std::move(step); }
    // Runs once after the access check passed (or at once after the first show without one).
    void onAccessGranted(std::function<void()> step) { m_granted = std::move(step); }
    bool shownOnce() const { return m_shown; }

    // A key the window sees before its controls.
    void addKey(const QKeySequence& key, std::function<void()> action);
    // Gives the control its name and returns it.
    template <typename W>
    W* named(W* control, const QString& name) {
        control->setObjectName(name);
        return control;
    }
    // The named control of the window, nullptr when none.
    template <typename W = QWidget>
    W* control(const QString& name) const {
        return m_window->findChild<W*>(name);
    }

    // Cuts the connections of the window's children to the window (the bases call it).
    void disconnectChildren();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void firstShown();
    void checkAccess();

    QWidget* m_window;
    FormSpec m_spec;
    bool m_shown = false;
    bool m_layoutLoaded = false;
    bool m_positionOnly = false;
    QString m_layoutSuffix;
    QRect m_openedGeometry;
    std::function<void()> m_firstShow;
    std::function<void()> m_granted;
};

class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(const FormSpec& spec, QWidget* parent = nullptr);
    ~FormWindow() override;
    FormFrame& frame() { return *m_frame; }

private:
    FormFrame* m_frame;
};

class FormDialog : public QDialog {
    Q_OBJECT
public:
    explicit FormDialog(const FormSpec& spec, QWidget* parent = nullptr);
    ~FormDialog() override;
    FormFrame& frame() { return *m_frame; }

private:
    FormFrame* m_frame;
};

// A command button of a window's strips: named, never the default button, focused only by a click.
QPushButton* commandButton(const QString& caption, const QString& name, QWidget* parent);
// An add or edit dialog of a list or picker: placed below strip (centred), shown modally over
// owner, deleted afterwards; then the focus goes to focusAfter.
void runDialogBeside(std::unique_ptr<QWidget> dialog, QWidget* strip, QWidget* owner, QWidget* focusAfter);
