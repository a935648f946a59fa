/*
 * Shows one fixed information box through msgInfo and changes nothing.
 */
#include "common/NotOffered.h"

#include "common/messages.h"

void msgNotOffered() { msgInfo(QStringLiteral("이 프로그램에서는 제공하지 않는 기능입니다.")); }
