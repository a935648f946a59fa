#pragma once
// The frame both settings windows share: the two pages "일반" and "전표", the bottom row
// (a window's own button on the left, then OK, Cancel, Apply) and the apply/close rules:
// Apply writes what is marked and stays enabled while a mark could not be written; closing
// with changes pending asks first.
#include <QDialog>
#include <QList>
#include <QRadioButton>
#include <QString>
#include <array>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QTabWidget;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    QTabWidget* tbsOptions = nullptr;
    std::array<QGroupBox*, 2> fraTabRound{};
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnApply = nullptr;

    void reject() override;

protected:
    explicit OptionsDialog(QWidget* parent) : QDialog(parent) {}
    // Makes the tabs and the bottom row; the pages are returned for the window to fill.
    void buildFrame(QPushButton* leftButton, QWidget*& page0, QWidget*& page1);
    // Writes the marked settings; true when every mark was written.
    virtual bool applyMarked() = 0;
    void apply();
    void onOk();
    void onPageChanged(int index);
};

// Small builders of named controls for the settings pages.
namespace options_ui {
QString u(const char* s);
QString indexed(const char* name, int i);
QCheckBox* check(QWidget* parent, const char* name, const char* caption);
QRadioButton* radio(QWidget* parent, const QString& name, const char* caption);
QGroupBox* frame(QWidget* parent, const QString& name, const char* caption);
template <class W>
W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}
template <size_t N>
QList<QAbstractButton*> buttons(const std::array<QRadioButton*, N>& a) {
    QList<QAbstractButton*> l;
    for (QRadioButton* b : a) l << b;
    return l;
}
}  // namespace options_ui
