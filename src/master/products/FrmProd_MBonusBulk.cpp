// The incentive window's tool buttons: batch fill of a column, copy from the base office, the
// level names, printing and export.
#include <QInputDialog>
#include <QLineEdit>
#include <memory>

#include "common/AppState.h"
#include "common/CrLf.h"
#include "common/Val.h"
#include "common/messages.h"
#include "controls/ProgressDialog.h"
#include "controls/windows/ModalOver.h"
#include "db/MainDb.h"
#include "db/SqlExec.h"
#include "grid/FrmSPPrint_Preview.h"  // completes cFpPreview.h
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/cFpPreview.h"
#include "master/products/FrmProd_MBonus.h"
#include "master/products/FrmProd_MBonusName.h"
#include "services/ServiceSql.h"

void FrmProd_MBonus::batchFill() {
    SpreadGrid& g = *spList;
    const int col = g.activeCol();
    if (g.maxRows() == 0 || col < CSafe) {
        msgInfo(QStringLiteral("[일괄수정]은 현재 선택된 칼럼의 모든값을 동시에 수정하는 기능입니다.") +
                QLatin1Char('\n') + QStringLiteral("먼저 수정할 자료를 조회하세요."));
        return;
    }
    const int rows = g.maxRows();
    g.setBlockBackColor(col, 1, col, rows, QColor(255, 0, 0));
    bool ok = false;
    QString value = QInputDialog::getText(
        this, programTitle(),
        QStringLiteral("현재 선택된 칼럼(붉은색)의 모든값을 동시에 수정하는 기능입니다.") + kCrLf +
            QStringLiteral("적용할 값을 입력하세요.") + kCrLf + kCrLf +
            QStringLiteral("※적용후 복구는 불가능합니다."),
        QLineEdit::Normal, g.getText(col, g.activeRow()), &ok);
    const bool go = ok && !value.isEmpty() &&
                    msgAsk(QStringLiteral("현재 선택된 칼럼(붉은색)의 모든값을 ") + value +
                           QStringLiteral("로 수정하시겠습니까?") + kCrLf +
                           QStringLiteral("※적용후 복구는 불가능합니다.")) == MsgYes;
    g.setBlockBackColor(col, 1, col, rows, QColor(255, 255, 255));
    if (!go) return;
    const SpreadCellType type = g.cellType(col, 1);
    if (type.isNumeric()) {
        QString plain = value;
        plain.remove(QLatin1Char(','));
        bool number = false;
        plain.trimmed().toDouble(&number);
        if (!number) {
            msgInfo(QStringLiteral("입력된 값이 숫자가 아닙니다.(") + value + QLatin1Char(')'));
            return;
        }
        value = plain.trimmed();
    }
    if (col >= CFirstLevel) {
        const int offset = (col - CFirstLevel) % 5;
        // calculated values and rates follow from the other cells; nothing to store
        if (offset != LMethod && offset != LInput) {
            msgWarn(QStringLiteral("다중인센티브 수정중 오류발생"));
            return;
        }
        if (offset == LMethod && !type.items.contains(value)) {
            msgInfo(QStringLiteral("입력된 값이 적용법이 아닙니다.(") + value + QLatin1Char(')'));
            return;
        }
    }
    auto progress = std::make_unique<FrmProgress>(this);
    progress->SetFormMode(QStringLiteral("상여금 일괄 수정중..."), rows);
    int failed = 0;
    for (int r = 1; r <= rows; ++r) {
        const QString old = g.getText(col, r);
        g.setText(col, r, value);
        if (!RecSave(col, r, old, g.getText(col, r))) {
            g.setText(col, r, old);
            ++failed;
        }
        progress->ProgInc();
    }
    progress->close();
    if (failed > 0)
        msgWarn(QStringLiteral("일괄수정 중 %1건(전체 %2건)을 저장하지 못했습니다.").arg(failed).arg(rows));
}

void FrmProd_MBonus::copyFromBaseOffice() {
    QString baseName;
    try {
        baseName = getScalar(QStringLiteral("SELECT compname FROM office WHERE code = 1")).toString();
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
        return;
    }
    if (msgAsk(QStringLiteral("기본 사업장(") + baseName + QStringLiteral(")의 다중인센티브를 가져와") +
               kCrLf + kCrLf + QStringLiteral("현재 사업장(") + appState().companyName +
               QStringLiteral(")의 다중인센티브와 일치시키겠습니까?(다중인센티브 복사)") + kCrLf + kCrLf +
               QStringLiteral("※작업대상 사업장을 다시한번 확인하시기 바랍니다.(처리후 복구불능)")) != MsgYes)
        return;
    int written = 0;
    std::unique_ptr<FrmProgress> progress;
    try {
        written = store().copyFromBaseOffice([&](int done, int total) {
            if (done == 0) {
                progress = std::make_unique<FrmProgress>(this);
                progress->SetFormMode(QStringLiteral("다중인센티브 복사중..."), total);
            } else if (progress) {
                progress->ProgInc();
            }
        });
    } catch (const DbError& e) {
        progress.reset();
        svc::showStatementFailure(e);
        msgWarn(QStringLiteral("다중인센티브 복사를 실패하였습니다. 복사된 자료는 없습니다."));
        return;
    }
    if (progress) progress->close();
    progress.reset();
    msgInfo(QStringLiteral("복사가 완료되었습니다."));
    if (written > 0) DispList();
}

void FrmProd_MBonus::openLevelNames() {
    {
        FrmProd_MBonusName names;
        showModalOver(&names, this);
    }
    msgInfo(QStringLiteral("다중인센티브명을 변경한 경우 다중인센티브 관리창을 닫고 다시열때 적용됩니다."));
}

void FrmProd_MBonus::printList() {
    fpPreviewInstance().SpreadPreview(spList, QStringLiteral("FrmProd_MBonus"), QStringLiteral("품목 리스트"),
                                      appState().companyName, QString(), 2, 0.5, 0.5, 0.5, 0.5, true, 1,
                                      QString(), false);
}

void FrmProd_MBonus::exportList() {
    exportToExcelFile(*spList, QStringLiteral("Sheet1"), true, false, false, true, true);
}
