#pragma once
// Protected credentials of user passwords: a self-describing salted slow hash
// "$zpw$pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>".
// Passwords are upper-cased before hashing and checking (the user dialog types capitals).
#include <QString>

namespace credential {

// The protected form of a password; the empty password stays empty (no password yet).
QString protect(const QString& password, int iterations = 60000);
// True when the stored text is in the protected form.
bool isProtected(const QString& stored);
// Whether password matches the stored credential: an empty credential matches only the
// empty password; a protected one by its hash; a clear (old) one by exact comparison.
bool matches(const QString& stored, const QString& password);

}  // namespace credential
