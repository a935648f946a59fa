#include "grid/SpreadCell.h"

#include <QAtomicInt>
#include <cmath>
#include <cstring>

static_assert(sizeof(SpreadCell) == 8);
static_assert(sizeof(void*) == 8, "the cell keeps an address in the bits of a NaN");

namespace {
using Chars = QTypedArrayData<char16_t>;

using spreadcellbits::kExponent;
using spreadcellbits::kSign;
constexpr int kSizeShift = 44;
constexpr quint64 kAddressBits = (quint64(1) << kSizeShift) - 1;  // an address >> 3
constexpr qsizetype kShortMax = 255;

// A text the short form cannot keep: its string, shared by the cells copied from one another.
struct LongText {
    QAtomicInt ref{1};
    QString text;
};

char16_t* firstChar(QArrayData* d) { return Chars::dataStart(d, alignof(Chars::AlignmentDummy)); }

double bitsToNumber(quint64 w) {
    double v;
    std::memcpy(&v, &w, sizeof v);
    return v;
}

bool isShort(quint64 w) {
    return (w & (kExponent | kSign)) == (kExponent | kSign) && (w & ~(kExponent | kSign));
}

// The address kept in the word's low bits, or the word for an address.
void* address(quint64 w) { return reinterpret_cast<void*>((w & kAddressBits) << 3); }
bool fits(const void* p) {
    const auto a = reinterpret_cast<quintptr>(p);
    return (a & 7) == 0 && (a >> 3) <= kAddressBits && a != 0;
}
quint64 word(const void* p) { return quint64(reinterpret_cast<quintptr>(p) >> 3); }
}  // namespace

QString SpreadCell::text() const {
    if (kind() != Text) return QString();
    if (!isShort(m_word)) return static_cast<LongText*>(address(m_word))->text;
    auto* d = static_cast<QArrayData*>(address(m_word));
    d->ref();
    const auto size = qsizetype((m_word >> kSizeShift) & 0xff);
    return QString(QString::DataPointer(static_cast<Chars*>(d), firstChar(d), size));
}

double SpreadCell::number() const {
    return spreadcellbits::isNumber(m_word) ? bitsToNumber(m_word) : std::nan("");
}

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
    quint64 w;
    if (size <= kShortMax && fits(d)) {
        d->ref();
        w = kExponent | kSign | (quint64(size) << kSizeShift) | word(d);
    } else {
        d->ref();
        auto* box = new LongText;
        box->text = QString(QString::DataPointer(static_cast<Chars*>(d), firstChar(d), size));
        if (!fits(box)) qFatal("SpreadCell: an address outside the 47 bits a cell keeps");
        w = kExponent | word(box);
    }
    release();
    m_word = w;
}

void SpreadCell::setNumber(double v) {
    release();
    if (std::isnan(v)) {
        m_word = kNothing;
        return;
    }
    std::memcpy(&m_word, &v, sizeof v);
}

void SpreadCell::addTextRef() const noexcept {
    if (isShort(m_word))
        static_cast<QArrayData*>(address(m_word))->ref();
    else
        static_cast<LongText*>(address(m_word))->ref.ref();
}

void SpreadCell::releaseText() noexcept {
    if (isShort(m_word)) {
        auto* d = static_cast<QArrayData*>(address(m_word));
        if (!d->deref()) Chars::deallocate(d);
    } else {
        auto* box = static_cast<LongText*>(address(m_word));
        if (!box->ref.deref()) delete box;
    }
}
