/*
 * Answers the peer program's name from a string literal fixed at compile time.
 */
#include "support/BooksPeer.h"

QString booksPeerProgram() { return QStringLiteral(ZORIM_BOOKS_PEER); }
