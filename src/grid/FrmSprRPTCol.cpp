/*
 * Lists a grid's visible columns with a check box each and stores the checks in the layout file,
 * one entry per column. SetParam has to come first: it binds window and grid and fills the list
 * from the file, and save writes the list back and closes. m_bRptChanged marks unsaved checks and
 * makes closing ask first, while m_filling keeps checks set by code from counting as the user's.
 */
#include "grid/FrmSprRPTCol.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/IniFile.h"
#include "common/LayoutFile.h"
#include "common/messages.h"
#include "grid/SpreadGrid.h"

FrmSprRPTCol::FrmSprRPTCol(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmSprRPTCol"));
    setWindowTitle(QStringLiteral("보고서용 컬럼설정"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    chkAll = new QCheckBox(QStringLiteral("전체(&A)"), this);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    cmdSave = new QPushButton(QStringLiteral("저장(&S)"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("닫기(&C)"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    Label1 = new QLabel(QStringLiteral("- 체크한 컬럼만 보고서에 나타납니다."), this);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Label1);
    v->addWidget(List1);
    auto* h = new QHBoxLayout;
    h->addWidget(chkAll);
    h->addStretch();
    h->addWidget(cmdSave);
    h->addWidget(cmdClose);
    v->addLayout(h);
    // itemChanged fires for checks set by code too, so without the m_filling test merely filling
    // the list would count as an edit.
    connect(List1, &QListWidget::itemChanged, this, [this] {
        if (!m_filling) m_bRptChanged = true;
    });
    connect(chkAll, &QCheckBox::clicked, this, [this](bool on) {
        m_filling = true;
        for (int i = 0; i < List1->count(); ++i)
            List1->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        m_filling = false;
        // Set by hand, because the itemChanged handler was muted during the loop.
        m_bRptChanged = true;
    });
    connect(cmdSave, &QPushButton::clicked, this, &FrmSprRPTCol::save);
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
}

void FrmSprRPTCol::SetParam(QWidget* form, SpreadGrid* grid) {
    m_oRptForm = form;
    m_oRptSpread = grid;
    m_filling = true;
    List1->clear();
    for (int c = 1; c <= grid->maxCols(); ++c) {
        // Hidden columns get no entry, so list position and column number can differ: with column
        // 2 hidden, the second entry is column 3. The number kept in UserRole is what load and
        // save go by.
        if (grid->colHidden(c)) continue;
        auto* it = new QListWidgetItem(grid->getText(c, 0), List1);
        it->setData(Qt::UserRole, c);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Checked);
    }
    const QString path = layoutFilePath(form->objectName());
    if (QFile::exists(path)) {
        IniFile ini(path);
        const QString section = grid->objectName() + QStringLiteral("_RPTCOL");
        for (int i = 0; i < List1->count(); ++i) {
            // A column without an entry in the file counts as "1" and stays checked. Only the
            // first character of the value matters.
            QString v = ini.value(section, List1->item(i)->data(Qt::UserRole).toString(), QStringLiteral("1"))
                            .left(1);
            List1->item(i)->setCheckState(v == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
        }
    }
    m_filling = false;
    m_bRptChanged = false;
}

// Writes column by column and stops at the first failure. Columns written before it stay in the
// file, and the dialog stays open with the change mark as it was.
void FrmSprRPTCol::save() {
    if (!m_oRptForm || !m_oRptSpread) return;
    for (int i = 0; i < List1->count(); ++i) {
        if (!saveReportColumn(m_oRptForm->objectName(), m_oRptSpread->objectName(),
                              List1->item(i)->data(Qt::UserRole).toInt(),
                              List1->item(i)->checkState() == Qt::Checked)) {
            showTrappedError(75, QStringLiteral("Path/File access error"), QStringLiteral("cmdSave_Click"),
                             QStringLiteral("Form FrmSprRPTCol"));
            return;
        }
    }
    msgPlain(QStringLiteral("저장을 완료하였습니다."));
    // Has to be cleared before close(), or closeEvent would ask about unsaved changes.
    m_bRptChanged = false;
    close();
}

bool FrmSprRPTCol::mayClose() {
    if (!m_bRptChanged) return true;
    return msgAsk(QStringLiteral("수정된 내용이 저장되지 않았습니다. 그래도, 닫으시겠습니까?"), QString(),
                  false) == MsgYes;
}

void FrmSprRPTCol::closeEvent(QCloseEvent* e) {
    if (!mayClose()) {
        e->ignore();
        return;
    }
    // QDialog::closeEvent calls reject() on a visible dialog, and reject() asks mayClose() again.
    // Clearing the mark first keeps the question from appearing twice.
    m_bRptChanged = false;
    QDialog::closeEvent(e);
}

// Esc arrives here without a close event, so the question has to be asked here as well.
void FrmSprRPTCol::reject() {
    if (!mayClose()) return;
    m_bRptChanged = false;
    QDialog::reject();
}
