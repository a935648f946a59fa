#pragma once
// Zip-code database files and zip archives made in the test's folder.
#include <zip.h>

#include <QDir>
#include <QFile>
#include <utility>
#include <vector>

#include "db/Connection.h"

// A dbPost.db at path with the rows (ZIPCODE, SIDO, GUGUN, DONG, BUNJI); withBunji false leaves
// that column out.
inline void makePostDb(const QString& path, const std::vector<std::vector<QString>>& rows,
                       bool withBunji = true) {
    QFile::remove(path);
    Connection db;
    db.open(path, Connection::Mode::Create);
    db.execScript(
        withBunji
            ? QStringLiteral("CREATE TABLE Post (ZIPCODE TEXT, SIDO TEXT, GUGUN TEXT, DONG TEXT, BUNJI TEXT)")
            : QStringLiteral("CREATE TABLE Post (ZIPCODE TEXT, SIDO TEXT, GUGUN TEXT, DONG TEXT)"));
    for (const auto& r : rows) {
        QVariantList v;
        for (int i = 0; i < (withBunji ? 5 : 4); ++i) v << r.at(size_t(i));
        db.exec(withBunji ? QStringLiteral("INSERT INTO Post VALUES (?, ?, ?, ?, ?)")
                          : QStringLiteral("INSERT INTO Post VALUES (?, ?, ?, ?)"),
                v);
    }
}

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A zip archive of the entries (name, bytes), as its bytes.
inline QByteArray makeZip(const QString& folder, const std::vector<std::pair<QString, QByteArray>>& entries) {
    const QString path = QDir(folder).filePath(QStringLiteral("made.zip"));
    QFile::remove(path);
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    std::vector<QByteArray> keep;
    keep.reserve(entries.size());
    for (const auto& [name, bytes] : entries) {
        keep.push_back(bytes);
        zip_source_t* src =
            zip_source_buffer(za, keep.back().constData(), zip_uint64_t(keep.back().size()), 0);
        zip_file_add(za, name.toUtf8().constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    }
    zip_close(za);
    const QByteArray out = fileBytes(path);
    QFile::remove(path);
    return out;
}
