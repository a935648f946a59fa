#pragma once
// The texts of the customer window's help marks ("?"); "" for a mark without one.
#include <QString>

QString customerHelpText(int mark);
