#pragma once
// The frame the window manager draws around a window of the program, as the window manager
// itself states it (on X11 the _NET_FRAME_EXTENTS property of the window). Elsewhere nothing is
// known and nothing is watched.
#include <QMargins>
#include <functional>
#include <optional>

class QWidget;

// The frame of a shown window of its own, once the window manager has framed it.
std::optional<QMargins> windowManagerFrame(const QWidget* window);
// Calls changed (from the event loop) each time the window manager states a new frame for the
// window, as long as the window lives.
void watchWindowManagerFrame(QWidget* window, std::function<void()> changed);
