#include "etax/ETaxRelay.h"

namespace {
ETaxRelay* g_relay = nullptr;
}

QString makeEBillTypeCode(bool exempt, bool zeroRate) {
    if (exempt) return QStringLiteral("0301");
    return zeroRate ? QStringLiteral("0102") : QStringLiteral("0101");
}

QString makePurposeCode(bool claim) { return claim ? QStringLiteral("02") : QStringLiteral("01"); }

ETaxRelay* relayService() { return g_relay; }

void setRelayService(ETaxRelay* relay) { g_relay = relay; }

bool relayIssueOffered() { return g_relay && g_relay->connectorInstalled(); }
