#pragma once
// The name of this computer on the network.
#include <QString>

// The host name the system gives (empty when none is set).
QString localHostName();
