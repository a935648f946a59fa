#pragma once
// Registers the estimate window "FrmSlip_esti" with the window registry.
void registerEstimateWindows();
