/*
 * Turns R1C1 formula text into a tree of nodes, evaluates it for one cell and writes it back as
 * text. SpreadFormulaParser reads the text by recursive descent and appends nodes to the formula's
 * m_nodes; nodes refer to each other by index, and m_root is set only once the whole text has been
 * read. Evaluation and writing then walk the tree from m_root, and both give an empty result while
 * it is -1. The depth limits applied during parsing are what bound that later recursion.
 * shiftRows() edits the references in place, so the tree needs no new parse when rows move.
 */
#include "grid/SpreadFormula.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Deepest nesting of parentheses, signs and operators a formula may have; evaluation and
// writing recurse as deep as the formula.
constexpr int kMaxDepth = 200;
// Deepest recursion of the parser (two levels a parenthesis).
constexpr int kMaxLevel = 3 * kMaxDepth;
// Largest row or column number (and offset) a reference may name.
constexpr int kMaxIndex = 10000000;
}  // namespace

// Every parsing method returns a node index or -1, and -1 passes up through all callers. The
// position i moves only forward, except where integer() puts it back after finding no digits. The
// text is held by reference and must outlive the parser.
class SpreadFormulaParser {
public:
    SpreadFormulaParser(const QString& t, SpreadFormula& f) : s(t), f(f) {}
    bool run() {
        skip();
        if (peek() == u'=') ++i;
        // Precedence comes from the call chain: expr() takes sums, term() products, unary() signs,
        // primary() the rest. So 1+2*3 becomes Add(1, Mul(2, 3)).
        int n = expr();
        skip();
        if (n >= 0 && i != s.size()) fail(QStringLiteral("수식을 끝까지 읽을 수 없습니다."));
        if (n < 0 || !error.isEmpty()) return false;
        f.m_root = n;
        return true;
    }
    QString error;

private:
    const QString& s;
    SpreadFormula& f;
    qsizetype i = 0;
    int level = 0;            // recursion depth of the parser
    std::vector<int> depths;  // depth of each node's subtree
    using Node = SpreadFormula::Node;

