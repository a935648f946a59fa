/*
 * Maps a stored setting to a recomputation kind and derives supply and VAT from the total
 * accordingly.
 */
#include "taxinvoice/VatRecalc.h"

#include "common/Rounding.h"

VatRecalcKind vatRecalcKindOf(int stored) {
    switch (stored) {
        case 1:
            return VatRecalcKind::Included;
        case 2:
            return VatRecalcKind::Separate;
        default:
            return VatRecalcKind::AsOnSlip;
    }
}

void vatRecalc(VatRecalcKind kind, int vatRounding, double& supply, double& tax, double& total) {
    switch (kind) {
        case VatRecalcKind::AsOnSlip:
            return;
        case VatRecalcKind::Included:
            // Total 10000 gives supply 9091 and VAT 909. Taking the VAT as the remainder keeps the
            // sum equal to the total.
            supply = roundHalfUp(total / 1.1, 0);
            tax = total - supply;
            return;
        case VatRecalcKind::Separate:
            // Total 10000 gives supply 10000, VAT 1000 and total 11000. A second call on the same
            // variables would add VAT again, so start from the listed amounts.
            supply = total;
            tax = roundVat(total / 10, vatRounding);  // a tenth, without the error of * 0.1
            total = supply + tax;
            return;
    }
}
