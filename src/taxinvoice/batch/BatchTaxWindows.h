#pragma once
#include <functional>

class QWidget;

// The batch issue window "FrmTool_BatchTax" in the window registry, with its link.
void registerBatchTaxWindows();
// The issuing window's "가져오기": the batch issue window from make (open or loaded) to the
// front. make empty: one window of its own.
void registerBatchTaxOpener(std::function<QWidget*()> make = {});