    // Keeps the first reason only, so the innermost cause survives while callers unwind. A -1
    // returned without a reason gets the general message in parse().
    int fail(const QString& why) {
        if (error.isEmpty()) error = why;
        return -1;
    }
    int tooDeep() { return fail(QStringLiteral("수식이 너무 깊게 겹쳐 있습니다.")); }
    // Skips blanks first, so they may stand between tokens. At the end of the text it gives a null
    // character, which matches no token.
    QChar peek() {
        skip();
        return i < s.size() ? s[i].toUpper() : QChar();
    }
    void skip() {
        while (i < s.size() && s[i].isSpace()) ++i;
    }
    // Records the subtree depth with each node, so the check costs one lookup per operand. A chain
    // such as 1+1+1 leans left and adds a level per operator without deepening the parser's
    // recursion: 200 terms have depth 200, and one more is refused here. Sum nodes count as depth
    // 1 because their right links form a list that is walked by a loop.
    int add(Node n) {
        int d = 1;
        if (n.op != Node::Num && n.op != Node::Cell && n.op != Node::Sum) {
            if (n.left >= 0) d = std::max(d, depths[size_t(n.left)] + 1);
            if (n.right >= 0) d = std::max(d, depths[size_t(n.right)] + 1);
        }
        if (d > kMaxDepth) return tooDeep();
        f.m_nodes.push_back(n);
        depths.push_back(d);
        return int(f.m_nodes.size()) - 1;
    }
    int bin(Node::Op op, int l, int r) {
        if (l < 0 || r < 0) return -1;
        Node n;
        n.op = op;
        n.left = l;
        n.right = r;
        return add(n);
    }
    // Guards the recursion of expr/unary.
    struct Level {
        int& l;
        explicit Level(int& v) : l(++v) {}
        ~Level() { --l; }
    };
    int expr() {
        Level guard(level);
        if (level > kMaxLevel) return tooDeep();
        int l = term();
        while (l >= 0) {
            QChar c = peek();
            if (c != u'+' && c != u'-') break;
            ++i;
            // The result becomes the left operand of the next round, which makes equal operators
            // group from the left: 9-3-2 is (9-3)-2 = 4.
            l = bin(c == u'+' ? Node::Add : Node::Sub, l, term());
        }
        return l;
    }
    int term() {
        int l = unary();
        while (l >= 0) {
            QChar c = peek();
            if (c != u'*' && c != u'/') break;
            ++i;
            l = bin(c == u'*' ? Node::Mul : Node::Div, l, unary());
        }
        return l;
    }
    int unary() {
        Level guard(level);
        if (level > kMaxLevel) return tooDeep();
        QChar c = peek();
        if (c == u'-' || c == u'+') {
            ++i;
            int o = unary();
            // A plus sign leaves no node behind; its operand is returned as it is.
            if (o < 0 || c == u'+') return o;
            Node n;
            n.op = Node::Neg;
            n.left = o;
            return add(n);
        }
        return primary();
    }
    // Digits at i as a number up to kMaxIndex; signed only where a sign is allowed.
    bool integer(int& v, bool sign) {
        qsizetype st = i;
        bool neg = false;
        if (sign && i < s.size() && (s[i] == u'-' || s[i] == u'+')) neg = s[i++] == u'-';
        qsizetype ds = i;
        qint64 n = 0;
        while (i < s.size() && s[i].isDigit()) {
            n = n * 10 + s[i].digitValue();
            // Tested after each digit, so n never grows past about ten times the limit and cannot
            // overflow.
            if (n > kMaxIndex) {
                fail(QStringLiteral("셀 위치의 숫자가 너무 큽니다."));
                return false;
            }
            ++i;
        }
        // No digits is not an error here: i goes back before any sign and the caller decides. A
        // number that is too large also returns false but leaves an error set.
        if (i == ds) {
            i = st;
            return false;
        }
        v = int(neg ? -n : n);
        return true;
    }
    // R or C part: none (relative 0), n (absolute, no sign) or [n] (relative n, signed)
    bool refPart(int& v, bool& abs) {
        if (i < s.size() && s[i] == u'[') {
            ++i;
            if (!integer(v, true) || i >= s.size() || s[i] != u']') return false;
            ++i;
            abs = false;
            return true;
        }
        // A missing number means the formula's own row or column, so RC30 has relative row 0 and
        // fixed column 30. The error test tells that case from a number that was too large.
        abs = integer(v, false);
        if (!abs) v = 0;
        return error.isEmpty();
    }
    // Blanks are skipped only before the R. Inside a reference they end it, so "R1 C2" is not read
    // as one.
    bool ref(SpreadFormula::Ref& r) {
        skip();
        if (i >= s.size() || s[i].toUpper() != u'R') return false;
        ++i;
        if (!refPart(r.row, r.rowAbs)) return false;
        if (i >= s.size() || s[i].toUpper() != u'C') return false;
        ++i;
        return refPart(r.col, r.colAbs);
    }
    // digits [. digits] [E [sign] digits]
    int number() {
        qsizetype st = i;
        while (i < s.size() && (s[i].isDigit() || s[i] == u'.')) ++i;
        if (i < s.size() && s[i].toUpper() == u'E') {
            qsizetype e = i + 1;
            if (e < s.size() && (s[e] == u'+' || s[e] == u'-')) ++e;
            // The E is taken only when digits follow it, after an optional sign; otherwise i stays
            // on the E.
            if (e < s.size() && s[e].isDigit()) {
                i = e;
                while (i < s.size() && s[i].isDigit()) ++i;
            }
        }
        bool ok = false;
        Node n;
        n.num = s.mid(st, i - st).toDouble(&ok);
        if (!ok || !std::isfinite(n.num)) return fail(QStringLiteral("수식의 숫자를 읽을 수 없습니다."));
        return add(n);
    }
    int primary() {
        QChar c = peek();
        if (c == u'(') {
            ++i;
            int n = expr();
            if (n < 0) return -1;
            if (peek() != u')') return fail(QStringLiteral("괄호가 닫히지 않았습니다."));
            ++i;
            return n;
        }
        if (c.isDigit() || c == u'.') return number();
        if (s.mid(i, 3).compare(QLatin1String("SUM"), Qt::CaseInsensitive) == 0) {
            i += 3;
            if (peek() != u'(') return -1;
            ++i;
            int first = -1, last = -1;
            for (;;) {
                // Each range gets its own Sum node, linked to the one before through right, and
                // the first stands for the whole SUM. A single reference is a range whose two ends
                // are equal.
                Node n;
                n.op = Node::Sum;
                if (!ref(n.a)) return -1;
                n.b = n.a;
                if (peek() == u':') {
                    ++i;
                    if (!ref(n.b)) return -1;
                }
                int k = add(n);
                if (k < 0) return -1;
                if (last >= 0)
                    f.m_nodes[size_t(last)].right = k;
                else
                    first = k;
                last = k;
                if (peek() != u',') break;
                ++i;
            }
            if (peek() != u')') return fail(QStringLiteral("괄호가 닫히지 않았습니다."));
            ++i;
            return first;
        }
        Node n;
        n.op = Node::Cell;
        return ref(n.a) ? add(n) : -1;
    }
};

