/*
 * Builds the small Qt pieces of a report window's filter panel and ties the office, customer and
 * site boxes together through signals. The widgets are made with a parent, which owns and deletes
 * them under Qt's rules. The office's click and the customer's find both use the window as context
 * object, so the connections end with it.
 */
#include "reports/ReportPanels.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include "controls/HCCombo.h"
#include "controls/ucFindBox.h"
#include "reports/ReportFrame.h"

namespace reportparts {

QFrame* panel(QWidget* parent, const QString& name) {
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}

QLabel* label(const char* text, QWidget* parent) { return new QLabel(QString::fromUtf8(text), parent); }

QComboBox* combo(QWidget* parent, std::initializer_list<const char*> items) {
    auto* c = new QComboBox(parent);
    for (const char* i : items) c->addItem(QString::fromUtf8(i));
    return c;
}

void row(QHBoxLayout* l, std::initializer_list<QWidget*> ws) {
    for (QWidget* w : ws) l->addWidget(w);
}

}  // namespace reportparts

void connectOfficeAndCustomer(ReportFrame& w, HCCombo* office, ucFindBox* customer, ucFindBox* site,
                              std::function<int()> busiMode) {
    QObject::connect(office, &HCCombo::click, &w, [&w, office, customer, busiMode = std::move(busiMode)] {
        if (!w.isVisible() || w.loading()) return;
        // Three fields divided by NUL characters, the middle one empty: mode 2 and office 5 give
        // 2, NUL, NUL, 5. Office text that is no number becomes 0.
        customer->setFilterVal(QString::number(busiMode()) + QChar(0) + QChar(0) +
                               QString::number(office->Text2().toInt()));
        customer->setText(QString());
        w.queryInPlace();
    });
    QObject::connect(customer, &ucFindBox::afterFind, &w, [customer, site](bool found) {
        if (!found) return;
        site->setText(QString());
        site->setFilterVal(customer->code() + QChar(0) + customer->text());
    });
}
