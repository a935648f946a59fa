#pragma once
// The user grid of the list window and the picker (the same columns): set-up and one row fill.
#include <QList>

#include "master/offices/UserRecord.h"

class SpreadGrid;

enum class UserCol { Code = 1, Name, Contact, Address, Memo, Count = Memo };
inline int col(UserCol c) { return int(c); }

void setUpUserGrid(SpreadGrid& g);
void fillUserRow(SpreadGrid& g, int row, const UserRecord& r);
// The grid holds exactly these users.
void fillUserRows(SpreadGrid& g, const QList<UserRecord>& rows);
// What a user who is not the administrator sees of another user: code and name only.
UserRecord publicPart(const UserRecord& r);
