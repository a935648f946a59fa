#include "common/Dates.h"

#include <QRegularExpression>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"

namespace {
bool allDigits(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

QString notADateText(const QString& typed) {
    return QStringList{
        QStringLiteral("[") + typed + QStringLiteral("]는 날짜형식이 아닙니다.             "),
        QString(),
        QStringLiteral(" 가능한 형식은 아래와 같습니다."),
        QString(),
        QStringLiteral("   * 2004-01-01"),
        QStringLiteral("   * 20040101"),
        QStringLiteral("   * 040101"),
        QStringLiteral("   * 0101"),
        QStringLiteral("   * 101 (※10월1일은 1001)"),
        QStringLiteral("   * 1 (당월의 일자지정시)"),
    }
        .join(QStringLiteral("\r\n"));
}

QString stampKey(int kind) {
    switch (kind) {
        case 1:
            return QStringLiteral("거래명세표_공급자도장경로");
        case 2:
            return QStringLiteral("세금계산서_공급자도장경로");
        case 3:
            return QStringLiteral("견적서_공급자도장경로");
        case 4:
            return QStringLiteral("발주서_도장경로");
        default:
            return {};
    }
}

QString officeStampKey(int kind) {
    QString key = stampKey(kind);
    if (!key.isEmpty() && appState().loginOffice != 1)
        key += QLatin1Char('_') + QString::number(appState().loginOffice);
    return key;
}
}  // namespace

std::optional<QDate> parseDateText(const QString& text, DateForms forms) {
    static const QRegularExpression dashed(QStringLiteral("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    static const QRegularExpression written(QStringLiteral(
        "^\\s*(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})(?:[ T]\\d{1,2}:\\d{2}(?::\\d{2})?)?\\s*$"));
    static const QRegularExpression compact(QStringLiteral("^\\s*(\\d{4})(\\d{2})(\\d{2})\\s*$"));
    QRegularExpressionMatch m;
    if (forms == DateForms::Dashed) {
        m = dashed.match(text);
    } else {
        m = written.match(text);
        if (!m.hasMatch()) m = compact.match(text);
    }
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid()) return std::nullopt;
    return d;
}

bool myFormatDate(QString& text, const QDate& today) {
    const QString typed = text;
    const qsizetype n = typed.size();
    const bool digits = allDigits(typed);
    QString candidate = typed;
    if (digits && n <= 2) {
        QDate month(today.year(), today.month(), 1);
        if (typed.toInt() >= 25 && today.day() <= 5) month = month.addMonths(-1);
        candidate = month.toString(QStringLiteral("yyyy-MM-")) + typed.rightJustified(2, QLatin1Char('0'));
    } else if (digits && n <= 4) {
        const QString md = typed.rightJustified(4, QLatin1Char('0'));
        candidate =
            QString::number(today.year()) + QLatin1Char('-') + md.left(2) + QLatin1Char('-') + md.mid(2);
    } else if (digits && n == 6) {
        candidate = QStringLiteral("20") + typed.left(2) + QLatin1Char('-') + typed.mid(2, 2) +
                    QLatin1Char('-') + typed.mid(4);
    } else if (digits && n == 8) {
        candidate = typed.left(4) + QLatin1Char('-') + typed.mid(4, 2) + QLatin1Char('-') + typed.mid(6);
    }
    const auto d = parseDateText(candidate, DateForms::Dashed);
    if (d) {
        text = d->toString(QStringLiteral("yyyy-MM-dd"));
        return true;
    }
    msgInfo(notADateText(typed));
    return false;
}

QString monthEndDateText(const QString& year, const QString& month) {
    const int y = year.trimmed().toInt();
    const int m = month.trimmed().toInt();
    // Month numbers outside 1..12 carry into the year, as date arithmetic does.
    const QDate next = QDate(y, 1, 1).addMonths(m);
    return next.addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
}

QString getWeekdayName(const QDate& date, bool abbreviate) {
    static const char16_t* full[] = {u"월요일", u"화요일", u"수요일", u"목요일",
                                     u"금요일", u"토요일", u"일요일"};
    if (!date.isValid()) return {};
    const QString name = QString::fromUtf16(full[date.dayOfWeek() - 1]);
    return abbreviate ? name.left(1) : name;
}

bool isAdminUser() { return appState().isAdmin(); }

QString getStampImagePath(int kind) {
    const QString key = officeStampKey(kind);
    if (key.isEmpty()) return {};
    return getSetting(QStringLiteral("Config"), key, QString());
}

void saveStampImagePath(int kind, const QString& path) {
    const QString key = officeStampKey(kind);
    if (key.isEmpty()) return;
    saveSetting(QStringLiteral("Config"), key, path);
}

QString prefixSpace(const QString& text) { return QLatin1Char(' ') + text; }
