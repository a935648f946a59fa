#pragma once
// The VAT recomputation of one invoice line by the run's setting "세금계산서_부가세포함".
// Its kinds are its own (not the slip's VAT kinds): 0 as on the slip, 1 the total includes the
// VAT, 2 the VAT is added on top of the total.
enum class VatRecalcKind { AsOnSlip = 0, Included = 1, Separate = 2 };

// The kind of a stored setting value; anything but 1 and 2 is 0.
VatRecalcKind vatRecalcKindOf(int stored);

// Recomputes supply, VAT and total in place from the total. Separate cuts the VAT by the VAT
// rounding setting (0 cut, 1 half up, 2 up from .9).
void vatRecalc(VatRecalcKind kind, int vatRounding, double& supply, double& tax, double& total);
