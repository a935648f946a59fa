/*
 * Shows one customer's moves held in an archive database that the user picks, as a list with a
 * running balance below an opening row. The constructor builds the panel and grid, fills the combo
 * with the archive names found on disk and puts back the remembered name. A query then checks the
 * customer and the file name, opens the archive read-only, reads the whole ledger into memory and
 * only then writes the grid. The purchase or sales choice drives both the customer search and the
 * reading, so the two stay on the same side.
 */
#include "reports/ledger/FrmRPT_ledgerDel.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "controls/ucFindBox.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "db/SqlExec.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "reports/ledger/LedgerDelQuery.h"
#include "tools/clearing/ClearPartArchiveFile.h"

using namespace ledgerdelcol;

namespace {
const QString kName = QStringLiteral("FrmRPT_ledgerDel");
// Key of the last typed archive name under Config_Form; kDefaultFile fills the box while nothing
// is saved there.
const QString kFileKey = QStringLiteral("삭제자료조회_파일명");
const QString kDefaultFile = QStringLiteral("dbDelete_070101000000.db");
}  // namespace

QString noOpeningText() { return QStringLiteral("(기초잔액 자료 없음: 0부터 계산)"); }

// The listing, the naming of stale archives and the opening of a file all take their folder from
// here, so a listed name resolves to the same place when it is opened.
QString FrmRPT_ledgerDel::archiveFolder() {
    return QDir(appState().programFolder).filePath(QStringLiteral("DBS"));
}

FrmRPT_ledgerDel::FrmRPT_ledgerDel(QWidget* parent)
    : ReportFrame({{kName, QStringLiteral("정리된(삭제)자료 조회"), QString(), QString()}, 15300, 9195},
                  parent) {
    auto& f = frame();
    pnlTop = new QFrame(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFrameShape(QFrame::StyledPanel);
    cmbDBPath = f.named(new QComboBox(pnlTop), QStringLiteral("cmbDBPath"));
    cmbDBPath->setEditable(true);
    cmbDBPath->setMinimumWidth(220);
    cboBusiType = f.named(new QComboBox(pnlTop), QStringLiteral("cboBusiType"));
    cboBusiType->addItems({QStringLiteral("매입"), QStringLiteral("매출")});
    fbCust = f.named(new ucFindBox(pnlTop), QStringLiteral("fbCust"));
    fbCust->setMinimumWidth(220);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(4, 3, 4, 3);
    for (QWidget* w :
         std::initializer_list<QWidget*>{new QLabel(QStringLiteral("삭제파일명:"), pnlTop), cmbDBPath,
                                         cboBusiType, new QLabel(QStringLiteral("거래처:"), pnlTop), fbCust})
        top->addWidget(w);
    top->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{btnQuery, btnPrint, btnExcel, btnClose})
        top->addWidget(w);
    addPanel(pnlTop);
    setFindTarget(fbCust);

    fbCust->setText(QString());
    // The list comes before the remembered name, because filling the combo replaces its edit text.
    listArchives();
    cmbDBPath->setEditText(getSetting(QStringLiteral("Config_Form"), kFileKey, kDefaultFile));
    // textEdited fires for typing only, so the setEditText calls here and in listArchives do not
    // write the setting.
    connect(cmbDBPath->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        if (isVisible()) saveSetting(QStringLiteral("Config_Form"), kFileKey, t);
    });
    // The index itself is the side, 0 purchases and 1 sales, and Refresh_Sheet passes the same
    // number to the reading. The customer is emptied so that a pick from one side is not queried
    // on the other.
    connect(cboBusiType, &QComboBox::currentIndexChanged, this, [this](int i) {
        fbCust->setFilterVal(QString::number(i));
        fbCust->setText(QString());
    });
    // Must follow the connect: addItems left index 0 current, so this change to 1 runs the handler
    // and gives the customer box its first filter.
    cboBusiType->setCurrentIndex(1);

    SpreadGrid& g = *spList;
    const ProgramOptions& o = appState().options;
    commonSpreadDesign(g, true, true, false, true, true);
    g.setMaxCols(Count);
    // The titles stand in the order of ledgerdelcol::Col, whose Count equals Balance, 7; a new
    // column needs its place in both.
    setSpreadColumns(g, {{"일자", 10},
                         {"상품코드", 10},
                         {"상  품  명", 30},
                         {"수량", 9},
                         {"합계금액", 13},
                         {"입금액", 13},
                         {"잔액", 13}});
    setNumberCell(g, Qnt, o.qtyDecimals(), true, -1, true);
    for (int c : {Total, Money, Balance}) setNumberCell(g, c, o.amountDecimals(), true, -1, true);
    finishLoading();
}

