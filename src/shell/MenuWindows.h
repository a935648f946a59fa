#pragma once
// Windows the main menu opens by name. The window registry makes them; here each one also
// registers its initialisation (arguments as the menu gives them, the business side first:
// 1 sales, 0 purchases). A name with nothing registered opens nothing.
#include <QVariantList>
#include <functional>

#include "controls/windows/WindowRegistry.h"

using WindowInit = std::function<void(QWidget* window, const QVariantList& args)>;

// Registers how the window is made and, optionally, its initialisation call.
void registerMenuWindow(const QString& name, const WindowRegistry::Factory& make,
                        const WindowInit& init = {});
void unregisterMenuWindow(const QString& name);
// Adds the initialisation of a window registered elsewhere.
void registerMenuWindowInit(const QString& name, const WindowInit& init);
// Runs the registered initialisation; false when the window has none.
bool initMenuWindow(const QString& name, QWidget* window, const QVariantList& args);

// Registers a menu window for a scope (tests).
class ScopedMenuWindow {
public:
    ScopedMenuWindow(const QString& name, const WindowRegistry::Factory& make, const WindowInit& init = {})
        : m_name(name) {
        registerMenuWindow(name, make, init);
    }
    ~ScopedMenuWindow() { unregisterMenuWindow(m_name); }
    ScopedMenuWindow(const ScopedMenuWindow&) = delete;
    ScopedMenuWindow& operator=(const ScopedMenuWindow&) = delete;

private:
    QString m_name;
};
