#pragma once
// Registers the common and the per-PC settings windows with the window registry.
void registerSettingsWindows();
