#pragma once
// Registers the customer windows (FrmCust_save, FrmCust_sel, frmZipcode) with the window registry.
void registerCustomerWindows();
