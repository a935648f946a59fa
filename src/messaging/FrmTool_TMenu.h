#pragma once
// "나만의 메뉴": the main window's menu as a tree that each PC prunes; a leaf runs its entry as a
// click on that menu item does. The shell hands over the menu as data and the way to run an
// entry; removals are kept in the per-PC section "MyMenu" until the tree is reset.
#include <QString>
#include <functional>
#include <vector>

#include "controls/FormFrame.h"

class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// One entry of the main menu, in menu order (a menu before its entries).
struct PersonalMenuItem {
    QString key;     // the entry's key
    QString parent;  // the key of the menu holding it, "" on the menu bar
    QString text;    // with its "&" marks and, after a tab, the shortcut
    bool opensMenu = false;
    bool enabled = true;
    bool visible = true;
};
using PersonalMenuRun = std::function<void(const QString& key)>;

// The removal records of section "MyMenu": the text and, since this version, the key.
struct MenuRemoval {
    QString text, key;
};
std::vector<MenuRemoval> readMenuRemovals();
void appendMenuRemoval(const MenuRemoval& r);
// Records kept apart from the repeats of a key, so that the count stays below 32767.
std::vector<MenuRemoval> compactMenuRemovals(const std::vector<MenuRemoval>& records);
inline constexpr int kMaxMenuRemovals = 32767;

class FrmTool_TMenu : public FormWindow {
    Q_OBJECT
public:
    // Data roles of a node: the entry key, and the picture (1 with children, 2 without).
    enum Role { KeyRole = Qt::UserRole + 1, PictureRole, MenuRole };

    FrmTool_TMenu(std::vector<PersonalMenuItem> menu, PersonalMenuRun run, QWidget* parent = nullptr);
    ~FrmTool_TMenu() override;

    // Changes nothing.
    bool Menu_Disable(int) { return false; }

    QWidget* pnlTop = nullptr;
    QCheckBox* chkStartShow = nullptr;
    QPushButton* btnRecDel = nullptr;
    QPushButton* btnInit = nullptr;
    QPushButton* btnClose = nullptr;
    QTreeWidget* TreeView1 = nullptr;

private:
    void BuildMenuTree();
    void AddMenuItem(QTreeWidgetItem* parent, const PersonalMenuItem& item);
    void ApplyRemovedItems();
    QTreeWidgetItem* findNode(const MenuRemoval& r) const;
    void removeSelected();
    void resetTree();
    void OpenSelectedItem();
    bool eventFilter(QObject* o, QEvent* e) override;

    std::vector<PersonalMenuItem> m_menu;
    PersonalMenuRun m_run;
};
