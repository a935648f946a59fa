#pragma once
// Repair of the promissory notes that payments had handed over before the notes got their state
// columns (upgrade step 56): such notes are marked as handed over in a payment.
#include <QString>

class Connection;

// Runs both passes; answers the blocks for DB_UPDATE_LOG.log (empty when no note was changed).
QString billNoteSubRtn(Connection& db);
// Appends the blocks to DB_UPDATE_LOG.log in the program folder; false when it cannot be written.
bool appendDbUpdateLog(const QString& blocks);
