#include "master/products/ProductWindows.h"

#include "master/products/FrmProd_sel.h"

void registerProductWindows() { registerProductPicker(); }
