#pragma once
// Fixed point with four decimal places: sums of balances and stock are added up in it so that
// the order of the additions cannot change the result. Conversion rounds to the nearest 1/10000,
// ties to even (2.00005 -> 2.0000, 2.00015 -> 2.0002).
#include <QString>
#include <QtGlobal>

class Fixed4 {
public:
    Fixed4() = default;
    static Fixed4 fromDouble(double v);
    static Fixed4 fromUnits(qint64 units) {
        Fixed4 f;
        f.m_units = units;
        return f;
    }
    qint64 units() const { return m_units; }  // the value times 10000
    double toDouble() const { return double(m_units) / 10000.0; }
    // Plain decimal text without trailing zeros: "1100", "-2.5", "0.0001".
    QString text() const;
    Fixed4& operator+=(Fixed4 o) {
        m_units += o.m_units;
        return *this;
    }
    Fixed4& operator+=(double v) { return *this += fromDouble(v); }
    friend bool operator==(Fixed4 a, Fixed4 b) { return a.m_units == b.m_units; }

private:
    qint64 m_units = 0;
};