FrmRPT_ledgerDel::~FrmRPT_ledgerDel() = default;

void FrmRPT_ledgerDel::listArchives() {
    // The text is kept across the refill, since clear() empties it and the first added item would
    // take its place.
    const QString text = cmbDBPath->currentText();
    cmbDBPath->clear();
    // the archive of a clearing killed between its commit and its naming is named first
    try {
        clearpart::endStaleArchives(mainDb(), archiveFolder());
    } catch (const DbError&) {
        // listed as it is: the next clearing names it
    }
    cmbDBPath->addItems(QDir(archiveFolder()).entryList({QStringLiteral("dbDelete_*.db")}, QDir::Files));
    cmbDBPath->setEditText(text);
}

void FrmRPT_ledgerDel::runQuery() { Refresh_Sheet(); }

void FrmRPT_ledgerDel::Refresh_Sheet() {
    const QString code = fbCust->code();
    if (code.isEmpty()) {
        msgInfo(QStringLiteral("거래처입력은 필수 입니다. 조회할 거래처를 입력하세요."));
        fbCust->setFocus();
        return;
    }
    const QString file = cmbDBPath->currentText().trimmed();
    const QString path = QDir(archiveFolder()).filePath(file);
    // only a bare archive name inside the DBS folder is opened
    if (!isArchiveName(file) || !QFileInfo(path).isFile()) {
        msgInfo(QStringLiteral("파일을 찾을 수 없습니다.\r\n") + QDir::toNativeSeparators(path));
        return;
    }
    Connection archive;
    if (!openJetConnectionReadOnly(archive, path, appState().dbPassword)) return;
    ArchiveLedger l;
    try {
        // The ledger is read completely before the grid is touched, so a database error leaves the
        // former rows standing.
        l = readArchiveLedger(archive, cboBusiType->currentIndex(), code);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("Refresh_Sheet"), QStringLiteral("Form ") + kName);
        return;
    }
    SpreadGrid& g = *spList;
    // One row more than the moves, for the opening balance: 3 moves give 4 rows, the opening in
    // row 1 and the moves in rows 2 to 4.
    g.setMaxRows(int(l.moves.size()) + 1);
    const double opening = l.opening.value_or(0);
    g.setText(Date, 1, QStringLiteral("[기초잔액]"));
    // The note tells a missing opening balance from one that is really 0, as both show 0 in the
    // amount columns.
    if (!l.opening) g.setText(Name, 1, noOpeningText());
    g.setValue(Total, 1, opening);
    g.setValue(Balance, 1, opening);
    int r = 1;
    for (const ArchiveMove& m : l.moves) {
        ++r;
        g.setText(Date, r, m.dealdate);
        g.setText(PCode, r, m.pcode);
        g.setText(Name, r, m.name);
        g.setValue(Qnt, r, m.qnt);
        // Kind 0 puts the amount in the total column, any other kind in the money column. The
        // balance comes ready from the reading and is not summed here.
        g.setValue(m.kind == 0 ? Total : Money, r, m.total);
        g.setValue(Balance, r, m.balance);
    }
    g.setActiveCell(Name, 1);
}

void FrmRPT_ledgerDel::printList() { printGrid(QString(), 2, 0.4, 0.3, 0.5, 0.5); }
