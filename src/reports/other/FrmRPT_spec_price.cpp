/*
 * Lists the special prices or special discounts of one side and deletes single entries from them.
 * InitForm chooses side and table and adapts the titles; runQuery then reads by currentFilter, and
 * fillRows keeps the key of a record in a hidden column. Delete_Record takes that key back from
 * the grid, whether it was started by the button or by F4 or Delete in the grid.
 */
#include "reports/other/FrmRPT_spec_price.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "common/AppState.h"
#include "common/messages.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "services/ServiceSql.h"

namespace {}

QString specPriceDeleteQuestion() { return QStringLiteral("선택한 자료를 삭제할까요?"); }

QString specPriceNotDeletedText() {
    return QStringLiteral(
        "자료를 삭제 할 수 없습니다.\r\n\r\n이미 삭제되었거나, 삭제할 수 없는 경우가 발생했습니다.");
}

FrmRPT_spec_price::FrmRPT_spec_price(QWidget* parent)
    : PriceListFrame(
          {{QStringLiteral("FrmRPT_spec_price"), QStringLiteral("특별단가 리스트"), QString(), QString()},
           15300,
           9195},
          parent) {
    btnRecDel = commandButton(QStringLiteral("삭제 F4"), QStringLiteral("btnRecDel"), pnlTop);
    // indexOf finds the close button in the row the shared frame has already laid out, so the
    // delete button lands directly before it.
    buttonRow()->insertWidget(buttonRow()->indexOf(btnClose), btnRecDel);
    connect(btnRecDel, &QPushButton::clicked, this, &FrmRPT_spec_price::Delete_Record);
    // Without this filter the keys pressed in the grid would not pass through eventFilter, and F4
    // and Delete would not start a deletion.
    spList->installEventFilter(this);
    hmDate->ThisYear();
    Init_Sheet();
    finishLoading();
}

FrmRPT_spec_price::~FrmRPT_spec_price() = default;

void FrmRPT_spec_price::Init_Sheet() {
    setupPriceGrid(Count, QStringLiteral("단가"));
    SpreadGrid& g = *spList;
    setSpreadColumns(g, {{"적용일자", 11.0}, {"종료일자", 11.0}, {"Key", 6}}, SDate);
    // End date and key are filled but not shown; Delete_Record depends on the key column.
    g.setColHidden(EDate, true);
    g.setColHidden(Key, true);
}

// Has to run before a query: Delete_Record picks the table by m_discounts, while the grid still
// holds the keys of the last read. InitForm(0, 1), for example, gives the title "특별할인 리스트(매입)" and
// the header "할인" in column 6.
void FrmRPT_spec_price::InitForm(int busiMode, int iMode) {
    m_side = busiMode;
    fbCust->setFilterVal(QString::number(busiMode));
    m_discounts = iMode != 0;
    const QString word = m_discounts ? QStringLiteral("특별할인") : QStringLiteral("특별단가");
    spList->setText(Amount, 0, m_discounts ? QStringLiteral("할인") : QStringLiteral("단가"));
    if (busiMode == 0) {
        setWindowTitle(word + QStringLiteral(" 리스트(매입)"));
        setStyleSheet(QStringLiteral("QPushButton { background-color: #FBE9C7; }"));
    } else if (busiMode == 1) {
        setWindowTitle(word + QStringLiteral(" 리스트(매출)"));
    }
}

SpecPriceFilter FrmRPT_spec_price::currentFilter() const {
    SpecPriceFilter f;
    f.discounts = m_discounts;
    f.side = m_side;
    f.dateFrom = hmDate->Text1();
    f.dateTo = hmDate->Text2();
    f.custCode = fbCust->code();
    if (f.custCode.isEmpty()) f.custCodes = fbCust->multiCodes();
    f.office = appState().loginOffice;
    f.productCode = fbProd->code();
    if (f.productCode.isEmpty()) f.productPattern = fbProd->text();
    return f;
}

void FrmRPT_spec_price::runQuery() {
    std::vector<SpecPriceRecord> rows;
    runList(
        *spList,
        [&] {
            rows = readSpecPrices(mainDb(), currentFilter());
            return !rows.empty();
        },
        [&](int active) { fillRows(rows, active); });
}

void FrmRPT_spec_price::fillRows(const std::vector<SpecPriceRecord>& rows, int active) {
    SpreadGrid& g = *spList;
    g.setMaxRows(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const SpecPriceRecord& x = rows[size_t(i)];
        const int r = i + 1;
        g.setText(PCode, r, x.pcode);
        g.setText(PName, r, x.name);
        g.setText(PNorm, r, x.norm);
        g.setText(CCode, r, x.ccode);
        g.setText(Alias, r, x.compalias);
        g.setValue(Amount, r, x.amount);
        g.setText(SDate, r, x.sdate);
        g.setText(EDate, r, x.edate);
        g.setText(Key, r, QString::number(x.code));
    }
    g.setActiveCell(PName, keptRow(active, g.maxRows()));
}

// The database comes first: the row leaves the grid only after the statement has reported a
// deleted record, so a failed deletion leaves the list as it was.
void FrmRPT_spec_price::Delete_Record() {
    SpreadGrid& g = *spList;
    if (g.maxRows() < 1) return;
    if (msgAsk(specPriceDeleteQuestion()) != 6) return;
    int row = g.activeRow();
    // fillRows wrote the key as decimal text; toLongLong gives 0 when the cell holds no number.
    const qint64 key = g.getText(Key, row).trimmed().toLongLong();
    int deleted = 0;
    try {
        deleted = deleteSpecPrice(mainDb(), m_discounts, key);
    } catch (const DbError& e) {
        // deleted is still 0 after an exception, so the general message below follows this one.
        svc::showStatementFailure(e);
    }
    if (deleted < 1) {
        msgInfo(specPriceNotDeletedText());
        return;
    }
    deleteSpreadRow(g, row, true, true);
    g.setFocus();
}

bool FrmRPT_spec_price::eventFilter(QObject* watched, QEvent* e) {
    if (watched == spList && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Modifier keys are not looked at. Returning true keeps the key from the grid, while other
        // events go on to the base class.
        if (key == Qt::Key_F4 || key == Qt::Key_Delete) {
            Delete_Record();
            return true;
        }
    }
    return PriceListFrame::eventFilter(watched, e);
}

void FrmRPT_spec_price::printList() { printGrid(filterLine(), 2, 0.4, 0.3, 0.5, 0.5); }
