#include "master/offices/FrmOffice_admin.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "common/AppState.h"
#include "common/FormHelpers.h"
#include "common/messages.h"
#include "controls/HCLimit.h"
#include "controls/HCText.h"
#include "db/MainDb.h"
#include "grid/FrmSPPrint_Preview.h"  // completes cFpPreview.h
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/cFpPreview.h"
#include "master/offices/FrmOffice_save.h"
#include "master/offices/OfficeGrid.h"
#include "master/offices/OfficeList.h"
#include "master/offices/OfficeStore.h"
#include "services/ModalOver.h"
#include "services/ServiceSql.h"
#include "services/SharedValues.h"

namespace {
const QString kName = QStringLiteral("FrmOffice_admin");

QList<QPair<QString, QString>> findKeys() {
    return {{QStringLiteral("코드"), QStringLiteral("code")},
            {QStringLiteral("상호"), QStringLiteral("compname")},
            {QStringLiteral("사업자번호"), QStringLiteral("compsn")},
            {QStringLiteral("대표자명"), QStringLiteral("ceoname")},
            {QStringLiteral("Tel,HP"), QStringLiteral("telno1,telno2,hpno")},
            {QStringLiteral("주소일반"), QStringLiteral("addr1")},
            {QStringLiteral("주소번지"), QStringLiteral("addr2")},
            {QStringLiteral("메모"), QStringLiteral("bigo")}};
}
}  // namespace

FrmOffice_admin::FrmOffice_admin(QWidget* parent)
    : AdminListWindow(FormSpec{kName, QStringLiteral("사업장(지점) 관리"), QString(), QString()}, findKeys(), 1,
                      parent) {
    resize(11085 / 15, 9075 / 15);
    btnSpecCCode = frame().named(new QPushButton(QStringLiteral("사업장-거래처연결"), pnlTop),
                                 QStringLiteral("btnSpecCCode"));
    topStrip()->insertWidget(0, btnSpecCCode);
    btnHideSoJe = frame().named(new QPushButton(QStringLiteral(" 보기/숨김"), pnlBottom), QStringLiteral("btnHideSoJe"));
    static_cast<QHBoxLayout*>(pnlBottom->layout())->insertWidget(0, btnHideSoJe);
    btnSpecCCode->setVisible(sv::officeCount() > 1);
    setUpOfficeListGrid(*spList);
    finishSetUp();
    showCount();
}

void FrmOffice_admin::showCount() {
    try {
        lblRecCount->setText(QString::number(OfficeStore(mainDb()).count()));
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
}

void FrmOffice_admin::RefreshOfficeList() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SpreadGrid& g = *spList;
    const int remembered = rememberRow();
    g.setRedraw(false);
    g.setMaxRows(0);
    OfficeListFilter f;
    f.word = htName->text();
    f.fields = {{findColumns(), cmbFindOP->currentText()}};
    f.rowLimit = hclimit->rowLimit();
    QList<OfficeRecord> rows;
    try {
        rows = OfficeList(mainDb()).query(f);
    } catch (const DbError& e) {
        svc::showStatementFailure(e);
    }
    g.setMaxRows(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) fillOfficeListRow(g, i + 1, rows[i]);
    restoreRow(remembered);
    g.setRedraw(true);
    QApplication::restoreOverrideCursor();
    if (rows.isEmpty() && isVisible()) showFloatMsg(QStringLiteral("검색된 결과가 없습니다."), 500);
}

int FrmOffice_admin::selectedCode() const {
    if (spList->maxRows() == 0 || spList->activeRow() <= 0) return 0;
    return int(svc::textValue(spList->getText(col(OfficeCol::Code), spList->activeRow())));
}

void FrmOffice_admin::openDialog(int mode, int code) {
    auto w = std::make_unique<FrmOffice_save>();
    connect(w.get(), &FrmOffice_save::officeSaved, this,
            [this](const OfficeRecord& saved, int m) { SyncUpdateBPlace(saved, m); });
    QVariantMap extra;
    if (mode == 1) extra.insert(QStringLiteral("showContinue"), true);
    w->SetFormMode(mode, this, mode == 1 ? QString() : QString::number(code), extra);
    placeFormNearControl(w.get(), pnlTop, 2, 3);
    showModalOver(w.get(), this);
    w.reset();
    spList->setFocus();
}

void FrmOffice_admin::addRecord() { openDialog(1, 0); }

void FrmOffice_admin::editRecord() {
    const int code = selectedCode();
    if (code == 0) {
        msgInfo(QStringLiteral("먼저 그리드에서 수정할 자료를 선택하세요."));
        return;
    }
    openDialog(2, code);
}

void FrmOffice_admin::deleteRecord() {
    const int code = selectedCode();
    if (code == 0) {
        msgInfo(QStringLiteral("먼저 그리드에서 삭제할 자료를 선택하세요."));
        return;
    }
    if (msgAsk(QStringLiteral("선택된 자료를 정말로 삭제 하시겠습니까?"), QString(), true) != MsgYes) return;
    if (OfficeStore(mainDb()).remove(code)) {
        int row = spList->activeRow();
        deleteSpreadRow(*spList, row, true, true);
        showCount();
    }
    spList->setFocus();
}

void FrmOffice_admin::printList() {
    fpPreviewInstance().SpreadPreview(spList, kName, QStringLiteral("사업장 목록"), appState().companyName, QString(),
                                      1, 0.5, 0.5, 0.5, 0.5, true, 1, QString(), false);
}

void FrmOffice_admin::SyncUpdateBPlace(const OfficeRecord& saved, int eUpdateMode) {
    SpreadGrid& g = *spList;
    int row = g.activeRow();
    if (eUpdateMode == 1) {
        g.setMaxRows(g.maxRows() + 1);
        row = g.maxRows();
        showCount();
        btnSpecCCode->setVisible(true);
    }
    if (row <= 0) return;
    fillOfficeListRow(g, row, saved, QStringLiteral("보기"));
    g.setActiveCell(std::max(1, g.activeCol()), row);
}
