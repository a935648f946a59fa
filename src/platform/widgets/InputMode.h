#pragma once
// The input method's mode for a window: Hangul or alphanumeric letters.

class QWidget;

// Sets the mode on Windows; elsewhere the input method keeps its own mode and nothing is done.
void setImeHangul(bool hangul, QWidget* window);
