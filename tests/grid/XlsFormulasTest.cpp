// The stored results of formula cells, read from BIFF8 records built here byte by byte: numbers,
// texts in the record after the formula (split over a continuation), booleans, errors, empty
// texts, the sheet found by its name, and a record cut short ending the reading.
#include <gtest/gtest.h>

#include <QtEndian>
#include <cstring>

#include "grid/xlsread/XlsFormulas.h"

namespace {

using xlsformulas::Result;
using Kind = Result::Kind;

QByteArray le16(int v) {
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}
QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b;
}
QByteArray record(int type, const QByteArray& data) { return le16(type) + le16(int(data.size())) + data; }
QByteArray bof() { return record(0x0809, le16(0x0600) + le16(0x0010) + QByteArray(12, '\0')); }
QByteArray eof() { return record(0x000A, {}); }
QByteArray wide(const QString& t) {
    QByteArray b;
    for (QChar c : t) b += le16(c.unicode());
    return b;
}
// A FORMULA record of a cell with its 8-byte result and an empty expression.
QByteArray formula(int row, int col, const QByteArray& result) {
    return record(0x0006, le16(row) + le16(col) + le16(15) + result + le16(0) + le32(0) + le16(0));
}
QByteArray number(double v) {
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &v, 8);
    return b;
}
// A special result: its kind byte, a value byte, and 0xFFFF at the end.
QByteArray special(char kind, char value) {
    QByteArray b(8, '\0');
    b[0] = kind;
    b[2] = value;
    b[6] = b[7] = '\xff';
    return b;
}
QByteArray boundSheet(quint32 offset, const QString& name) {
    return record(0x0085, le32(offset) + QByteArray(2, '\0') + QByteArray(1, char(name.size())) +
                              QByteArray(1, '\1') + wide(name));
}

// A workbook stream of two sheets, "첫째" (nothing) and "자료" (the given records).
QByteArray workbook(const QByteArray& sheetRecords) {
    const QByteArray empty = bof() + eof();
    const auto globalsSize = [&](quint32 a, quint32 b) {
        return bof() + boundSheet(a, QStringLiteral("첫째")) + boundSheet(b, QStringLiteral("자료")) + eof();
    };
    const quint32 start = quint32(globalsSize(0, 0).size());
    return globalsSize(start, start + quint32(empty.size())) + empty + bof() + sheetRecords;
}

TEST(XlsFormulas, EachKindOfStoredResult) {
    // "ab" in one byte a character, then "가" after a continuation in two
    const QByteArray text = record(0x0207, le16(3) + QByteArray(1, '\0') + QByteArray("ab")) +
                            record(0x003C, QByteArray(1, '\1') + wide(QStringLiteral("가")));
    const QByteArray stream = workbook(
        formula(2, 5, number(3000)) + formula(4, 6, special(0, 0)) + record(0x04BC, QByteArray(8, '\0')) +
        text + formula(1, 1, special(1, 1)) + formula(1, 2, special(2, 0x07)) + formula(1, 3, special(3, 0)) +
        formula(1, 4, special(2, 0x2A)) + eof());
    const std::vector<Result> got = xlsformulas::sheetFormulas(stream, QStringLiteral("자료"), 0);
    struct Want {
        int row, col;
        Kind kind;
        double number;
        const char* text;
    } const want[] = {{2, 5, Kind::Number, 3000, ""}, {4, 6, Kind::Text, 0, "ab가"},
                      {1, 1, Kind::Boolean, 1, ""},   {1, 2, Kind::Unread, 0, "#DIV/0!"},
                      {1, 3, Kind::Text, 0, ""},      {1, 4, Kind::Unread, 0, "#N/A"}};
    ASSERT_EQ(got.size(), std::size(want));
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].row, want[i].row);
        EXPECT_EQ(got[i].col, want[i].col);
        EXPECT_EQ(got[i].kind, want[i].kind);
        EXPECT_EQ(got[i].number, want[i].number);
        EXPECT_EQ(got[i].text, QString::fromUtf8(want[i].text));
    }
}

TEST(XlsFormulas, TheSheetByNameElseByIndexAndACutRecordEndsTheReading) {
    const QByteArray cells = formula(0, 0, number(1)) + formula(0, 1, number(2));
    const QByteArray whole = workbook(cells + eof());
    EXPECT_TRUE(xlsformulas::sheetFormulas(whole, QStringLiteral("첫째"), 1).empty()) << "the name decides";
    EXPECT_EQ(xlsformulas::sheetFormulas(whole, QStringLiteral("없음"), 1).size(), 2u);
    EXPECT_TRUE(xlsformulas::sheetFormulas(whole, QStringLiteral("없음"), 2).empty());
    // the second record cut in its middle, and a text result whose text record is missing
    const QByteArray cut = workbook(formula(3, 3, special(0, 0)) + cells).chopped(7);
    const std::vector<Result> got = xlsformulas::sheetFormulas(cut, QStringLiteral("자료"), 1);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].kind, Kind::Unread);
    EXPECT_EQ(got[1].number, 1);
    // not a BIFF8 stream at all
    EXPECT_TRUE(xlsformulas::sheetFormulas(QByteArray(100, '\x55'), QString(), 0).empty());
    EXPECT_TRUE(xlsformulas::sheetFormulas(QByteArray(), QString(), 0).empty());
}

}  // namespace
