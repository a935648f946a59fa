#include "grid/xlsread/XlsFormulas.h"

#include <QFile>
#include <cstring>

#include "common/CodePageText.h"
#include "grid/Workbook.h"
#include "grid/xlsread/XlsStream.h"

namespace xlsformulas {

namespace {

constexpr quint16 kFormula = 0x0006, kEof = 0x000A, kContinue = 0x003C, kBoundSheet = 0x0085,
                  kString = 0x0207, kBof = 0x0809, kBiff8 = 0x0600, kBiff5 = 0x0500, kSharedFormula = 0x04BC,
                  kArray = 0x0221, kTable = 0x0236, kDateMode = 0x0022, kXf = 0x00E0, kFormat = 0x041E,
                  kNumber = 0x0203, kRk = 0x027E, kMulRk = 0x00BD, kBoolErr = 0x0205, kCodePage = 0x0042;

quint16 u16(const QByteArray& b, qsizetype at) {
    return quint16(quint8(b[at]) | (quint16(quint8(b[at + 1])) << 8));
}
quint32 u32(const QByteArray& b, qsizetype at) {
    return quint32(u16(b, at)) | (quint32(u16(b, at + 2)) << 16);
}

struct Record {
    quint16 type = 0;
    QByteArray data;
};

// The records of the stream from offset, one at a time; false at the end or at a record that
// runs past the stream.
class Records {
public:
    Records(const QByteArray& s, qsizetype offset) : m_s(s), m_at(offset) {}
    bool next(Record& r) {
        if (m_at < 0 || m_at + 4 > m_s.size()) return false;
        const quint16 type = u16(m_s, m_at), len = u16(m_s, m_at + 2);
        if (m_at + 4 + len > m_s.size()) return false;
        r.type = type;
        r.data = m_s.mid(m_at + 4, len);
        m_at += 4 + len;
        return true;
    }
    // The type of the next record, without taking it; 0 at the end.
    quint16 peek() const { return m_at >= 0 && m_at + 4 <= m_s.size() ? u16(m_s, m_at) : 0; }

private:
    const QByteArray& m_s;
    qsizetype m_at;
};

// count characters of an unicode string from at: one option byte (bit 0: two bytes a character),
// then the characters; a CONTINUE record carries on with an option byte of its own.
bool unicodeChars(Records& recs, const QByteArray& first, qsizetype at, int count, QString& out) {
    QByteArray part = first;
    while (out.size() < count) {
        if (at >= part.size()) {
            Record c;
            if (recs.peek() != kContinue || !recs.next(c)) return false;
            part = c.data;
            at = 0;
        }
        const bool wide = quint8(part[at++]) & 1;
        while (out.size() < count && at + (wide ? 2 : 1) <= part.size()) {
            out.append(wide ? QChar(u16(part, at)) : QChar(char16_t(quint8(part[at]))));
            at += wide ? 2 : 1;
        }
        if (out.size() < count && at < part.size()) return false;
    }
    return true;
}

// The stream's BIFF version, as its first BOF names it, and the code page of its byte strings.
struct Biff {
    bool v8 = true;       // BIFF8 (Excel 97 on); else BIFF5 (Excel 5.0 and 95)
    int codePage = 1252;  // of BIFF5's byte strings, from the CODEPAGE record
};

// Nothing for a stream of another version.
std::optional<Biff> biffOf(const QByteArray& stream) {
    Records recs(stream, 0);
    Record r;
    if (!recs.next(r) || r.type != kBof || r.data.size() < 2) return std::nullopt;
    Biff b;
    if (u16(r.data, 0) == kBiff5)
        b.v8 = false;
    else if (u16(r.data, 0) != kBiff8)
        return std::nullopt;
    while (recs.next(r) && r.type != kEof)
        if (r.type == kCodePage && r.data.size() >= 2) {
            b.codePage = u16(r.data, 0);
            break;
        }
    return b;
}

// count characters from at: BIFF8's unicode string, or BIFF5's bytes in the code page.
bool chars(const Biff& b, Records& recs, const QByteArray& data, qsizetype at, int count, QString& out) {
    if (b.v8) return unicodeChars(recs, data, at, count, out);
    if (at < 0 || at + count > data.size()) return false;
    const std::optional<QString> t = textInCodePage(b.codePage, data.mid(at, count));
    if (!t) return false;
    out = *t;
    return true;
}

QString errorText(quint8 code) {
    switch (code) {
        case 0x00:
            return QStringLiteral("#NULL!");
        case 0x07:
            return QStringLiteral("#DIV/0!");
        case 0x0F:
            return QStringLiteral("#VALUE!");
        case 0x17:
            return QStringLiteral("#REF!");
        case 0x1D:
            return QStringLiteral("#NAME?");
        case 0x24:
            return QStringLiteral("#NUM!");
        case 0x2A:
            return QStringLiteral("#N/A");
        default:
            return QStringLiteral("#ERROR(%1)").arg(code);
    }
}

struct Sheet {
    quint32 offset = 0;
    QString name;
};

// The sheets the globals name, in their order; empty for a stream that is neither BIFF8 nor BIFF5.
std::vector<Sheet> boundSheets(const QByteArray& stream) {
    std::vector<Sheet> out;
    const std::optional<Biff> biff = biffOf(stream);
    if (!biff) return out;
    Records recs(stream, 0);
    Record r;
    recs.next(r);
    while (recs.next(r) && r.type != kEof) {
        if (r.type != kBoundSheet || r.data.size() < 8) continue;
        Sheet s;
        s.offset = u32(r.data, 0);
        QString name;
        if (chars(*biff, recs, r.data, 7, quint8(r.data[6]), name)) s.name = name;
        out.push_back(s);
    }
    return out;
}

// Past the BOF record of the sheet named name, else of the index-th sheet; nothing when there is
// no such sheet.
std::optional<qsizetype> sheetStart(const QByteArray& stream, const QString& name, int index) {
    const std::vector<Sheet> sheets = boundSheets(stream);
    const Sheet* sheet = nullptr;
    for (const Sheet& s : sheets)
        if (s.name == name) sheet = &s;
    if (!sheet && index >= 0 && size_t(index) < sheets.size()) sheet = &sheets[size_t(index)];
    if (!sheet || sheet->offset >= quint32(stream.size())) return std::nullopt;
    Records recs(stream, qsizetype(sheet->offset));
    Record r;
    if (!recs.next(r) || r.type != kBof) return std::nullopt;
    return qsizetype(sheet->offset) + 4 + r.data.size();
}

// An RK value: a 30-bit integer or the high bits of a double, bit 0 telling a hundredth.
double rkValue(quint32 rk) {
    double v = 0;
    if (rk & 2) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return rk & 1 ? v / 100 : v;
}

}  // namespace

workbook::NumKind Formats::kind(int xf) const {
    if (xf < 0 || size_t(xf) >= xfFormat.size()) return workbook::NumKind::Plain;
    const int id = xfFormat[size_t(xf)];
    const auto it = codes.find(id);
    return it != codes.end() ? workbook::codeKind(it->second) : workbook::builtinKind(id);
}

QString Formats::code(int xf) const {
    if (xf < 0 || size_t(xf) >= xfFormat.size()) return {};
    const auto it = codes.find(xfFormat[size_t(xf)]);
    return it != codes.end() ? it->second : QString();
}

Formats bookFormats(const QByteArray& stream) {
    Formats out;
    const std::optional<Biff> biff = biffOf(stream);
    if (!biff) return out;
    Records recs(stream, 0);
    Record r;
    recs.next(r);
    while (recs.next(r) && r.type != kEof) {
        if (r.type == kDateMode && r.data.size() >= 2) {
            out.date1904 = u16(r.data, 0) != 0;
        } else if (r.type == kXf && r.data.size() >= 4 && out.xfFormat.size() < 65536) {
            out.xfFormat.push_back(u16(r.data, 2));
        } else if (r.type == kFormat && r.data.size() >= (biff->v8 ? 5 : 3)) {
            // BIFF8 counts the characters in two bytes, BIFF5 in one
            QString code;
            const bool read = biff->v8 ? chars(*biff, recs, r.data, 4, u16(r.data, 2), code)
                                       : chars(*biff, recs, r.data, 3, quint8(r.data[2]), code);
            if (read) out.codes[u16(r.data, 0)] = code;
        }
    }
    return out;
}

std::vector<NumberCell> sheetNumbers(const QByteArray& stream, const QString& name, int index,
                                     const std::vector<bool>& xfs) {
    std::vector<NumberCell> out;
    const std::optional<qsizetype> start = sheetStart(stream, name, index);
    if (!start) return out;
    const auto wanted = [&](int xf) { return size_t(xf) < xfs.size() && xfs[size_t(xf)]; };
    Records recs(stream, *start);
    Record r;
    while (out.size() < size_t(workbook::kMaxCells) && recs.next(r) && r.type != kEof) {
        if (r.type == kNumber && r.data.size() >= 14 && wanted(u16(r.data, 4))) {
            double v = 0;
            std::memcpy(&v, r.data.constData() + 6, sizeof v);
            out.push_back({u16(r.data, 0), u16(r.data, 2), u16(r.data, 4), v});
        } else if (r.type == kRk && r.data.size() >= 10 && wanted(u16(r.data, 4))) {
            out.push_back({u16(r.data, 0), u16(r.data, 2), u16(r.data, 4), rkValue(u32(r.data, 6))});
        } else if (r.type == kMulRk && r.data.size() >= 6) {
            const int row = u16(r.data, 0), first = u16(r.data, 2);
            for (qsizetype at = 4, col = first; at + 6 <= r.data.size() - 2; at += 6, ++col)
                if (wanted(u16(r.data, at)))
                    out.push_back({row, int(col), u16(r.data, at), rkValue(u32(r.data, at + 2))});
        }
    }
    return out;
}

std::optional<QByteArray> workbookStream(const QString& path) {
    return xlsstream::readStream(QFile::encodeName(path).toStdString(), {"Workbook", "Book"},
                                 workbook::kMaxPartBytes);
}

std::vector<Result> sheetFormulas(const QByteArray& stream, const QString& name, int index) {
    std::vector<Result> out;
    const std::optional<qsizetype> start = sheetStart(stream, name, index);
    const std::optional<Biff> biff = biffOf(stream);
    if (!start || !biff) return out;
    Records recs(stream, *start);
    Record r;
    while (out.size() < size_t(workbook::kMaxCells) && recs.next(r) && r.type != kEof) {
        // an error constant or a boolean: a BOOLERR record, its flag telling an error
        if (r.type == kBoolErr && r.data.size() >= 8) {
            Result e;
            e.row = u16(r.data, 0);
            e.col = u16(r.data, 2);
            e.xf = u16(r.data, 4);
            if (r.data[7] != 0) {
                e.text = errorText(quint8(r.data[6]));
            } else {
                e.kind = Result::Kind::Boolean;
                e.number = r.data[6] != 0 ? 1 : 0;
            }
            out.push_back(e);
            continue;
        }
        if (r.type != kFormula || r.data.size() < 20) continue;
        Result x;
        x.row = u16(r.data, 0);
        x.col = u16(r.data, 2);
        x.xf = u16(r.data, 4);
        const QByteArray value = r.data.mid(6, 8);
        if (u16(value, 6) != 0xFFFF) {
            double v = 0;
            std::memcpy(&v, value.constData(), sizeof v);  // little-endian IEEE, as the file stores it
            x.kind = Result::Kind::Number;
            x.number = v;
        } else if (value[0] == 0) {
            // a text: in the STRING record that follows (after the shared or array formula)
            x.text = QStringLiteral("#TEXT?");
            Record s;
            while ((recs.peek() == kSharedFormula || recs.peek() == kArray || recs.peek() == kTable) &&
                   recs.next(s))
                continue;
            QString t;
            if (recs.peek() == kString && recs.next(s) && s.data.size() >= 2 &&
                chars(*biff, recs, s.data, 2, u16(s.data, 0), t)) {
                x.kind = Result::Kind::Text;
                x.text = t;
            }
        } else if (value[0] == 1) {
            x.kind = Result::Kind::Boolean;
            x.number = value[2] != 0 ? 1 : 0;
        } else if (value[0] == 2) {
            x.text = errorText(quint8(value[2]));
        } else if (value[0] == 3) {
            x.kind = Result::Kind::Text;
        } else {
            x.text = QStringLiteral("#?");
        }
        out.push_back(x);
    }
    return out;
}

}  // namespace xlsformulas
