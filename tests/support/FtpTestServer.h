#pragma once
// The FTP server with TLS the test script started (scripts/ftp-test-server.sh); an empty host
// without it.
#include "common/FtpsTransfer.h"

inline FtpsServer ftpTestServer() {
    FtpsServer s;
    s.host = qEnvironmentVariable("ZORIM_TEST_FTP_HOST");
    s.port = qEnvironmentVariableIntValue("ZORIM_TEST_FTP_PORT");
    s.user = qEnvironmentVariable("ZORIM_TEST_FTP_USER");
    s.password = qEnvironmentVariable("ZORIM_TEST_FTP_PASSWORD");
    s.caFile = qEnvironmentVariable("ZORIM_TEST_FTP_CA");
    return s;
}
