#include "grid/SpreadCell.h"

#include <cmath>
#include <cstring>

static_assert(sizeof(SpreadCell) == 16);

namespace {
using Chars = QTypedArrayData<char16_t>;

char16_t* firstChar(QArrayData* d) { return Chars::dataStart(d, alignof(Chars::AlignmentDummy)); }

double bitsToNumber(quint64 w) {
    double v;
    std::memcpy(&v, &w, sizeof v);
    return v;
}
}  // namespace

SpreadCell::Kind SpreadCell::kind() const {
    if (m_d) return Text;
    return std::isnan(bitsToNumber(m_word)) ? Empty : Number;
}

QString SpreadCell::text() const {
    if (!m_d) return QString();
    m_d->ref();
    return QString(QString::DataPointer(static_cast<Chars*>(m_d), firstChar(m_d), qsizetype(m_word)));
}

double SpreadCell::number() const { return m_d ? std::nan("") : bitsToNumber(m_word); }

void SpreadCell::setText(const QString& t) {
    if (t.isEmpty()) {
        clear();
        return;
    }
    // the given characters shared when they start their own block
    // (the pointer's accessors are not const; nothing here changes it)
    auto& given = const_cast<QString::DataPointer&>(t.data_ptr());
    if (given.d_ptr() && given.freeSpaceAtBegin() == 0) {
        hold(given.d_ptr(), given.size);
        return;
    }
    // characters held elsewhere (a literal) or not from the start of their block are copied
    QString held(t.constData(), t.size());
    hold(held.data_ptr().d_ptr(), held.size());
}

void SpreadCell::hold(QArrayData* d, qsizetype size) {
    Q_ASSERT(d);
    d->ref();
    release();
    m_d = d;
    m_word = quint64(size);
}

void SpreadCell::setNumber(double v) {
    release();
    m_d = nullptr;
    if (std::isnan(v)) {
        m_word = kNothing;
        return;
    }
    std::memcpy(&m_word, &v, sizeof v);
}

void SpreadCell::release() noexcept {
    if (m_d && !m_d->deref()) Chars::deallocate(m_d);
    m_d = nullptr;
}
