/*
 * Lists the hits of a memo search and hands back the code of the one picked. The caller fills it
 * through addLine, shows it modally and then reads Result, which stays empty unless choose ran on
 * a selected line.
 */
#include "master/customers/FrmCust_memoFind.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FrmCust_memoFind::FrmCust_memoFind(QWidget* parent)
    : FormDialog(FormSpec{QStringLiteral("FrmCust_memoFind"), QStringLiteral("메모검색"), {}, {}}, parent) {
    List1 = frame().named(new QListWidget(this), QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont fixed(QStringLiteral("굴림체"));
    fixed.setStyleHint(QFont::Monospace);
    List1->setFont(fixed);
    btnCopyClip = frame().named(new QPushButton(QStringLiteral("클립보드로 내용복사"), this),
                                QStringLiteral("btnCopyClip"));
    btnCopyClip->setAutoDefault(false);
    auto* root = new QVBoxLayout(this);
    root->addWidget(List1, 1);
    root->addWidget(btnCopyClip, 0, Qt::AlignRight);
    resize(600, 360);
    List1->installEventFilter(this);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { choose(); });
    connect(btnCopyClip, &QPushButton::clicked, this, [this] { copyToClipboard(); });
}

void FrmCust_memoFind::addLine(const QString& line) {
    List1->addItem(line);
    // The first line is made current and selected, so Enter works at once without a click.
    if (List1->count() == 1) {
        List1->setCurrentRow(0);
        List1->item(0)->setSelected(true);
    }
}

// Several lines can be selected, so the current one wins if it is among them, else the first
// selected. The code is the text before the first space: "A12 memo" gives "A12". Lines must
// therefore start with the code, and a code must not contain a space.
void FrmCust_memoFind::choose() {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    QListWidgetItem* it = List1->currentItem() && List1->currentItem()->isSelected() ? List1->currentItem()
                          : selected.isEmpty()                                       ? nullptr
                                                                                     : selected.first();
    m_result = it ? it->text().section(QLatin1Char(' '), 0, 0) : QString();
    close();
}

void FrmCust_memoFind::copyToClipboard() {
    QStringList lines;
    int last = -1;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->isSelected()) {
            lines << List1->item(i)->text();
            last = i;
        }
    QApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
    // NoUpdate moves the current row without touching the selection, so the copied lines stay
    // marked and a following choose takes the last of them.
    if (last >= 0) List1->setCurrentRow(last, QItemSelectionModel::NoUpdate);
}

// Handles the keys before the list does: Enter or Space picks, Escape closes with an empty result.
bool FrmCust_memoFind::eventFilter(QObject* o, QEvent* e) {
    if (o == List1 && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            choose();
            return true;
        }
        if (key == Qt::Key_Escape) {
            m_result.clear();
            close();
            return true;
        }
    }
    return FormDialog::eventFilter(o, e);
}