std::shared_ptr<SpreadFormula> SpreadFormula::parse(const QString& text, QString* error) {
    auto f = std::make_shared<SpreadFormula>();
    SpreadFormulaParser p(text, *f);
    const bool ok = !text.trimmed().isEmpty() && p.run();
    if (error)
        *error = ok                   ? QString()
                 : !p.error.isEmpty() ? p.error
                                      : QStringLiteral("수식의 형식이 올바르지 않습니다.");
    return ok ? f : nullptr;
}

// Lives for one eval() call only, since it refers to the caller's cell function. The budget is
// mutable so that all SUMs of the formula draw on it through the const context.
struct SpreadFormula::EvalContext {
    int col, row;
    const CellValue& cell;
    Extent extent;
    mutable qint64 budget;  // cells the ranges may still read
};

double SpreadFormula::eval(int col, int row, const CellValue& cell, Extent extent) const {
    if (m_root < 0) return 0.0;
    // With 10 columns and 100 rows the budget is 1000 cells: one SUM over the whole grid passes, a
    // second one in the same formula gives NaN.
    const EvalContext at{col, row, cell, extent, qint64(std::max(extent.cols, 0)) * std::max(extent.rows, 0)};
    return evalNode(m_root, at);
}

double SpreadFormula::evalNode(int k, const EvalContext& at) const {
    const Node& n = m_nodes[k];
    auto rowOf = [&](const Ref& r) { return r.rowAbs ? r.row : at.row + r.row; };
    auto colOf = [&](const Ref& r) { return r.colAbs ? r.col : at.col + r.col; };
    switch (n.op) {
        case Node::Num:
            return n.num;
        case Node::Cell:
            // Single references are neither clipped to the extent nor counted against the budget;
            // the cell function receives the numbers as computed.
            return at.cell(colOf(n.a), rowOf(n.a));
        case Node::Sum: {
            double sum = 0;
            for (int s = k; s >= 0; s = m_nodes[s].right) {
                const Node& r = m_nodes[s];
                int r1 = rowOf(r.a), r2 = rowOf(r.b), c1 = colOf(r.a), c2 = colOf(r.b);
                // The corners may be given in any order, and relative ends can change places from
                // cell to cell.
                if (r1 > r2) std::swap(r1, r2);
                if (c1 > c2) std::swap(c1, c2);
                // Cells past the grid are empty: read only the part inside it.
                r1 = std::max(r1, 1), c1 = std::max(c1, 1);
                r2 = std::min(r2, at.extent.rows), c2 = std::min(c2, at.extent.cols);
                if (r1 > r2 || c1 > c2) continue;
                at.budget -= qint64(c2 - c1 + 1) * (r2 - r1 + 1);
                if (at.budget < 0) return std::numeric_limits<double>::quiet_NaN();
                // The formula's own cell is left out, so a total may stand inside the range it
                // sums. Cells covered by two ranges count twice.
                for (int cc = c1; cc <= c2; ++cc)
                    for (int rr = r1; rr <= r2; ++rr)
                        if (cc != at.col || rr != at.row) sum += at.cell(cc, rr);
            }
            return sum;
        }
        case Node::Add:
            return evalNode(n.left, at) + evalNode(n.right, at);
        case Node::Sub:
            return evalNode(n.left, at) - evalNode(n.right, at);
        case Node::Mul:
            return evalNode(n.left, at) * evalNode(n.right, at);
        case Node::Div: {
            // The divisor goes first, so a zero ends the division before the dividend is
            // evaluated. A NaN divisor is not equal to zero and simply carries on into the result.
            double d = evalNode(n.right, at);
            if (d == 0) return std::numeric_limits<double>::quiet_NaN();
            return evalNode(n.left, at) / d;
        }
        case Node::Neg:
            return -evalNode(n.left, at);
    }
    return 0;
}

