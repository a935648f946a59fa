#pragma once
// The multi-document main window: menu, toolbar, status bar, background, start-up actions.
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <functional>

class QMdiArea;
class QLabel;
class QToolButton;
class QToolBar;
class QMenu;
class BackgroundView;
class BarcodeScanner;
class CallerIdDevice;
struct MenuEntry;

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;
    QMdiArea* mdiArea() const { return m_mdi; }
    // Unloads an open window of that name and loads it afresh (nullptr when not available).
    QWidget* reopenWindow(const QString& name);
    // The open window of that name, or a new one loaded (nullptr when not available).
    QWidget* showWindow(const QString& name) { return loadWindow(name); }

    // Shows the window and runs the start-up actions: first-run office check, schedule
    // reminder, start screen, personal menu, weekly plan, start program, scanner port.
    void startUp();
    // Shows the window wholly on a screen: maximised at the first start, else where it was last.
    void showOnScreen();

    // Runs the command of a menu entry (by its control name, "(index)" for arrays) as one
    // command inside the boundary (controls/windows/CommandGuard.h): a failure is told, never thrown.
    void runCommand(const QString& entryKey);
    // A click on a toolbar button body, and a click on an item (1-based) of its list.
    void toolbarClick(const QString& buttonKey);
    void toolbarItemClick(const QString& buttonKey, int item);

    // Fills the user panels from the login globals.
    void DispLUserInfo();
    // Today's schedule reminder; answers the text shown ("" when none).
    QString CheckSched();
    // True when office 1 still has the placeholder name (the office window is then opened
    // for editing when it is available).
    bool checkFirstRunOffice();
    // The start screen of Config/시작화면 (default "2").
    void runStartScreen();

    // The caller-ID connection report (index of the device, its status text).
    void onCallerIdReport(int index, const QString& status);
    void setCallerIdDevice(int index, CallerIdDevice* device);
    bool m_bCIDOpened = false;
    // Calls of other windows; they have no effect in this system.
    bool InputFromSeeID(const QString&, const QString&, bool) { return false; }
    void OpenSeeID() {}
    void CloseSeeID() {}
    void AutoDialReady(const QString&, const QString&) {}

    // Widgets and state, by the names of the window's controls.
    QAction* menuAction(const QString& entryKey) const { return m_actions.value(entryKey); }
    QToolButton* toolButton(const QString& key) const { return m_toolButtons.value(key); }
    QAction* toolbarAction(const QString& key) const { return m_toolActions.value(key); }
    QLabel* statusPanel(const QString& key) const { return m_panels.value(key); }
    QLabel* userPanel() const { return m_userPanel; }
    QLabel* networkMark() const { return m_networkMark; }
    QToolBar* toolbar() const { return m_toolbar; }
    BackgroundView* background() const { return m_background; }
    BarcodeScanner* scanner() const { return m_scanner; }
    // The open instance of a window opened through the menu, nullptr when none.
    QWidget* loadedWindow(const QString& name) const;
    // The title for the current switches.
    static QString mainTitle();

    // Set by the update command just before it closes the window.
    bool exitWithoutBackupPrompt = false;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildMenu();
    void buildToolbar();
    void buildStatusBar();
    void applyVisibility();
    void updateClock();
    void setWeekday();
    void layoutUserPanel();
    void fillWindowMenu();
    void loadStep(const char* what, const std::function<void()>& step);

    QWidget* loadWindow(const QString& name);
    void unloadWindow(const QString& name);
    bool rightsGranted(const MenuEntry& e);
    void showModal(const QString& name);
    void runEntry(const QString& entryKey);
    // Forgets a window made for a command that failed before it was shown.
    void dropWindow(const QString& name, QWidget* w);
    void backupOrRestore(const MenuEntry& e);
    void update();
    void runCalculator();
    void openManual();

    QMdiArea* m_mdi;
    bool m_placeRemembered = false;  // the layout file held a place of the last run
    QToolBar* m_toolbar = nullptr;
    QLabel* m_userPanel = nullptr;
    QLabel* m_networkMark = nullptr;
    BackgroundView* m_background = nullptr;
    BarcodeScanner* m_scanner = nullptr;
    QMenu* m_windowMenu = nullptr;
    QList<QAction*> m_windowListActions;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QToolButton*> m_toolButtons;
    QHash<QString, QAction*> m_toolActions;
    QHash<QString, QLabel*> m_panels;
    QHash<QString, QPointer<QWidget>> m_windows;
    QHash<int, CallerIdDevice*> m_callerIds;
};
