/*
 * Keeps the initialisation calls in a table beside the window registry, keyed by upper-cased name
 * so that lookups here ignore case.
 */
#include "shell/MenuWindows.h"

#include <QHash>

namespace {
QHash<QString, WindowInit>& inits() {
    static QHash<QString, WindowInit> h;
    return h;
}
}  // namespace

// Registering a name again without an initialisation drops the earlier one, so a new factory is
// never paired with an old call.
void registerMenuWindow(const QString& name, const WindowRegistry::Factory& make, const WindowInit& init) {
    windowRegistry().registerWindow(name, make);
    if (init)
        inits().insert(name.toUpper(), init);
    else
        inits().remove(name.toUpper());
}

void registerMenuWindowInit(const QString& name, const WindowInit& init) {
    inits().insert(name.toUpper(), init);
}

void unregisterMenuWindow(const QString& name) {
    windowRegistry().unregister(name);
    inits().remove(name.toUpper());
}

bool initMenuWindow(const QString& name, QWidget* window, const QVariantList& args) {
    auto it = inits().constFind(name.toUpper());
    if (it == inits().constEnd() || !window) return false;
    it.value()(window, args);
    return true;
}
