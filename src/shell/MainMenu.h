#pragma once
// The main menu as data: entries in menu order with captions, shortcuts, rights keys and
// what each one runs.
#include <QString>
#include <QVariantList>
#include <vector>

enum class MenuCmd {
    Nothing,
    Separator,
    Menu,           // a menu of the menu bar or a submenu
    Open,           // rights hook, then bring up the one instance of the window
    Reload,         // rights hook, close an open instance, make it anew, initialise with args
    Modal,          // rights hook, show modally over the main window
    Show,           // bring up the window without the rights hook
    Exit,           // close the main window
    Payment,        // new payment slip (reloads the receipt/payment window)
    Receipt,        // new receipt slip (keeps an open receipt/payment window)
    TaxIssue,       // tax invoices from sales lines
    Statement,      // statement issuing, made anew without initialisation
    Backup,         // args: kind
    Restore,
    Update,
    Calculator,
    Manual,
    QuestionsPage,
    RemoteSupport,
    HelpDesk,
    CloseAll,
    Background,     // args: action of changeMainBackground
    About,          // program information, modal, no rights hook
    RunAs,          // runs the command of the entry named in window
};

struct MenuEntry {
    QString key;       // control name; an element of a control array carries "(index)"
    QString parent;    // key of the menu holding it; empty on the menu bar
    QString caption;   // "&" marks the access key, "-" a separator
    QString shortcut;  // QKeySequence text
    QString formKey;   // key for the rights hook
    MenuCmd cmd = MenuCmd::Nothing;
    QString window;    // window the command opens (or the entry that RunAs runs)
    QVariantList args;
    bool designHidden = false;
    bool designDisabled = false;
};

// Every entry of the main menu, menus before their entries, in menu order.
const std::vector<MenuEntry>& mainMenuEntries();
// The entry with this key, nullptr when none.
const MenuEntry* findMenuEntry(const QString& key);
// The caption without its leading "N." numbering and its trailing "(&X)" access key.
QString getMenuTitle(const QString& caption);
