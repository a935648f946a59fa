#pragma once
// Restoring and saving a window's place from its layout file (common/LayoutFile.h holds the file).
#include <QString>
#include <functional>

#include "common/LayoutFile.h"

class QWidget;

// Restores the window (its objectName is the window name) from its file: Left/Top only when > 0,
// Width/Height/WindowState unless positionOnly; then hands the file to the grid loader.
void loadFormIni(QWidget* form, bool positionOnly = false, const QString& suffix = QString());
// Writes the window's state and, unless maximised, its place and size; nothing for a hidden
// or minimised window.
void saveFormIni(QWidget* form, const QString& suffix = QString());
// The grid layer restores its grids of form from the file at path (called by loadFormIni).
void setLayoutGridLoader(std::function<void(QWidget* form, const QString& path)> loader);
