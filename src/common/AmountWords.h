#pragma once
// A whole won amount in Korean words in the formal frame 일금 … 원정.
#include <QString>

// amount: decimal digits only, at most 14; empty text for 0, empty or longer input.
// spaced puts one blank after 일금 and one before 원정.
QString amountInKoreanWords(const QString& amount, bool spaced = false);
