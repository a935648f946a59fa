#pragma once
// The per-office password of the stock adjustment window (option "재고수정암호_" + office): a
// salted slow hash of the password in capitals, or, from older versions, the capitals themselves.
#include <QString>

// "재고수정암호_" + office.
QString stockPasswordOption(int office);
// The office's stored value ("" = not locked); an office without a row gets an empty one.
QString readStockPassword(int office);
// Whether entry opens the window, letter case aside; an old plain value that matches is stored
// hashed from then on.
bool stockPasswordMatches(int office, const QString& stored, const QString& entry);

// Whether entry passes the gate of a stored value: any entry when there is no password, else
// the matching password (letter case aside). Nothing is written.
bool stockGateOpen(const QString& stored, const QString& entry);

enum class StockPasswordSave { Saved, NotAdministrator, Failed };
// Only the administrator sets (or, with an empty password, clears) an office's password; anyone
// else is told "재고조정 암호는 관리자만 지정할 수 있습니다." and nothing is written.
StockPasswordSave saveStockPassword(int office, const QString& password);
