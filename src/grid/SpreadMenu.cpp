/*
 * Builds and runs the grid's right-click menu and asks whether an edited cell keeps its new value.
 * The menu goes from spreadMenuItems through the popup of the current SpreadMenuUi to
 * runSpreadMenuCommand, with the leading digits of an item as the link between them. Pop-up, input
 * box and modal dialog go through that replaceable object, while plain messages and questions call
 * the message functions directly. Row height and font size are applied to the grid and also
 * written to the layout file.
 */
#include "grid/SpreadMenu.h"

#include <QCursor>
#include <QDialog>
#include <QInputDialog>

#include "common/LayoutFile.h"
#include "common/Val.h"
#include "common/messages.h"
#include "common/widgets/FormHelpers.h"
#include "grid/FrmSprRPTCol.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadHelpers.h"
#include "grid/SpreadLayout.h"
#include "grid/SpreadModel.h"
#include "grid/SpreadTotals.h"

int SpreadMenuUi::popup(QWidget* owner, const QStringList& items) { return showPopupMenu(owner, items); }

bool SpreadMenuUi::input(QWidget* owner, const QString& title, const QString& prompt, QString& text) {
    // On cancel, text keeps what the caller put in.
    bool ok = false;
    QString t = QInputDialog::getText(owner, title, prompt, QLineEdit::Normal, text, &ok);
    if (ok) text = t;
    return ok;
}

void SpreadMenuUi::showModal(QDialog& dialog) { dialog.exec(); }

namespace {
SpreadMenuUi* g_ui = nullptr;

// Asks for a number in [lo, hi] or 0; returns the typed text, empty when cancelled.
QString askNumber(QWidget* form, const QString& title, const QString& prompt, int current, int lo, int hi) {
    // Repeats until the answer is cancelled, empty, 0 or in range: with 8 to 100, a 5 asks again
    // while 0 and 8 are returned. Each round starts from the current value, not from the rejected
    // one.
    for (;;) {
        QString text = QString::number(current);
        if (!spreadMenuUi().input(form, title, prompt, text) || text.isEmpty()) return QString();
        double n = val(text);
        if (n == 0 || (n >= lo && n <= hi)) return text;
    }
}

}  // namespace

// An installed object wins over the built-in one. It is held by plain pointer, so its owner must
// keep it alive until another, or nullptr, is set.
SpreadMenuUi& spreadMenuUi() {
    static SpreadMenuUi qtUi;
    return g_ui ? *g_ui : qtUi;
}
void setSpreadMenuUi(SpreadMenuUi* ui) { g_ui = ui; }

// The two digits must match the cases of runSpreadMenuCommand. The closing item is 00, which
// showSpreadMenu takes as no command. The shortcut list needs reportCols as well as its own flag.
QStringList spreadMenuItems(bool reportCols, bool shortcuts, bool subtotals) {
    QStringList items{QStringLiteral("01그리드 【줄높이】변경"), QStringLiteral("02【글자크기】       변경"),
                      QStringLiteral("-"), QStringLiteral("03폼 및 그리드 설정【초기화】")};
    if (reportCols) items << QStringLiteral("-") << QStringLiteral("04【보고서】용 칼럼 설정");
    if (reportCols && shortcuts) items << QStringLiteral("-") << QStringLiteral("05시트내 【단축키】 목록");
    if (subtotals)
        items << QStringLiteral("-") << QStringLiteral("06【소계】숨김/보기")
              << QStringLiteral("07【소계만】보기/해제");
    items << QStringLiteral("-") << QStringLiteral("00메    뉴      닫    기");
    return items;
}

void showSpreadMenu(QWidget* form, SpreadGrid& g, bool reportCols, const QString& fileSuffix, bool shortcuts,
                    bool subtotals) {
    int cmd = spreadMenuUi().popup(form, spreadMenuItems(reportCols, shortcuts, subtotals));
    if (cmd > 0) runSpreadMenuCommand(cmd, form, g, fileSuffix);
}

