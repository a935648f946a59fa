// The print tests reach only the CUPS test server of scripts/cups-test-server.sh, never the
// printers of the PC they run on: CUPS_SERVER is set before anything asks for printers.
#include <QByteArray>
#include <QtGlobal>

namespace {
const bool kCupsServerSet = [] {
    const QByteArray socket = qgetenv("ZORIM_TEST_CUPS_SERVER");
    qputenv("CUPS_SERVER", socket.isEmpty() ? QByteArray("/nonexistent/zorim-no-cups.sock") : socket);
    return true;
}();
}  // namespace
