/*
 * Keeps two tables, one of factories that make a window and one of openers that run it, both keyed
 * by the upper-cased name. create() and open() look up a function and run it; an exception it
 * throws is reported through tellOpenFailure() and goes no further.
 */
#include "controls/windows/WindowRegistry.h"

#include "controls/windows/CommandGuard.h"

namespace {
QString keyOf(const QString& name) { return name.toUpper(); }
}  // namespace

void WindowRegistry::registerWindow(const QString& name, const Factory& make) {
    m_factories.insert(keyOf(name), make);
}

void WindowRegistry::registerOpener(const QString& name, const Opener& open) {
    m_openers.insert(keyOf(name), open);
}

void WindowRegistry::unregister(const QString& name) {
    m_factories.remove(keyOf(name));
    m_openers.remove(keyOf(name));
}

bool WindowRegistry::isAvailable(const QString& name) const {
    return m_factories.contains(keyOf(name)) || m_openers.contains(keyOf(name));
}

bool WindowRegistry::hasWindow(const QString& name) const { return m_factories.contains(keyOf(name)); }

bool WindowRegistry::hasOpener(const QString& name) const { return m_openers.contains(keyOf(name)); }

QWidget* WindowRegistry::create(const QString& name) const {
    auto it = m_factories.constFind(keyOf(name));
    // An empty std::function can be registered too; calling it would throw, so it is answered like
    // an unknown name.
    if (it == m_factories.constEnd() || !it.value()) return nullptr;
    try {
        return it.value()();
    } catch (...) {
        tellOpenFailure(std::current_exception());
        return nullptr;
    }
}

std::optional<QVariant> WindowRegistry::open(const QString& name, const QVariantList& args) const {
    auto it = m_openers.constFind(keyOf(name));
    if (it == m_openers.constEnd() || !it.value()) return std::nullopt;
    try {
        return it.value()(args);
    } catch (...) {
        tellOpenFailure(std::current_exception());
        // An invalid QVariant, not nullopt: the caller can tell an opener that failed from a name
        // that has none.
        return QVariant();
    }
}

WindowRegistry& windowRegistry() {
    static WindowRegistry r;
    return r;
}
