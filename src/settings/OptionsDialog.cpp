/*
 * Carries the tabs, the bottom buttons and the apply and close rules for the settings windows
 * derived from it. Whether btnApply is enabled is the one record of pending changes: apply(),
 * onOk() and reject() all decide by it. A derived window enables the button when something is
 * marked and supplies applyMarked(), whose result switches it off again.
 */
#include "settings/OptionsDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/messages.h"

namespace options_ui {

QString u(const char* s) { return QString::fromUtf8(s); }

QString indexed(const char* name, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i); }

QCheckBox* check(QWidget* parent, const char* name, const char* caption) {
    return named(new QCheckBox(u(caption), parent), QString::fromLatin1(name));
}

QRadioButton* radio(QWidget* parent, const QString& name, const char* caption) {
    return named(new QRadioButton(u(caption), parent), name);
}

QGroupBox* frame(QWidget* parent, const QString& name, const char* caption) {
    return named(new QGroupBox(u(caption), parent), name);
}

}  // namespace options_ui

using namespace options_ui;

void OptionsDialog::buildFrame(QPushButton* leftButton, QWidget*& page0, QWidget*& page1) {
    tbsOptions = named(new QTabWidget(this), QStringLiteral("tbsOptions"));
    page0 = new QWidget;
    page1 = new QWidget;
    tbsOptions->addTab(page0, u("  일  반  "));
    tbsOptions->addTab(page1, u("  전  표  "));

    btnOK = named(new QPushButton(u("확인 &O"), this), QStringLiteral("btnOK"));
    btnCancel = named(new QPushButton(u("취소 &C"), this), QStringLiteral("btnCancel"));
    btnApply = named(new QPushButton(u("적용 &A"), this), QStringLiteral("btnApply"));
    for (QPushButton* b : {leftButton, btnOK, btnCancel, btnApply}) {
        // Without this a QPushButton in a dialog can become the default button and be pressed by
        // Enter in another field.
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(leftButton);
    bottom->addStretch();
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    bottom->addWidget(btnApply);
    auto* root = new QVBoxLayout(this);
    root->addWidget(tbsOptions);
    root->addLayout(bottom);

    connect(btnApply, &QPushButton::clicked, this, &OptionsDialog::apply);
    connect(btnOK, &QPushButton::clicked, this, &OptionsDialog::onOk);
    connect(btnCancel, &QPushButton::clicked, this, &OptionsDialog::close);
    // Connected after both tabs were added, because the first addTab() already emits
    // currentChanged and fraTabRound is still empty then.
    connect(tbsOptions, &QTabWidget::currentChanged, this, &OptionsDialog::onPageChanged);
}

void OptionsDialog::apply() {
    if (!btnApply->isEnabled()) return;
    btnApply->setEnabled(!applyMarked());
}

void OptionsDialog::onOk() {
    apply();
    // After a failed write the button is still enabled, so the window stays open with its marks.
    if (!btnApply->isEnabled()) accept();
}

// Cancel reaches this too, since closing a visible QDialog calls reject().
void OptionsDialog::reject() {
    if (btnApply->isEnabled() &&
        msgAsk(u("변경된 내용이 저장되지 않았습니다. 정말 닫으시겠습니까?"), QString(), false) != MsgYes)
        return;
    QDialog::reject();
}

void OptionsDialog::onPageChanged(int index) {
    // Disabling the frame of the page behind keeps its controls out of reach of shortcuts and
    // focus.
    fraTabRound[0]->setEnabled(index == 0);
    fraTabRound[1]->setEnabled(index == 1);
}
