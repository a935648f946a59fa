#include "master/offices/FrmOffice_admin.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <memory>

#include "common/AppState.h"
#include "common/NotOffered.h"
#include "common/messages.h"
#include "controls/HCLimit.h"
#include "controls/HCText.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "master/offices/FrmOffice_save.h"
#include "master/offices/OfficeGrid.h"
#include "master/offices/OfficeList.h"
#include "master/offices/OfficeStore.h"
#include "services/ServiceSql.h"

namespace {
const QString kFrmOfficeAdmin = QStringLiteral("FrmOffice_admin");

QList<QPair<QString, QString>> officeFindKeys() {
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
    : AdminListWindow(FormSpec{kFrmOfficeAdmin, QStringLiteral("사업장(지점) 관리"), QString(), QString()},
                      officeFindKeys(), 1, parent) {
    resize(11085 / 15, 9075 / 15);
    btnSpecCCode = frame().named(new QPushButton(QStringLiteral("사업장-거래처연결"), pnlTop),
                                 QStringLiteral("btnSpecCCode"));
    topStrip()->insertWidget(0, btnSpecCCode);
    btnHideSoJe = frame().named(new QPushButton(QStringLiteral(" 보기/숨김"), pnlBottom),
                                QStringLiteral("btnHideSoJe"));
    static_cast<QHBoxLayout*>(pnlBottom->layout())->insertWidget(0, btnHideSoJe);
    connect(btnHideSoJe, &QPushButton::clicked, this, [] { msgNotOffered(); });
    btnSpecCCode->setVisible(appState().options.officeCount() > 1);
    setUpOfficeListGrid(*spList);
    finishSetUp();
    showCount();
}

qint64 FrmOffice_admin::recordCount() { return OfficeStore(mainDb()).count(); }

void FrmOffice_admin::RefreshOfficeList() {
    refillGrid([this] {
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
        fillOfficeRows(*spList, rows, officeListColumns());
        return int(rows.size());
    });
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
    runDialog(std::move(w), pnlTop);
}

void FrmOffice_admin::addRecord() { openDialog(1, 0); }

void FrmOffice_admin::editRecord() {
    if (activeRowOr(QStringLiteral("먼저 그리드에서 수정할 자료를 선택하세요.")) > 0)
        openDialog(2, selectedCode());
}

void FrmOffice_admin::deleteRecord() {
    deleteActiveRow([this](int) { return OfficeStore(mainDb()).remove(selectedCode()); });
}

void FrmOffice_admin::printList() { printGrid(QStringLiteral("사업장 목록")); }

void FrmOffice_admin::SyncUpdateBPlace(const OfficeRecord& saved, int eUpdateMode) {
    const int row = savedRow(eUpdateMode);
    if (eUpdateMode == 1) btnSpecCCode->setVisible(true);
    if (row <= 0) return;
    fillOfficeRow(*spList, row, saved, officeListColumns(), QStringLiteral("보기"));
    activateRow(row);
}
