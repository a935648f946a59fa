/*
 * Turns a list row into what the grid shows, one column at a time. A column number selects a
 * field, and the small wrappers make a QVariant of it, keeping "no value" apart from zero. The
 * statement number passes through dealNoText first, so the placeholder for an unissued line exists
 * only in the display and the stored number stays empty.
 */
#include "print/statements/StatementRow.h"

using stmt::Col;

namespace {
// An unset value becomes an invalid QVariant and the cell stays blank, while a stored 0 is a real
// 0. The int overload keeps whole numbers as integers.
QVariant num(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant num(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant text(const QString& t) { return t; }
}  // namespace

QString StatementRow::dealNoText() const {
    // Subtotal and total rows return their text as it is, so an empty one is not shown as
    // unissued.
    if (kind != Kind::Line && kind != Kind::Balance) return dealNo;
    return dealNo.isEmpty() ? stmt::unissuedText() : dealNo;
}

QVariant StatementRow::cell(Col c) const {
    switch (c) {
        case Col::Mark:
            // An unticked row gives an empty text, not an invalid value.
            return ticked ? QStringLiteral("1") : QString();
        case Col::Customer:
            return text(customerText);
        case Col::DealNo:
            return text(dealNoText());
        case Col::DealDate:
            return text(dealDate);
        case Col::ClassName:
            return text(className);
        case Col::ProductName:
            return text(productName);
        case Col::Spec:
            return text(spec);
        case Col::Boxes:
            return num(boxes);
        case Col::Pieces:
            return num(pieces);
        case Col::Qty:
            return num(qnt);
        case Col::Weight:
            return num(weight);
        case Col::Price:
            return num(price);
        case Col::Amount:
            return num(amount);
        case Col::Tax:
            return num(tax);
        case Col::Dc:
            return num(dc);
        case Col::Total:
            return num(total);
        case Col::Remark:
            return text(remark);
        case Col::Misu:
            return text(misuText);
        case Col::SlipCode:
            return text(slipCode);
        case Col::PCode:
            return text(pcode);
        case Col::Barcode:
            return text(barcode);
        case Col::Unit:
            return text(unit);
        case Col::PackQnt:
            return num(packQnt);
        case Col::CCode:
            return text(ccode);
        case Col::CustSide:
            return num(custSide);
        case Col::LineKind:
            return num(lineKind);
        case Col::TypeName:
            return text(typeName);
        case Col::SaleRate:
            return num(saleRate);
        case Col::WhatCode:
            return num(whatCode);
        case Col::Code2:
            return text(code2);
        case Col::ProdRemark:
            return text(prodRemark);
        case Col::LoadPlace:
            return text(loadPlace);
    }
    // Reached only by a number outside the enum, such as a wrong cast from a grid column; it reads
    // as an empty cell.
    return {};
}
