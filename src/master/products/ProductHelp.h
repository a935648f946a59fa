#pragma once
// Texts of the help marks of the product window (0 code .. 8 VAT).
#include <QString>

QString productHelpText(int mark);
