#include "grid/SpreadFormula.h"

#include <cmath>
#include <limits>

class SpreadFormulaParser {
public:
    SpreadFormulaParser(const QString& t, SpreadFormula& f) : s(t), f(f) {}
    bool run() {
        skip();
        if (peek() == u'=') ++i;
        int n = expr();
        skip();
        if (n < 0 || i != s.size()) return false;
        f.m_root = n;
        return true;
    }

private:
    const QString& s;
    SpreadFormula& f;
    qsizetype i = 0;
    using Node = SpreadFormula::Node;

    QChar peek() {
        skip();
        return i < s.size() ? s[i].toUpper() : QChar();
    }
    void skip() {
        while (i < s.size() && s[i].isSpace()) ++i;
    }
    int add(Node n) {
        f.m_nodes.push_back(n);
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
    int expr() {
        int l = term();
        while (l >= 0) {
            QChar c = peek();
            if (c != u'+' && c != u'-') break;
            ++i;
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
        QChar c = peek();
        if (c == u'-' || c == u'+') {
            ++i;
            int o = unary();
            if (o < 0 || c == u'+') return o;
            Node n;
            n.op = Node::Neg;
            n.left = o;
            return add(n);
        }
        return primary();
    }
    bool integer(int& v) {
        qsizetype st = i;
        bool neg = false;
        if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) neg = s[i++] == u'-';
        qsizetype ds = i;
        while (i < s.size() && s[i].isDigit()) ++i;
        if (i == ds) {
            i = st;
            return false;
        }
        v = s.mid(ds, i - ds).toInt();
        if (neg) v = -v;
        return true;
    }
    // R or C part: none (relative 0), n (absolute) or [n] (relative n)
    bool refPart(int& v, bool& abs) {
        if (i < s.size() && s[i] == u'[') {
            ++i;
            if (!integer(v) || i >= s.size() || s[i] != u']') return false;
            ++i;
            abs = false;
            return true;
        }
        abs = integer(v);
        if (!abs) v = 0;
        return true;
    }
    bool ref(SpreadFormula::Ref& r) {
        skip();
        if (i >= s.size() || s[i].toUpper() != u'R') return false;
        ++i;
        if (!refPart(r.row, r.rowAbs)) return false;
        if (i >= s.size() || s[i].toUpper() != u'C') return false;
        ++i;
        return refPart(r.col, r.colAbs);
    }
    int primary() {
        QChar c = peek();
        if (c == u'(') {
            ++i;
            int n = expr();
            if (peek() != u')') return -1;
            ++i;
            return n;
        }
        if (c.isDigit() || c == u'.') {
            qsizetype st = i;
            while (i < s.size() && (s[i].isDigit() || s[i] == u'.')) ++i;
            bool ok = false;
            Node n;
            n.num = s.mid(st, i - st).toDouble(&ok);
            return ok ? add(n) : -1;
        }
        if (s.mid(i, 3).compare(QLatin1String("SUM"), Qt::CaseInsensitive) == 0) {
            i += 3;
            if (peek() != u'(') return -1;
            ++i;
            int first = -1, last = -1;
            for (;;) {
                Node n;
                n.op = Node::Sum;
                if (!ref(n.a)) return -1;
                n.b = n.a;
                if (peek() == u':') {
                    ++i;
                    if (!ref(n.b)) return -1;
                }
                int k = add(n);
                if (last >= 0) f.m_nodes[last].right = k;
                else first = k;
                last = k;
                if (peek() != u',') break;
                ++i;
            }
            if (peek() != u')') return -1;
            ++i;
            return first;
        }
        Node n;
        n.op = Node::Cell;
        return ref(n.a) ? add(n) : -1;
    }
};

std::shared_ptr<SpreadFormula> SpreadFormula::parse(const QString& text) {
    auto f = std::make_shared<SpreadFormula>();
    SpreadFormulaParser p(text, *f);
    if (text.trimmed().isEmpty() || !p.run()) return nullptr;
    return f;
}

double SpreadFormula::eval(int col, int row, const CellValue& cell) const {
    return m_root < 0 ? 0.0 : evalNode(m_root, col, row, cell);
}

double SpreadFormula::evalNode(int k, int col, int row, const CellValue& cell) const {
    const Node& n = m_nodes[k];
    auto rowOf = [&](const Ref& r) { return r.rowAbs ? r.row : row + r.row; };
    auto colOf = [&](const Ref& r) { return r.colAbs ? r.col : col + r.col; };
    switch (n.op) {
        case Node::Num: return n.num;
        case Node::Cell: return cell(colOf(n.a), rowOf(n.a));
        case Node::Sum: {
            double sum = 0;
            for (int s = k; s >= 0; s = m_nodes[s].right) {
                const Node& r = m_nodes[s];
                int r1 = rowOf(r.a), r2 = rowOf(r.b), c1 = colOf(r.a), c2 = colOf(r.b);
                if (r1 > r2) std::swap(r1, r2);
                if (c1 > c2) std::swap(c1, c2);
                for (int cc = c1; cc <= c2; ++cc)
                    for (int rr = r1; rr <= r2; ++rr)
                        if (cc != col || rr != row) sum += cell(cc, rr);
            }
            return sum;
        }
        case Node::Add: return evalNode(n.left, col, row, cell) + evalNode(n.right, col, row, cell);
        case Node::Sub: return evalNode(n.left, col, row, cell) - evalNode(n.right, col, row, cell);
        case Node::Mul: return evalNode(n.left, col, row, cell) * evalNode(n.right, col, row, cell);
        case Node::Div: {
            double d = evalNode(n.right, col, row, cell);
            if (d == 0) return std::numeric_limits<double>::quiet_NaN();
            return evalNode(n.left, col, row, cell) / d;
        }
        case Node::Neg: return -evalNode(n.left, col, row, cell);
    }
    return 0;
}

bool SpreadFormula::hasAbsoluteRows() const {
    for (const Node& n : m_nodes)
        if ((n.op == Node::Cell || n.op == Node::Sum) && (n.a.rowAbs || n.b.rowAbs)) return true;
    return false;
}

void SpreadFormula::shiftRows(int at, int count) {
    for (Node& n : m_nodes) {
        if (n.op != Node::Cell && n.op != Node::Sum) continue;
        bool range = n.op == Node::Sum;
        for (Ref* r : {&n.a, &n.b}) {
            if (!r->rowAbs) continue;
            bool isEnd = range && r == &n.b;
            if (count > 0) {
                if (r->row >= at) r->row += count;
            } else {
                int last = at - count - 1;  // last deleted row
                if (r->row > last) r->row += count;
                else if (r->row >= at) r->row = isEnd ? at - 1 : at;
            }
        }
        if (range && n.a.rowAbs && n.b.rowAbs && n.b.row < n.a.row) n.b.row = n.a.row - 1;
    }
}

QString SpreadFormula::refText(const Ref& r) {
    auto part = [](QChar p, int v, bool abs) {
        QString s(p);
        if (abs) s += QString::number(v);
        else if (v != 0) s += u'[' + QString::number(v) + u']';
        return s;
    };
    return part(u'R', r.row, r.rowAbs) + part(u'C', r.col, r.colAbs);
}

QString SpreadFormula::nodeText(int k) const {
    const Node& n = m_nodes[k];
    switch (n.op) {
        case Node::Num: return QString::number(n.num, 'g', 15);
        case Node::Cell: return refText(n.a);
        case Node::Sum: {
            QStringList parts;
            for (int s = k; s >= 0; s = m_nodes[s].right) {
                const Node& r = m_nodes[s];
                QString t = refText(r.a);
                if (r.b.row != r.a.row || r.b.col != r.a.col || r.b.rowAbs != r.a.rowAbs) t += u':' + refText(r.b);
                parts << t;
            }
            return QStringLiteral("SUM(") + parts.join(u',') + u')';
        }
        case Node::Neg: return u'-' + nodeText(n.left);
        default: break;
    }
    static const char* ops = "  +-*/";
    return u'(' + nodeText(n.left) + QChar::fromLatin1(ops[n.op - Node::Add + 2]) + nodeText(n.right) + u')';
}

QString SpreadFormula::text() const { return m_root < 0 ? QString() : nodeText(m_root); }
