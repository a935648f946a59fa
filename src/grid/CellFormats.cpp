/*
 * Decides whether a number format shows a date, a time or a plain number, and writes whole numbers
 * through codes made of digit places. A code is first cut to its first section. codeKind then
 * drops the literals and looks for date and time letters, while digitPieces splits the section
 * into places and literals, which digitPlaces tests for and digitPlacesText fills with digits. No
 * state is kept between calls.
 */
#include "grid/CellFormats.h"

#include <cmath>

#include "grid/Workbook.h"

namespace workbook {

namespace {

// The first section of a code: up to the first ";" outside quotes.
QString firstSection(const QString& code) {
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] == QLatin1Char('"')) quoted = !quoted;
        // Outside quotes a backslash takes the next character with it, so an escaped ";" does not
        // end the section; inside quotes it is ordinary text.
        if (code[i] == QLatin1Char('\\') && !quoted)
            ++i;
        else if (code[i] == QLatin1Char(';') && !quoted)
            return code.left(i);
    }
    return code;
}

// One piece of a digit-places section: a place ('0' or '#') or literal text.
struct Piece {
    QChar place;  // null for a literal
    QString literal;
};

// The pieces of a section of digit places and literals; nothing for any other section.
std::optional<std::vector<Piece>> digitPieces(const QString& section) {
    std::vector<Piece> out;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar ch = section[i];
        if (ch == QLatin1Char('0') || ch == QLatin1Char('#')) {
            out.push_back({ch, {}});
        } else if (ch == QLatin1Char('"')) {
            const qsizetype end = section.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0) return std::nullopt;
            out.push_back({QChar(), section.mid(i + 1, end - i - 1)});
            i = end;
        } else if (ch == QLatin1Char('\\')) {
            if (i + 1 >= section.size()) return std::nullopt;
            out.push_back({QChar(), QString(section[++i])});
        } else if (QStringLiteral("-+() ").contains(ch)) {
            out.push_back({QChar(), QString(ch)});
        } else {
            return std::nullopt;  // a decimal point, a separator, a date letter, a condition ...
        }
    }
    for (const Piece& p : out)
        if (!p.place.isNull()) return out;
    // A section without a single place, the empty one included, has nowhere to put a digit.
    return std::nullopt;
}

}  // namespace

NumKind codeKind(const QString& code) {
    const QString section = firstSection(code);
    QString bare;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar ch = section[i];
        if (ch == QLatin1Char('"')) {
            const qsizetype end = section.indexOf(QLatin1Char('"'), i + 1);
            i = end < 0 ? section.size() : end;
        } else if (ch == QLatin1Char('\\') || ch == QLatin1Char('_') || ch == QLatin1Char('*')) {
            // The character after each of these marks belongs to the mark; left in, the d of "\d"
            // would turn a plain code into a date.
            ++i;
        } else if (ch == QLatin1Char('[')) {
            const qsizetype end = section.indexOf(QLatin1Char(']'), i + 1);
            const QString inner = section.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
            // Only one letter, repeated or not, counts: "[hh]" adds h, while "[red]" mixes letters
            // and is dropped.
            if (!inner.isEmpty() && inner.count(inner[0]) == inner.size() &&
                QStringLiteral("hms").contains(inner[0]))
                bare += inner[0];  // elapsed time
            i = end < 0 ? section.size() : end;
        } else {
            bare += ch.toLower();
        }
    }
    // The order settles mixed codes: "yyyy-mm-dd hh:mm" is a Date by its y, "mm:ss" a Time by its
    // s, and "mmm", with m alone, a Date.
    if (bare.contains(QLatin1Char('y')) || bare.contains(QLatin1Char('d'))) return NumKind::Date;
    if (bare.contains(QLatin1Char('h')) || bare.contains(QLatin1Char('s'))) return NumKind::Time;
    if (bare.contains(QLatin1Char('m'))) return NumKind::Date;
    return NumKind::Plain;
}

NumKind builtinKind(int id) {
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return NumKind::Date;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) return NumKind::Time;
    return NumKind::Plain;
}

bool digitPlaces(const QString& code) { return digitPieces(firstSection(code)).has_value(); }

std::optional<QString> digitPlacesText(double v, const QString& code) {
    // The upper bound also keeps llround within qint64.
    if (!std::isfinite(v) || v < 0 || v >= 1e15) return std::nullopt;
    const std::optional<std::vector<Piece>> pieces = digitPieces(firstSection(code));
    if (!pieces) return std::nullopt;
    const QString digits = QString::number(qint64(std::llround(v)));
    qsizetype places = 0;
    for (const Piece& p : *pieces)
        if (!p.place.isNull()) ++places;
    // the digits fill the places from the right; those left over stand before the first place
    qsizetype next = digits.size() - places;
    QString out;
    for (const Piece& p : *pieces) {
        if (p.place.isNull()) {
            out += p.literal;
            continue;
        }
        // Only at the first place does next still have its starting value, so surplus digits are
        // written once: 12345 in "00-00" starts at 1 and gives "123-45".
        if (next == digits.size() - places && next > 0) out += digits.left(next);
        // A negative next is a place left of the number: 3000 in "00000" starts at -1, so one "0"
        // comes before 3000. A "#" there writes nothing.
        if (next >= 0)
            out += digits[next];
        else if (p.place == QLatin1Char('0'))
            out += QLatin1Char('0');
        ++next;
    }
    if (out == numberText(v)) return std::nullopt;
    return out;
}

}  // namespace workbook
