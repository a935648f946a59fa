#pragma once
// What the analysis window prints above a tab's grid: the title, the line naming the filters in
// force, and the page set-up it offers as defaults of the stored one.
#include <QString>
#include <optional>

// The filter panel's displayed texts; an empty text, or a choice left on its first item
// (passed as empty), names nothing.
struct SalesPrintPieces {
    QString from, to;
    QString customer;
    QString site;  // the chosen site's text, only when a site is chosen
    QString person;
    QString product;
    QString storehouse;
    QString group;
    QString productClass;
};

struct SalesPageSetup {
    int orientation = 2;  // 2 landscape, 1 portrait
    double left = 0.4, right = 0.3, top = 0.5, bottom = 0.5;
};

// The caption, on tabs 0 and 2 with the returns choice: 1 appends " (반품제외)", 2 prints
// "반품 내역서".
QString salesPrintTitle(int tab, const QString& caption, int returns);
// Nothing for a tab outside 0 to 7.
std::optional<QString> salesConditionLine(int tab, const SalesPrintPieces& p);
std::optional<SalesPageSetup> salesPageSetup(int tab);
