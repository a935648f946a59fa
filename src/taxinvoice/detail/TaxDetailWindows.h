#pragma once

// The tax invoice detail list "FrmTax_list" in the window registry.
void registerTaxDetailWindows();
