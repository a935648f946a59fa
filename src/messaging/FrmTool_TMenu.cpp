#include "messaging/FrmTool_TMenu.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "common/Settings.h"
#include "common/messages.h"

namespace {
const QString kSection = QStringLiteral("MyMenu");
const QString kCount = QStringLiteral("Cnt");

void writeRemovals(const std::vector<MenuRemoval>& records) {
    deleteSetting(kSection);
    for (size_t i = 0; i < records.size(); ++i) {
        const QString n = QString::number(i + 1);
        saveSetting(kSection, QStringLiteral("Del") + n, records[i].text);
        if (!records[i].key.isEmpty()) saveSetting(kSection, QStringLiteral("DelKey") + n, records[i].key);
    }
    saveSetting(kSection, kCount, QString::number(records.size()));
}
}  // namespace

std::vector<MenuRemoval> readMenuRemovals() {
    const int count = getSetting(kSection, kCount, QStringLiteral("0")).toInt();
    std::vector<MenuRemoval> out;
    for (int n = 1; n <= count; ++n)
        out.push_back({getSetting(kSection, QStringLiteral("Del%1").arg(n)),
                       getSetting(kSection, QStringLiteral("DelKey%1").arg(n))});
    return out;
}

std::vector<MenuRemoval> compactMenuRemovals(const std::vector<MenuRemoval>& records) {
    // a key removes its one node; a later record of the same key finds nothing
    std::vector<MenuRemoval> out;
    QSet<QString> keys;
    for (const MenuRemoval& r : records) {
        if (r.text.isEmpty() && r.key.isEmpty()) continue;
        if (!r.key.isEmpty()) {
            if (keys.contains(r.key)) continue;
            keys.insert(r.key);
        }
        out.push_back(r);
    }
    return out;
}

void appendMenuRemoval(const MenuRemoval& r) {
    int count = getSetting(kSection, kCount, QStringLiteral("0")).toInt();
    if (count >= kMaxMenuRemovals - 1) {
        std::vector<MenuRemoval> kept = compactMenuRemovals(readMenuRemovals());
        // still full: the oldest records go
        if (int(kept.size()) >= kMaxMenuRemovals - 1)
            kept.erase(kept.begin(), kept.begin() + (int(kept.size()) - kMaxMenuRemovals + 2));
        writeRemovals(kept);
        count = int(kept.size());
    }
    const QString n = QString::number(count + 1);
    saveSetting(kSection, kCount, n);
    saveSetting(kSection, QStringLiteral("Del") + n, r.text);
    saveSetting(kSection, QStringLiteral("DelKey") + n, r.key);
}