bool SpreadFormula::hasAbsoluteRows() const {
    for (const Node& n : m_nodes)
        if ((n.op == Node::Cell || n.op == Node::Sum) && (n.a.rowAbs || n.b.rowAbs)) return true;
    return false;
}

// Only fixed rows change; relative ones move along with their cell. Deleting rows 3 to 5 (at 3,
// count -3) turns R8 into R5. A range start in the gap moves to row 3 and an end to row 2, so R2
// to R4 becomes R2 to R2 and R4 to R8 becomes R3 to R5.
void SpreadFormula::shiftRows(int at, int count) {
    for (Node& n : m_nodes) {
        if (n.op != Node::Cell && n.op != Node::Sum) continue;
        bool range = n.op == Node::Sum;
        for (Ref* r : {&n.a, &n.b}) {
            if (!r->rowAbs) continue;
            bool isEnd = range && r == &n.b;
            // In 64 bits: no row number or count can overflow; the result stays a row parse() reads.
            qint64 row = r->row;
            if (count > 0) {
                if (row >= at) row += count;
            } else {
                const qint64 last = qint64(at) - count - 1;  // last deleted row
                if (row > last)
                    row += count;
                else if (row >= at)
                    row = isEnd ? qint64(at) - 1 : at;
            }
            r->row = int(std::clamp<qint64>(row, 0, kMaxIndex));
        }
        if (range && n.a.rowAbs && n.b.rowAbs && n.b.row < n.a.row) n.b.row = n.a.row - 1;
    }
}

QString SpreadFormula::refText(const Ref& r) {
    auto part = [](QChar p, int v, bool abs) {
        QString s(p);
        // A relative 0 is written as the bare letter, which refPart() reads back as relative 0.
        if (abs)
            s += QString::number(v);
        else if (v != 0)
            s += u'[' + QString::number(v) + u']';
        return s;
    };
    return part(u'R', r.row, r.rowAbs) + part(u'C', r.col, r.colAbs);
}

QString SpreadFormula::nodeText(int k) const {
    const Node& n = m_nodes[k];
    switch (n.op) {
        case Node::Num:
            return QString::number(n.num, 'g', 15);
        case Node::Cell:
            return refText(n.a);
        case Node::Sum: {
            QStringList parts;
            for (int s = k; s >= 0; s = m_nodes[s].right) {
                const Node& r = m_nodes[s];
                QString t = refText(r.a);
                if (r.b.row != r.a.row || r.b.col != r.a.col || r.b.rowAbs != r.a.rowAbs ||
                    r.b.colAbs != r.a.colAbs)
                    t += u':' + refText(r.b);
                parts << t;
            }
            return QStringLiteral("SUM(") + parts.join(u',') + u')';
        }
        case Node::Neg:
            return u'-' + nodeText(n.left);
        default:
            break;
    }
    // The two leading blanks match the + 2 in the index. Add, Sub, Mul and Div must stay
    // consecutive and in this order in Node::Op. Every operation is put in parentheses, so 1+2*3
    // is written (1+(2*3)) and grouping never depends on precedence.
    static const char* ops = "  +-*/";
    return u'(' + nodeText(n.left) + QChar::fromLatin1(ops[n.op - Node::Add + 2]) + nodeText(n.right) + u')';
}

QString SpreadFormula::text() const { return m_root < 0 ? QString() : nodeText(m_root); }
