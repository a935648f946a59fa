/*
 * Shows a read-only text under today's date and prints it on request. The opener puts the text
 * into txtMemo; the dialog loads nothing itself. For printing, the text is copied into a hidden
 * one-cell grid, because the preview works from a grid.
 */
#include "messaging/FrmTodaySCED.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/Dates.h"
#include "grid/SpreadGrid.h"
#include "grid/cFpPreview.h"

FrmTodaySCED::FrmTodaySCED(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmTodaySCED"));
    setWindowTitle(QStringLiteral("금일 일정 알림"));
    setWindowIcon(QApplication::windowIcon());
    // The date is taken once. The print heading reuses the label, so both agree even when the
    // dialog stays open past midnight.
    const QDate today = QDate::currentDate();
    lblDate = new QLabel(today.toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral(" (") +
                             getWeekdayName(today, true) + QStringLiteral(")"),
                         this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    QFont big = lblDate->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() + 2);
    lblDate->setFont(big);
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    txtMemo->setReadOnly(true);
    // Set after setReadOnly, which chooses interaction flags of its own; these also allow
    // selecting with the keyboard.
    txtMemo->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Long entries stay on one line and are reached with the horizontal scroll bar.
    txtMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    spPrn = new SpreadGrid(this);
    spPrn->setObjectName(QStringLiteral("spPrn"));
    spPrn->setMaxCols(1);
    spPrn->setMaxRows(1);
    // The grid is in no layout and is never shown; it exists as the source of the preview.
    spPrn->hide();
    btnPrint = new QPushButton(QStringLiteral("인쇄 F7"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnClose = new QPushButton(QStringLiteral("닫기 &C"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblDate);
    buttons->addStretch();
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnClose);
    auto* root = new QVBoxLayout(this);
    root->addLayout(buttons);
    root->addWidget(txtMemo, 1);
    resize(640, 480);

    connect(btnPrint, &QPushButton::clicked, this, &FrmTodaySCED::printText);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    new QShortcut(QKeySequence(Qt::Key_F7), this, [this] { printText(); });
}

void FrmTodaySCED::printText() {
    // Copied at each print, so the preview has the text as it stands now.
    spPrn->setText(1, 1, txtMemo->toPlainText());
    // The single cell is made large because it has to hold the whole text.
    spPrn->setColWidth(1, 300);
    spPrn->setRowHeight(1, 600);
    fpPreviewInstance().SpreadPreview(spPrn, objectName(), lblDate->text() + QStringLiteral(" 일정"),
                                      appState().companyName, QString(), 1, 0.5, 0.5, 0.5, 0.5, true, 1,
                                      QString(), false);
}
