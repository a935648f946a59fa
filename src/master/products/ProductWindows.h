#pragma once
// Registers the product windows with the window registry.
void registerProductWindows();
