#include "common/Arithmetic.h"

#include <cmath>

namespace {

class Parser {
public:
    explicit Parser(const QString& s) : m_s(s) {}

    std::optional<double> run() {
        auto v = sum();
        skipBlanks();
        if (!v || m_pos != m_s.size()) return std::nullopt;
        return v;
    }

private:
    void skipBlanks() {
        while (m_pos < m_s.size() && m_s[m_pos].isSpace()) ++m_pos;
    }
    bool take(QChar c) {
        skipBlanks();
        if (m_pos < m_s.size() && m_s[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    std::optional<double> sum() {
        auto v = product();
        while (v) {
            if (take(u'+')) {
                auto r = product();
                if (!r) return std::nullopt;
                *v += *r;
            } else if (take(u'-')) {
                auto r = product();
                if (!r) return std::nullopt;
                *v -= *r;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> product() {
        auto v = factor();
        while (v) {
            if (take(u'*')) {
                auto r = factor();
                if (!r) return std::nullopt;
                *v *= *r;
            } else if (take(u'/')) {
                auto r = factor();
                if (!r || *r == 0) return std::nullopt;
                *v /= *r;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> factor() {
        if (++m_depth > 200) return std::nullopt;
        std::optional<double> v;
        if (take(u'-')) {
            v = factor();
            if (v) *v = -*v;
        } else if (take(u'+')) {
            v = factor();
        } else if (take(u'(')) {
            v = sum();
            if (v && !take(u')')) v.reset();
        } else {
            v = number();
        }
        --m_depth;
        return v;
    }
    std::optional<double> number() {
        skipBlanks();
        const qsizetype start = m_pos;
        bool point = false;
        while (m_pos < m_s.size()) {
            const QChar c = m_s[m_pos];
            if (c >= u'0' && c <= u'9') {
                ++m_pos;
            } else if (c == u'.' && !point) {
                point = true;
                ++m_pos;
            } else {
                break;
            }
        }
        const QString digits = m_s.mid(start, m_pos - start);
        if (digits.isEmpty() || digits == QLatin1String(".")) return std::nullopt;
        bool ok = false;
        const double d = digits.toDouble(&ok);
        if (!ok || !std::isfinite(d)) return std::nullopt;
        return d;
    }

    const QString& m_s;
    qsizetype m_pos = 0;
    int m_depth = 0;
};

}  // namespace

std::optional<double> evalArithmetic(const QString& expr) {
    auto v = Parser(expr).run();
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

double arithmeticValue(const QString& expr) { return evalArithmetic(expr).value_or(0); }
