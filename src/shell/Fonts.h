#pragma once
// Windows font names of the old layouts mapped to installed Korean fonts.
void installKoreanFontSubstitutes();