FrmTool_TMenu::FrmTool_TMenu(std::vector<PersonalMenuItem> menu, PersonalMenuRun run, QWidget* parent)
    : FormWindow(FormSpec{QStringLiteral("FrmTool_TMenu"), QStringLiteral("나만의 메뉴"), {}, {}}, parent),
      m_menu(std::move(menu)),
      m_run(std::move(run)) {
    auto& f = frame();
    pnlTop = f.named(new QWidget(this), QStringLiteral("pnlTop"));
    chkStartShow =
        f.named(new QCheckBox(QStringLiteral("시작시 띄움"), pnlTop), QStringLiteral("chkStartShow"));
    btnRecDel = commandButton(QStringLiteral("삭제 F4"), QStringLiteral("btnRecDel"), pnlTop);
    btnInit = commandButton(QStringLiteral("초기화"), QStringLiteral("btnInit"), pnlTop);
    btnClose = commandButton(QStringLiteral("닫기 &C"), QStringLiteral("btnClose"), pnlTop);
    // the box above the buttons, so that both stay whole at the design width
    auto* top = new QVBoxLayout(pnlTop);
    top->setContentsMargins(2, 2, 3, 2);
    top->setSpacing(2);
    top->addWidget(chkStartShow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnRecDel, btnInit, btnClose}) buttons->addWidget(b);
    top->addLayout(buttons);
    TreeView1 = f.named(new QTreeWidget(this), QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(true);
    TreeView1->installEventFilter(this);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(pnlTop);
    root->addWidget(TreeView1, 1);
    resize(318, 613);  // 4770 x 9195 twips
    move(0, 0);        // the top left corner of the main window's area, unless the layout file says
    f.loadLayout();

    chkStartShow->setChecked(getSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"),
                                        QStringLiteral("1")) == QLatin1String("1"));
    BuildMenuTree();
    ApplyRemovedItems();
    if (TreeView1->topLevelItemCount() > 0) TreeView1->setCurrentItem(TreeView1->topLevelItem(0));

    connect(chkStartShow, &QCheckBox::toggled, this, [this](bool on) {
        if (isVisible())
            saveSetting(QStringLiteral("Config"), QStringLiteral("MyMenuStartUp"),
                        on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(btnRecDel, &QPushButton::clicked, this, &FrmTool_TMenu::removeSelected);
    connect(btnInit, &QPushButton::clicked, this, &FrmTool_TMenu::resetTree);
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { OpenSelectedItem(); });
}

FrmTool_TMenu::~FrmTool_TMenu() = default;

void FrmTool_TMenu::BuildMenuTree() {
    TreeView1->clear();
    for (const PersonalMenuItem& item : m_menu)
        if (item.parent.isEmpty()) AddMenuItem(nullptr, item);
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        QTreeWidgetItem* node = *it;
        const bool children = node->childCount() > 0;
        node->setExpanded(true);
        node->setData(0, PictureRole, children ? 1 : 2);
        node->setIcon(0, style()->standardIcon(children ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
    }
}

void FrmTool_TMenu::AddMenuItem(QTreeWidgetItem* parent, const PersonalMenuItem& item) {
    // hidden entries are not part of the menu; disabled and empty ones are left out with what
    // they hold
    const QString text = item.text.trimmed();
    if (!item.visible || !item.enabled || text.isEmpty() || text == QLatin1String("-")) return;
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeView1);
    node->setText(0, text);
    node->setData(0, KeyRole, item.key);
    node->setData(0, MenuRole, item.opensMenu);
    if (!item.opensMenu) return;
    for (const PersonalMenuItem& child : m_menu)
        if (child.parent == item.key) AddMenuItem(node, child);
}

QTreeWidgetItem* FrmTool_TMenu::findNode(const MenuRemoval& r) const {
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        // a record with its key removes that entry; an older one the first of its text
        if (!r.key.isEmpty() ? (*it)->data(0, KeyRole).toString() == r.key : (*it)->text(0) == r.text)
            return *it;
    }
    return nullptr;
}

void FrmTool_TMenu::ApplyRemovedItems() {
    for (const MenuRemoval& r : readMenuRemovals()) {
        if (r.text.isEmpty() && r.key.isEmpty()) continue;
        delete findNode(r);
    }
}

void FrmTool_TMenu::removeSelected() {
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node) return;
    const MenuRemoval r{node->text(0), node->data(0, KeyRole).toString()};
    delete node;
    appendMenuRemoval(r);
}

void FrmTool_TMenu::resetTree() {
    if (settingKeys(kSection).isEmpty()) {
        msgInfo(QStringLiteral("이미 초기화된 상태입니다."));
        return;
    }
    if (msgAsk(QStringLiteral(
            "초기화 할 경우 제거한 모든 메뉴가 다 나타납니다.\r\n정말 초기화 하시겠습니까?")) == MsgNo)
        return;
    deleteSetting(kSection);
    BuildMenuTree();
}

void FrmTool_TMenu::OpenSelectedItem() {
    QTreeWidgetItem* node = TreeView1->currentItem();
    // a node that opens a submenu runs nothing
    if (!node || node->data(0, MenuRole).toBool() || !m_run) return;
    m_run(node->data(0, KeyRole).toString());
}

bool FrmTool_TMenu::eventFilter(QObject* o, QEvent* e) {
    if (o == TreeView1 && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenSelectedItem();
            return true;
        }
        if (key == Qt::Key_Delete || key == Qt::Key_F4) {
            removeSelected();
            return true;
        }
    }
    return FormWindow::eventFilter(o, e);
}
