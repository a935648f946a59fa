#pragma once
// The parts the report windows' filter panels are made of, and the office and customer boxes'
// wiring shared by the windows on the analysis condition.
#include <QString>
#include <functional>
#include <initializer_list>

class HCCombo;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QWidget;
class ReportFrame;
class ucFindBox;

namespace reportparts {
// A framed panel of that object name.
QFrame* panel(QWidget* parent, const QString& name);
QLabel* label(const char* text, QWidget* parent);
QComboBox* combo(QWidget* parent, std::initializer_list<const char*> items);
// The widgets added to the row in their order.
void row(QHBoxLayout* l, std::initializer_list<QWidget*> ws);
}  // namespace reportparts

// A chosen office narrows the customer box to its customers (of the window's business mode),
// empties it and queries, while the window is shown and loaded; a customer found empties the
// site box and narrows it to the customer's sites.
void connectOfficeAndCustomer(ReportFrame& w, HCCombo* office, ucFindBox* customer, ucFindBox* site,
                              std::function<int()> busiMode);
