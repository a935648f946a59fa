/*
 * Asks Qt for the host name on every call, keeping no copy.
 */
#include "platform/HostName.h"

#include <QHostInfo>

QString localHostName() { return QHostInfo::localHostName(); }
