#pragma once
// The one notice of a menu entry or button whose function this program does not offer.
void msgNotOffered();
