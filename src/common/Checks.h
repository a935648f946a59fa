#pragma once
// National number rules: resident and business registration numbers, phone numbers,
// e-mail addresses and the EAN-13 check digit.
#include <QString>

// A valid resident registration number (13 digits, dashes and outer blanks ignored).
bool idNoCheck(const QString& text);
// A valid business registration number (10 characters, dashes and outer blanks ignored).
bool checkBizNo(const QString& text);
// The number written with dashes ("02-1234-5678"); localPart, when given, receives the part
// after the area code. Short texts come back unchanged.
QString formatPhoneNumber(const QString& text, QString* localPart = nullptr);
// The text has the shape name@domain.top.
bool isEmailAddress(const QString& text);
// A 12-digit body with its EAN-13 check digit appended; an odd-length text unchanged.
QString appendEanCheckDigit(const QString& text);

// A registration number as the window shows it after leaving the box: a valid 13-character
// resident number gets its dash after the sixth character, a valid business number is written
// 3-2-5; valid false (text unchanged) when neither test accepts it.
struct RegistrationNumber {
    bool valid = false;
    QString text;
};
RegistrationNumber formatRegistrationNumber(const QString& text);
QString registrationNumberRefusedText();
