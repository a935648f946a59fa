#pragma once
// The zip-code database dbPost.db of the data folder: table Post (ZIPCODE, SIDO, GUGUN, DONG,
// BUNJI), opened read-only on a connection of its own, never the business database.
#include <QList>
#include <QString>

#include "db/Connection.h"

struct ZipcodeRow {
    QString zipcode, sido, gugun, dong, bunji;
};

class ZipcodeDb {
public:
    // data folder + "dbPost.db"
    static QString defaultPath();
    // The table and its columns are there; false for a file that does not open or lacks them.
    static bool isValidFile(const QString& path, QString* why = nullptr);

    // Opens the file read-only; false when it is missing or does not open (why says which).
    bool open(const QString& path, QString* why = nullptr);
    void close() { m_db.close(); }
    bool isOpen() const { return m_db.isOpen(); }
    QString path() const { return m_path; }

    // A word of digits (dashes aside) finds that ZIPCODE as typed; any other word the DONG
    // beginning with it; an empty word every row. Ordered by ZIPCODE. Throws DbError.
    QList<ZipcodeRow> search(const QString& word);

private:
    Connection m_db;
    QString m_path;
};

// The postal code handed back: six characters get a dash after the third.
QString zipPost(const QString& zipcode);
// SIDO, GUGUN and DONG joined by single blanks.
QString zipAddr(const ZipcodeRow& row);
