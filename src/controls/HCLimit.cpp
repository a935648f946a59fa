/*
 * Joins a check box and a row count into one setting that becomes a SQL limit clause, and
 * remembers both per window in an INI file. Nothing is stored until setWindowName has given the
 * key; from then on a change of either part rewrites the file at once. A loading flag keeps values
 * just read from being written back.
 */
#include "controls/HCLimit.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <cmath>

#include "common/AppState.h"
#include "common/IniFile.h"
#include "common/Val.h"
#include "controls/DayUpDown.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"

namespace {
const QString CheckSection = QStringLiteral("RecentCheckVal");
const QString LimitSection = QStringLiteral("RecentLimitVal0");

QString shortest(double v) { return QString::number(v, 'g', 15); }
}  // namespace

HCLimit::HCLimit(QWidget* parent)
    : QWidget(parent),
      m_check(new QCheckBox(QStringLiteral("검색제한(TOP행수):"), this)),
      m_number(new HCText(this)),
      m_updown(new DayUpDown(this)) {
    setObjectName(QStringLiteral("hclimit"));
    m_check->setObjectName(QStringLiteral("chkRecLimit"));
    m_number->setObjectName(QStringLiteral("htLimit"));
    m_updown->setObjectName(QStringLiteral("udLimit"));
    m_number->setAcceptType(AcceptNumber);
    m_number->setText(QStringLiteral("50"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    lay->addWidget(m_check);
    lay->addWidget(m_number);
    lay->addWidget(m_updown);
    m_number->setFixedWidth(48);
    connect(m_check, &QCheckBox::stateChanged, this, [this] {
        // Handlers of click run before the tick is written, so the profile still holds the old
        // value for them.
        emit click();
        saveCheck();
    });
    connect(m_number, &HCText::change, this, &HCLimit::saveNumber);
    connect(m_updown, &DayUpDown::step, this, [this](int dir) {
        // From 30, a step with dir -1 gives 0 rather than -20, and one with dir 1 gives 80.
        const double v = std::max(0.0, val(m_number->text()) + 50 * dir);
        m_number->setText(shortest(v));
    });
}

QString HCLimit::profilePath() {
    return QDir(appState().programFolder).filePath(QStringLiteral("LimitRec.INI"));
}

void HCLimit::setWindowName(const QString& name) {
    m_window = name;
    const IniFile ini(profilePath());
    m_loading = true;
    const int check = int(val(ini.value(CheckSection, name, QStringLiteral("0"))));
    // The flag stops only the saving: a tick that differs from the present one still raises click.
    if (check != CheckLimit()) setCheckLimit(check);
    const double n = val(ini.value(LimitSection, name, QStringLiteral("50")));
    if (n != val(m_number->text())) m_number->setText(shortest(n));
    m_loading = false;
}

int HCLimit::CheckLimit() const { return m_check->isChecked() ? 1 : 0; }
void HCLimit::setCheckLimit(int value) { m_check->setChecked(value != 0); }

int HCLimit::rowLimit() const {
    if (!m_check->isChecked()) return 0;
    // Floored before the test: 12.9 keeps 12 rows, 0.5 becomes 0 and means no limit. Beyond the
    // int range there is no limit either, which keeps the cast defined.
    const double n = std::floor(val(m_number->text()));
    return n >= 1 && n <= 2147483647.0 ? int(n) : 0;
}

QString HCLimit::GetSQL() const {
    const int n = rowLimit();
    return n > 0 ? QStringLiteral(" LIMIT %1").arg(n) : QString();
}

void HCLimit::saveCheck() {
    if (m_loading || m_window.isEmpty()) return;
    IniFile ini(profilePath());
    ini.setValue(CheckSection, m_window, QString::number(CheckLimit()));
    ini.save();
}

void HCLimit::saveNumber() {
    if (m_loading || m_window.isEmpty()) return;
    IniFile ini(profilePath());
    ini.setValue(LimitSection, m_window, m_number->txtBox()->text());
    ini.save();
}
