#pragma once
// Registering and editing promissory notes, and the note lists of the picker. A save is one
// transaction with its duplicate check; editing never changes the state columns, the customer,
// the office, the deal date or the side of a note.
#include <QList>
#include <QString>
#include <optional>

#include "common/SaveResult.h"
#include "common/SqlSearch.h"
#include "money/NoteRecord.h"

class Connection;

struct NoteSearch {
    QString word;
    struct Field {
        QString columns;
        MatchMode mode = MatchMode::Contains;
    };
    QList<Field> fields;   // joined by OR; none or an empty word: every note
    bool heldOnly = true;  // outtype 0 only
    int rowLimit = 0;      // 0: no limit
};

class NoteStore {
public:
    explicit NoteStore(Connection& db) : m_db(db) {}

    // Throws DbError.
    std::optional<NoteRecord> load(const QString& code);
    bool exists(const QString& code);
    // mode 1 registers a new note, 2 edits the descriptive columns of the stored one.
    SaveResult<NoteRecord> save(const NoteRecord& r, int mode);
    // Notes not hidden, by number: code, amount, publisher, expiredate, bigo, part. Throws DbError.
    QList<NoteRecord> search(const NoteSearch& s);

private:
    Connection& m_db;
};

// "『<code>』는 이미 존재하는 코드입니다."
QString noteCodeExistsText(const QString& code);
// "『<code>』는 이미 존재하는 어음번호입니다."
QString noteNumberExistsText(const QString& code);
