/*
 * Shows the last price agreed per product and customer on the purchase or sales side, and prints
 * that list. The constructor extends the shared frame with the two side options and a default
 * period; runQuery turns the controls into a filter, reads the rows and passes them to fillRows
 * through runList. The side of the last query stays in m_shownSide, so the print title follows
 * that query and not an option clicked since.
 */
#include "reports/other/FrmRPT_lastprice.h"

#include <QDate>
#include <QHBoxLayout>
#include <QRadioButton>

#include "common/AppState.h"
#include "controls/HCTerm.h"
#include "controls/ucFindBox.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/cFpPreview.h"
#include "services/ServiceSql.h"

namespace {}

FrmRPT_lastprice::FrmRPT_lastprice(QWidget* parent)
    : PriceListFrame({{QStringLiteral("FrmRPT_lastprice"), QStringLiteral("상품별 거래처별 최종단가표"),
                       QString(), QString()},
                      15300,
                      9195},
                     parent) {
    Option1[1] = frame().named(new QRadioButton(QStringLiteral("매출"), pnlTop), QStringLiteral("Option1_1"));
    Option1[0] = frame().named(new QRadioButton(QStringLiteral("매입"), pnlTop), QStringLiteral("Option1_0"));
    leadingControls()->addWidget(Option1[1]);
    leadingControls()->addWidget(Option1[0]);
    Option1[1]->setChecked(true);
    // Sales is checked just above, so the customer box starts with the filter value "1".
    fbCust->setFilterVal(QString::number(chosenSide()));
    for (QRadioButton* b : Option1)
        connect(b, &QRadioButton::clicked, this, [this] {
            // A customer picked for one side must not filter the other, so name and code go
            // together. The clicked signal also fires for an option that is already checked, which
            // clears the customer too.
            fbCust->setText(QString());
            fbCust->setCode(QString());
            fbCust->setFilterVal(QString::number(chosenSide()));
        });
    const QDate today = QDate::currentDate();
    // The query includes both ends, so the default period covers 366 days.
    hmDate->setText1(today.addDays(-365).toString(QStringLiteral("yyyy-MM-dd")));
    hmDate->setText2(today.toString(QStringLiteral("yyyy-MM-dd")));
    Init_Sheet();
    finishLoading();
}

FrmRPT_lastprice::~FrmRPT_lastprice() = default;

void FrmRPT_lastprice::Init_Sheet() {
    setupPriceGrid(Count, QStringLiteral("단가"));
    SpreadGrid& g = *spList;
    // The shared set-up fills columns 1 to 6; these two captions start at LastDate, which is 7.
    setSpreadColumns(g, {{"거래일자", 11.0}, {"거래수량", 10.0}}, LastDate);
    setNumberCell(g, Qnt, appState().options.qtyDecimals(), true, -1, true);
}

int FrmRPT_lastprice::chosenSide() const { return Option1[0]->isChecked() ? 0 : 1; }

LastPriceFilter FrmRPT_lastprice::currentFilter() const {
    LastPriceFilter f;
    f.side = chosenSide();
    f.dateFrom = hmDate->Text1();
    f.dateTo = hmDate->Text2();
    f.custCode = fbCust->code();
    // The multi-selection is read only without a single code, just as the typed product name below
    // counts only without a product code.
    if (f.custCode.isEmpty()) f.custCodes = fbCust->multiCodes();
    f.office = appState().loginOffice;
    f.productCode = fbProd->code();
    if (f.productCode.isEmpty()) f.productPattern = fbProd->text();
    return f;
}

void FrmRPT_lastprice::runQuery() {
    // Both lambdas share this vector: the first fills it and reports whether there is something to
    // show, the second writes it out.
    std::vector<LastPriceRecord> rows;
    runList(
        *spList,
        [&] {
            const LastPriceFilter f = currentFilter();
            m_shownSide = f.side;
            rows = readLastPrices(mainDb(), f);
            return !rows.empty();
        },
        [&](int active) { fillRows(rows, active); });
}

void FrmRPT_lastprice::fillRows(const std::vector<LastPriceRecord>& rows, int active) {
    SpreadGrid& g = *spList;
    g.setMaxRows(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const LastPriceRecord& x = rows[size_t(i)];
        // Row 0 holds the headers, so record 0 goes to row 1.
        const int r = i + 1;
        g.setText(PCode, r, x.pcode);
        g.setText(PName, r, x.pname);
        g.setText(PNorm, r, x.pnorm);
        g.setText(CCode, r, x.ccode);
        g.setText(Alias, r, x.compalias);
        g.setValue(Price, r, x.price);
        g.setText(LastDate, r, x.lastdate);
        g.setValue(Qnt, r, x.qnt);
    }
    g.setActiveCell(PName, keptRow(active, g.maxRows()));
}

QString FrmRPT_lastprice::printTitle() const {
    return windowTitle() + (m_shownSide == 0 ? QStringLiteral("(매입)") : QStringLiteral("(매출)"));
}

void FrmRPT_lastprice::printList() {
    fpPreviewInstance().SpreadPreview(spList, objectName(), printTitle(), appState().companyName,
                                      filterLine(), 2, 0.4, 0.3, 0.5, 0.5, true, 1, QString(), false);
}
