#pragma once
#include <functional>

class FrmTax_immd;

// The direct entry "FrmTax_immd" and its search "FrmTax_immd_sel" in the window registry, with
// the entry's link.
void registerDirectTaxWindows();
// The direct entry "FrmTax_immd" with a stored invoice (arguments: side, invoice code), fresh from make.
void registerDirectTaxOpener(std::function<FrmTax_immd*()> make = {});
