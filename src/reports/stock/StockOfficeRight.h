#pragma once
// The other-office right of the stock windows: with several offices and the right refused, the
// notice (unless hidden under MSGSKIP) and the office choice fixed on the user's office.
class HCCombo;

void applyOtherOfficeStockRight(HCCombo& office);
