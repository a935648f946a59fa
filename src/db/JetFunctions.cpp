#include "db/JetFunctions.h"

#include <sqlite3.h>

#include <QString>
#include <cctype>

#include "common/Val.h"

namespace {

QString argText(sqlite3_value* v) {
    const unsigned char* t = sqlite3_value_text(v);
    return t ? QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context* ctx, const QString& s) {
    const QByteArray u = s.toUtf8();
    sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

// MID(text, start [, length]): characters, 1-based.
void fnMid(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const QString s = argText(argv[0]);
    qint64 start = sqlite3_value_int64(argv[1]);
    if (start < 1) start = 1;
    qint64 len = argc > 2 ? sqlite3_value_int64(argv[2]) : s.size();
    if (len < 0) len = 0;
    resultText(ctx, s.mid(qsizetype(start - 1), qsizetype(len)));
}

void fnLen(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, argText(argv[0]).size());
}

void fnIsNumeric(sqlite3_context* ctx, int, sqlite3_value** argv) {
    switch (sqlite3_value_type(argv[0])) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            sqlite3_result_int(ctx, 1);
            return;
        case SQLITE_NULL:
            sqlite3_result_int(ctx, 0);
            return;
        default:
            break;
    }
    const char* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    sqlite3_result_int(ctx, jetIsNumeric(t, sqlite3_value_bytes(argv[0])) ? 1 : 0);
}

// VAL(text): the leading number of a text, 0 when none.
void fnVal(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER || sqlite3_value_type(argv[0]) == SQLITE_FLOAT)
        return sqlite3_result_value(ctx, argv[0]);
    sqlite3_result_double(ctx, val(argText(argv[0])));
}

}  // namespace

bool jetIsNumeric(const char* t, int len) {
    if (!t) return false;
    int i = 0;
    while (i < len && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
    if (i < len && (t[i] == '+' || t[i] == '-')) ++i;
    int digits = 0, points = 0;
    while (i < len) {
        const char c = t[i];
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.') {
            if (++points > 1) return false;
        } else if (c == ',') {
            // thousands separators are accepted as in the old engine
        } else
            break;
        ++i;
    }
    while (i < len && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
    return digits > 0 && i == len;
}

void registerJetFunctions(sqlite3* db) {
    const int f = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "MID", 2, f, nullptr, fnMid, nullptr, nullptr);
    sqlite3_create_function(db, "MID", 3, f, nullptr, fnMid, nullptr, nullptr);
    sqlite3_create_function(db, "LEN", 1, f, nullptr, fnLen, nullptr, nullptr);
    sqlite3_create_function(db, "ISNUMERIC", 1, f, nullptr, fnIsNumeric, nullptr, nullptr);
    sqlite3_create_function(db, "VAL", 1, f, nullptr, fnVal, nullptr, nullptr);
}
