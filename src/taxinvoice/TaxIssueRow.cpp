/*
 * Translates a list column into the value a row shows there, so that a grid needs no knowledge of
 * the row's fields. Optional numbers and the site code can come out as invalid values, which stand
 * for empty cells.
 */
#include "taxinvoice/TaxIssueRow.h"

namespace {
// Keeps a missing number apart from zero: an unset quantity gives an empty cell, a quantity of 0
// gives 0.
QVariant number(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }
}  // namespace

QVariant TaxIssueRow::cell(tax::Col c) const {
    using tax::Col;
    switch (c) {
        case Col::Mark:
            // An unticked row gives an empty text, which is still a valid QVariant.
            return ticked ? QStringLiteral("1") : QString();
        case Col::CustCode:
            return custCode;
        case Col::CustName:
            return custName;
        case Col::IssueDate:
            return issueDate;
        case Col::Serial:
            return serial;
        case Col::DealDate:
            return dealDate;
        case Col::Item:
            return item;
        case Col::Unit:
            return unit;
        case Col::Qnt:
            return number(qnt);
        case Col::Price:
            return number(price);
        case Col::Supply:
            // Supply, VAT and total are plain doubles, so they appear as 0 and not as empty cells.
            return supply;
        case Col::Vat:
            return vat;
        case Col::Total:
            return total;
        case Col::Remark:
            return remark;
        case Col::State:
            return state;
        case Col::ETaxNo1:
            return etaxNo1;
        case Col::ETaxNo2:
            return etaxNo2;
        case Col::Key:
            return key;
        case Col::Blank:
            return blank ? QVariant(*blank) : QVariant();
        case Col::InvoiceCode:
            return invoiceCode;
        case Col::Book:
            return book;
        case Col::Issue:
            return issue;
        case Col::PName:
            return pname;
        case Col::PNorm:
            return pnorm;
        case Col::SiteCode:
            // Site code 0 means no site and is shown as an empty cell.
            return siteCode != 0 ? QVariant(siteCode) : QVariant();
    }
    return QVariant();
}
