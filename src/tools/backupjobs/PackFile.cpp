// A zip archive of one file, its deflate made by several threads: the file is cut into pieces, each
// compressed alone and ended on a byte boundary by a sync flush (the last one finished), so that
// the pieces written one after another are one deflate stream; their CRCs are combined.
#include <zlib.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "common/FolderSync.h"
#include "tools/backupjobs/BackupJob.h"

namespace {

constexpr qint64 kPiece = 1 << 20;

struct Piece {
    bool done = false;
    bool ok = false;
    uLong crc = 0;
    qint64 length = 0;
    QByteArray packed;
};

// The pieces in flight: workers take the next one while it is within the window of the writer.
struct Pieces {
    QString file;
    qint64 size = 0, count = 0, next = 0, written = 0, window = 0;
    std::vector<Piece> ring;
    std::mutex lock;
    std::condition_variable changed;
    bool stop = false;

    Piece& slot(qint64 n) { return ring[size_t(n % window)]; }

    void work() {
        z_stream z{};
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return fail();
        if (deflateInit2(&z, 1, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) return fail();
        QByteArray in(int(kPiece), Qt::Uninitialized);
        for (;;) {
            qint64 n;
            {
                std::unique_lock<std::mutex> hold(lock);
                changed.wait(hold, [&] { return stop || next >= count || next < written + window; });
                if (stop || next >= count) break;
                n = next++;
            }
            Piece p;
            const qint64 from = n * kPiece;
            p.length = qMin(kPiece, size - from);
            p.ok = source.seek(from) && source.read(in.data(), p.length) == p.length;
            if (p.ok) {
                p.crc = crc32(0L, reinterpret_cast<const Bytef*>(in.constData()), uInt(p.length));
                p.packed.resize(int(deflateBound(&z, uLong(p.length)) + 64));
                z.next_in = reinterpret_cast<Bytef*>(in.data());
                z.avail_in = uInt(p.length);
                z.next_out = reinterpret_cast<Bytef*>(p.packed.data());
                z.avail_out = uInt(p.packed.size());
                const bool last = n == count - 1;
                const int rc = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
                p.ok = (last ? rc == Z_STREAM_END : rc == Z_OK && z.avail_out > 0) && z.avail_in == 0;
                p.packed.resize(int(p.packed.size() - int(z.avail_out)));
                deflateReset(&z);
            }
            const std::lock_guard<std::mutex> hold(lock);
            p.done = true;
            slot(n) = std::move(p);
            changed.notify_all();
        }
        deflateEnd(&z);
    }
    void fail() {
        const std::lock_guard<std::mutex> hold(lock);
        stop = true;
        changed.notify_all();
    }
};

void put16(QByteArray& b, quint32 v) { b.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); }
void put32(QByteArray& b, quint32 v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}
void put64(QByteArray& b, quint64 v) {
    put32(b, quint32(v));
    put32(b, quint32(v >> 32));
}

struct Entry {
    QByteArray name;
    quint32 crc = 0;
    quint64 size = 0, packed = 0;
    quint16 time = 0, date = 0;
    bool zip64 = false;
};

// The zip64 extra field: both sizes.
QByteArray sizesField(const Entry& e) {
    QByteArray b;
    put16(b, 0x0001);
    put16(b, 16);
    put64(b, e.size);
    put64(b, e.packed);
    return b;
}

// What the local header and the central directory both say of the entry, from the version needed
// to the length of the extra field.
void entryFields(QByteArray& b, const Entry& e) {
    put16(b, e.zip64 ? 45 : 20);
    put16(b, 0x0800);  // the name in UTF-8
    put16(b, 8);       // deflated
    put16(b, e.time);
    put16(b, e.date);
    put32(b, e.crc);
    put32(b, e.zip64 ? 0xffffffffu : quint32(e.packed));
    put32(b, e.zip64 ? 0xffffffffu : quint32(e.size));
    put16(b, quint32(e.name.size()));
    put16(b, e.zip64 ? 20 : 0);
}

QByteArray localHeader(const Entry& e) {
    QByteArray b;
    put32(b, 0x04034b50);
    entryFields(b, e);
    b.append(e.name);
    if (e.zip64) b.append(sizesField(e));
    return b;
}

// The central directory of the one entry at offset 0 and the end records after it.
QByteArray directory(const Entry& e, quint64 at) {
    QByteArray b;
    put32(b, 0x02014b50);
    put16(b, 0x0300 | (e.zip64 ? 45 : 20));  // made on Unix
    entryFields(b, e);
    put16(b, 0);               // no comment
    put16(b, 0);               // disk 0
    put16(b, 0);               // internal attributes
    put32(b, 0100644u << 16);  // a plain file, rw-r--r--
    put32(b, 0);               // its local header at the start
    b.append(e.name);
    if (e.zip64) b.append(sizesField(e));
    const quint64 dirSize = quint64(b.size());
    if (e.zip64) {
        // the zip64 end record and its locator
        const quint64 record = at + dirSize;
        put32(b, 0x06064b50);
        put64(b, 44);
        put16(b, 0x0300 | 45);
        put16(b, 45);
        put32(b, 0);
        put32(b, 0);
        put64(b, 1);
        put64(b, 1);
        put64(b, dirSize);
        put64(b, at);
        put32(b, 0x07064b50);
        put32(b, 0);
        put64(b, record);
        put32(b, 1);
    }
    put32(b, 0x06054b50);
    put16(b, 0);
    put16(b, 0);
    put16(b, 1);
    put16(b, 1);
    put32(b, quint32(dirSize));
    put32(b, e.zip64 ? 0xffffffffu : quint32(at));
    put16(b, 0);
    return b;
}

void stampNow(Entry& e) {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    e.date = quint16(((qMax(d.year(), 1980) - 1980) << 9) | (d.month() << 5) | d.day());
    e.time = quint16((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
}

}  // namespace

qint64 packZip64From = qint64(0xffffffffu) - (qint64(64) << 20);  // a margin for what deflate adds

bool packFile(const QString& file, const QString& nameInside, const QString& archive, QString& error,
              int threads) {
    // written under a temporary name, synced to the disk and renamed when whole
    QSaveFile out(archive);
    const qint64 size = QFileInfo(file).size();
    if (!QFileInfo(file).isFile() || !out.open(QIODevice::WriteOnly)) {
        error = !QFileInfo(file).isFile() ? QStringLiteral("파일을 열 수 없습니다: ") + file
                                          : QStringLiteral("압축 파일을 만들 수 없습니다: ") + archive;
        return false;
    }
    Pieces pieces;
    pieces.file = file;
    pieces.size = size;
    pieces.count = qMax<qint64>(1, (size + kPiece - 1) / kPiece);
    pieces.window = qMax(1, threads) * 4;
    pieces.ring.resize(size_t(pieces.window));
    Entry e;
    e.name = nameInside.toUtf8();
    e.size = quint64(size);
    e.zip64 = size >= packZip64From;
    stampNow(e);
    bool ok = out.write(localHeader(e)) > 0;
    std::vector<std::thread> workers;
    for (int i = 0; i < qMax(1, threads); ++i) workers.emplace_back([&pieces] { pieces.work(); });
    uLong crc = crc32(0L, nullptr, 0);
    for (qint64 n = 0; ok && n < pieces.count; ++n) {
        Piece p;
        {
            std::unique_lock<std::mutex> hold(pieces.lock);
            pieces.changed.wait(hold, [&] { return pieces.stop || pieces.slot(n).done; });
            if (pieces.stop) break;
            p = std::move(pieces.slot(n));
            pieces.slot(n) = Piece();
            ++pieces.written;
            pieces.changed.notify_all();
        }
        ok = p.ok && out.write(p.packed) == p.packed.size();
        crc = crc32_combine(crc, p.crc, z_off_t(p.length));
        e.packed += quint64(p.packed.size());
    }
    ok = ok && !pieces.stop && pieces.written == pieces.count;
    pieces.fail();  // the workers stop whatever is left
    for (std::thread& t : workers) t.join();
    e.crc = quint32(crc);
    // a file that did not fit the plain header is refused rather than written wrong
    ok = ok && (e.zip64 || (e.packed < 0xffffffffu && e.size < 0xffffffffu));
    const quint64 at = quint64(out.pos());
    ok =
        ok && out.write(directory(e, at)) > 0 && out.seek(0) && out.write(localHeader(e)) > 0 && out.commit();
    if (!ok) {
        out.cancelWriting();
        error = QStringLiteral("백업 파일을 압축할 수 없습니다: ") + archive;
    } else {
        syncFolderOf(archive);
    }
    return ok;
}
