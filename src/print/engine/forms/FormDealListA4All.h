#pragma once
// The blank A4 full-page trading statement in blue, in centimetres from an origin 0.8 cm right of
// and 2.2 cm below the margins. The row rules of the detail table stand on the engine's line grid:
// 0.02 inch above every second grid line from line 20, so that each row holds two lines of data
// (the 21-line statements), or with lineRows above every grid line from line 19, one line a row
// (the 42-line statements).
// Variants: 0 general (and any value not listed), 1 short table, 2 B type, 3 C type for lenses,
// 4 D type with a total column, 5 general with a consumer-price column.

// left12: left margin in twelfths of an inch; top6: top margin in sixths of an inch; barcode heads
// the item column with the barcode heading (not in variants 3 and 4).
void printFormDealListA4All(double left12, double top6, bool barcode, int variant, bool lineRows = false);