void runSpreadMenuCommand(int command, QWidget* form, SpreadGrid& g, const QString& fileSuffix) {
    switch (command) {
        case 1: {
            int cur = int(g.rowHeight(-1));
            QString t =
                askNumber(form, QStringLiteral("그리드의 줄높이 변경"),
                          QStringLiteral("변경할 그리드의 줄높이를 입력하세요.(입력범위: 8~100, 0:기본값)"),
                          cur, 8, 100);
            // An unchanged value is neither applied nor stored.
            if (t.isEmpty() || val(t) == cur) return;
            // A 0 leaves the open grid as it is and is just stored; loadSpreadIni applies only
            // heights above 0.
            if (double n = val(t); n != 0) {
                g.setRowHeight(-1, n);
                g.setRowHeight(0, n + 2);
            }
            saveSpreadIniGn(form, g, QStringLiteral("RowHeight"), t, fileSuffix);
            return;
        }
        case 2: {
            // The font of the first cell stands for the whole grid.
            int cur = qRound(g.fontSize(1, 1));
            QString t = askNumber(
                form, QStringLiteral("그리드내 글자크기 변경"),
                QStringLiteral("변경할 글자의 크기를 입력하세요.(입력범위: 8~60, 0:기본값)"), cur, 8, 60);
            if (t.isEmpty() || val(t) == cur) return;
            if (double n = val(t); n != 0) g.setGridFontSize(n);
            saveSpreadIniGn(form, g, QStringLiteral("FontSize"), t, fileSuffix);
            return;
        }
        case 3: {
            const QString q = QStringLiteral(
                "해당폼의 폼의 위치 및 크기, 그리드의 각 칸의 넓이\r\n\r\n"
                ", 줄높이, 글자크기등이 모두 초기화 됩니다.\r\n\r\n초기화 하시겠습니까?");
            if (msgAsk(q, QString(), true) != MsgYes) return;
            // This removes the stored layout alone; the open window keeps its look until it is
            // opened again, as the message says.
            delFormIni(form->objectName() + fileSuffix);
            msgInfo(QStringLiteral(
                "초기화를 완료하였습니다.\r\n\r\n현재창을 닫고 다시 열어 주셔야 초기화된 형태가 "
                "제대로 보여집니다."));
            return;
        }
        case 4: {
            FrmSprRPTCol dlg(form);
            dlg.SetParam(form, &g);
            spreadMenuUi().showModal(dlg);
            return;
        }
        case 5:
            showSpreadShortcuts(g);
            return;
        case 6:
        case 7:
            // Command 6 flips the hidden flag of the subtotal rows, command 7 that of all other
            // rows. Each row flips its own flag, so running the same command again restores the
            // earlier state.
            for (int r = 1; r <= g.maxRows(); ++r)
                if (isSubTotalRow(g, r) == (command == 6)) g.setRowHiddenFlag(r, !g.rowHiddenFlag(r));
            g.viewport()->update();
            return;
        default:
            return;
    }
}

bool reallyEdit(SpreadGrid& g, const QString& oldValue, int col, int row, bool defaultYes,
                const QString& message) {
    SpreadModel& m = *g.sheet();
    SpreadRowData* d = m.row(row);
    // A cell outside the grid reports an error and counts as No, without putting oldValue back.
    if (!d || col < 1 || col > g.maxCols()) {
        showTrappedError(1004, QStringLiteral("Invalid cell"), QStringLiteral("ReallyEdit"),
                         QStringLiteral("Module modSpread60"));
        return false;
    }
    // the cell's own colour settings, put back exactly afterwards
    SpreadCellExtra* e = m.extra(d, col, true);
    // The whole slots are copied, stamps included. SpreadModel::pick ranks settings by stamp, so a
    // column or sheet colour that outranked the cell's does so again afterwards.
    const auto back = e->fmt.back, fore = e->fmt.fore;
    g.setBackColor(col, row, QColor(0, 80, 250));
    g.setForeColor(col, row, QColor(255, 255, 128));
    // the question's colours, not the current cell's, until it is answered
    g.setOwnColourCell(col, row);
    const QString q = (message.isEmpty() ? QStringLiteral("정말 수정하시겠습니까?") : message) +
                      QStringLiteral("\r\n이전 데이터: ") + oldValue;
    bool yes = msgAsk(q, QString(), defaultYes) == MsgYes;
    g.setOwnColourCell(0, 0);
    // Looked up again because extras live in a vector: one added to the row during the question
    // can move the others and leave the earlier pointer dangling.
    e = m.extra(m.row(row), col, true);
    e->fmt.back = back;
    e->fmt.fore = fore;
    if (!yes) g.setText(col, row, oldValue);
    // Writing the slots directly sends no signal, so the views learn of the restored colours here.
    m.changed(col, row, col, row);
    g.setFocus();
    return yes;
}
