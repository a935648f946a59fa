/*
 * Builds each connection on the first call of its function; later calls share it.
 */
#include "db/MainDb.h"

Connection& mainDb() {
    static Connection c;
    return c;
}

Connection& rptDb() {
    static Connection c;
    return c;
}
