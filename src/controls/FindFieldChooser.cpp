#include "controls/FindFieldChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "common/Checks.h"
#include "common/Settings.h"
#include "controls/SearchModeCombo.h"
#include "db/SearchCondition.h"

namespace {
constexpr int FieldRole = Qt::UserRole + 1;
constexpr int OpRole = Qt::UserRole + 2;
const QString Section = QStringLiteral("Config");

bool knownOperator(const QString& op) {
    return op == QLatin1String("*s*") || op == QLatin1String("s*") || op == QLatin1String("*s") ||
           op == QLatin1String("=");
}
QString operatorOfCaption(const QString& caption) { return caption.left(3).trimmed(); }
}  // namespace

FrmFindFldList::FrmFindFldList(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("검색범위 선택"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstFindFld"));
    m_ops = new QComboBox(this);
    m_ops->setObjectName(QStringLiteral("cmbFindOP"));
    m_ops->setToolTip(QStringLiteral("검색연산(Ctrl+F3)"));
    fillSearchModeCombo(m_ops, 0);
    m_all = new QCheckBox(QStringLiteral("전체(&A)"), this);
    m_close = new QPushButton(QStringLiteral("닫기 &C"), this);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_ops);
    lay->addWidget(m_list);
    auto* row = new QHBoxLayout;
    row->addWidget(m_all);
    row->addStretch();
    row->addWidget(m_close);
    lay->addLayout(row);

    connect(m_close, &QPushButton::clicked, this, &QDialog::hide);
    connect(m_list, &QListWidget::currentRowChanged, this, &FrmFindFldList::showOperatorOf);
    connect(m_list, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* it) { saveTick(m_list->row(it)); });
    connect(m_ops, &QComboBox::activated, this, [this](int i) {
        const int row = m_list->currentRow();
        if (m_quiet || row < 0 || i < 0) return;
        const QString op = operatorOfCaption(m_ops->itemText(i));
        m_list->item(row)->setData(OpRole, op);
        if (isVisible()) saveSetting(Section, key(row) + QStringLiteral("_OP"), op);
    });
    connect(m_all, &QCheckBox::clicked, this, [this](bool on) {
        for (int i = 0; i < m_list->count(); ++i)
            m_list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    });
}

QString FrmFindFldList::key(int index) const { return m_parent + QLatin1Char('_') + QString::number(index); }

bool FrmFindFldList::AddFItem(const QString& caption, const QString& fieldName, const QString& opsql) {
    static const QRegularExpression cols(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?(,[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-"
                       "z_][A-Za-z0-9_]*)?)*$"));
    if (!cols.match(fieldName).hasMatch() || !knownOperator(opsql)) return false;
    m_quiet = true;
    auto* it = new QListWidgetItem(caption, m_list);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Unchecked);
    it->setData(FieldRole, fieldName);
    it->setData(OpRole, opsql);
    m_quiet = false;
    return true;
}

void FrmFindFldList::SelDefFItem(int index) {
    if (index < 0 || index >= m_list->count()) return;
    if (!getSetting(Section, key(index)).isEmpty()) return;
    m_quiet = true;
    m_list->item(index)->setCheckState(Qt::Checked);
    m_quiet = false;
}

void FrmFindFldList::ReadSetting() {
    m_quiet = true;
    bool all = true;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* it = m_list->item(i);
        if (getSetting(Section, key(i)) == QLatin1String("1")) it->setCheckState(Qt::Checked);
        // Only the four operators are taken from the settings; anything else keeps the default.
        const QString op = getSetting(Section, key(i) + QStringLiteral("_OP"));
        if (knownOperator(op)) it->setData(OpRole, op);
        all = all && it->checkState() == Qt::Checked;
    }
    m_all->setChecked(all);
    m_quiet = false;
}

int FrmFindFldList::SelCount() const {
    int n = 0;
    for (int i = 0; i < m_list->count(); ++i) n += m_list->item(i)->checkState() == Qt::Checked;
    return n;
}

QString FrmFindFldList::fieldOperator(int index) const {
    return m_list->item(index)->data(OpRole).toString();
}

QString FrmFindFldList::fieldName(int index) const { return m_list->item(index)->data(FieldRole).toString(); }

bool FrmFindFldList::isFieldTicked(int index) const {
    return m_list->item(index)->checkState() == Qt::Checked;
}

QString FrmFindFldList::GetSQL(const QString& w) const {
    QString sql;
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem* it = m_list->item(i);
        if (it->checkState() != Qt::Checked) continue;
        const QString field = it->data(FieldRole).toString();
        QString value = w;
        const QString lower = field.toLower();
        if ((lower.contains(QLatin1String("hpno")) || lower.contains(QLatin1String("telno"))) &&
            w.size() >= 5) {
            // the whole word in phone form: its digits grouped, when it has enough of them
            const QString phone = formatPhoneNumber(w);
            if (phone.size() >= 5) value = phone;
        }
        if (!sql.isEmpty()) sql += QStringLiteral(" OR ");
        sql += buildFindCondition(field, value, it->data(OpRole).toString());
    }
    return sql;
}

void FrmFindFldList::showOperatorOf(int row) {
    if (row < 0) return;
    const QString op = m_list->item(row)->data(OpRole).toString();
    for (int i = 0; i < m_ops->count(); ++i) {
        if (operatorOfCaption(m_ops->itemText(i)) == op) {
            m_quiet = true;
            m_ops->setCurrentIndex(i);
            m_quiet = false;
            return;
        }
    }
}

void FrmFindFldList::saveTick(int row) {
    if (m_quiet || !isVisible() || row < 0) return;
    saveSetting(Section, key(row),
                m_list->item(row)->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"));
}
