#include "common/Checks.h"

namespace {
QString stripDashes(const QString& text) {
    QString s = text;
    s.remove(QLatin1Char('-'));
    return s.trimmed();
}

int digitOr0(QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0; }

bool readsAsNumber(const QString& s) {
    bool ok = false;
    s.trimmed().toDouble(&ok);
    return ok;
}
}  // namespace

bool idNoCheck(const QString& text) {
    const QString s = stripDashes(text);
    if (s.size() != 13) return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    static const char weights[] = "234567892345";
    int sum = 0;
    for (int i = 0; i < 12; ++i) sum += digitOr0(s.at(i)) * (weights[i] - '0');
    int check = 11 - sum % 11;
    if (check == 10) check = 0;
    if (check == 11) check = 1;
    return digitOr0(s.at(12)) == check;
}

bool checkBizNo(const QString& text) {
    const QString s = stripDashes(text);
    if (s.size() != 10) return false;
    static const int weights[] = {1, 3, 7, 1, 3, 7, 1, 3};
    int sum = 0;
    for (int i = 0; i < 8; ++i) sum += digitOr0(s.at(i)) * weights[i];
    const int p = digitOr0(s.at(8)) * 5;
    sum += p / 10 + p % 10;
    return (sum + digitOr0(s.at(9))) % 10 == 0;
}

QString formatPhoneNumber(const QString& text, QString* localPart) {
    if (text.size() <= 5) return text;
    QString s = text;
    if (!readsAsNumber(s)) {
        QString digits;
        for (QChar c : s)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
        s = digits;
    }
    if (s.size() <= 4 || !readsAsNumber(s)) return s;
    qsizetype area = 0;
    if (s.startsWith(QLatin1String("02")))
        area = 2;
    else if (s.startsWith(QLatin1Char('0')) && s.size() > 8)
        area = 3;
    const QString local = s.mid(area, s.size() - 4 - area) + QLatin1Char('-') + s.right(4);
    if (localPart) *localPart = local;
    return area > 0 ? s.left(area) + QLatin1Char('-') + local : local;
}

bool isEmailAddress(const QString& text) {
    if (text.isEmpty()) return false;
    const QString t = text.trimmed();
    const qsizetype at = t.indexOf(QLatin1Char('@'));
    if (at < 0) return false;
    if (t.endsWith(QLatin1Char('.'))) return false;             // *@*.
    if (t.contains(QLatin1String("@."))) return false;          // *@.*
    if (at == 0) return false;                                  // @*.*
    if (t.indexOf(QLatin1Char('.'), at + 1) < 0) return false;  // not *@*.*
    for (QChar c : t)
        if (c == QLatin1Char(' ') || c == QLatin1Char(';') || c == QLatin1Char('&')) return false;
    return true;
}

QString appendEanCheckDigit(const QString& text) {
    if (text.size() % 2 != 0) return text;
    int even = 0, odd = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if ((i + 1) % 2 == 0)
            even += digitOr0(text.at(i));
        else
            odd += digitOr0(text.at(i));
    }
    const int total = even * 3 + odd;
    const int check = total % 10 == 0 ? 0 : 10 - total % 10;
    return text + QChar(QLatin1Char(static_cast<char>('0' + check)));
}

RegistrationNumber formatRegistrationNumber(const QString& text) {
    if (idNoCheck(text)) {
        if (text.size() != 13) return {true, text};
        return {true, text.left(6).trimmed() + QLatin1Char('-') + text.right(7).trimmed()};
    }
    if (checkBizNo(text)) {
        QString d = text;
        d.remove(QLatin1Char('-'));
        d.remove(QLatin1Char(' '));
        return {true, d.left(3) + QLatin1Char('-') + d.mid(3, 2) + QLatin1Char('-') + d.right(5)};
    }
    return {false, text};
}

QString registrationNumberRefusedText() {
    return QStringLiteral("유효한 주민등록번호 또는 사업자등록 번호가 아닙니다.");
}
