#pragma once

// The tax invoice issuing window "FrmPrn_tax" in the window registry.
void registerTaxInvoiceWindows();
