#pragma once
// Windows by name: each window registers how it is made (and optionally how it opens), so
// that one window reaches another without including its header.
#include <QHash>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>

class WindowRegistry {
public:
    using Factory = std::function<QWidget*()>;
    using Opener = std::function<QVariant(const QVariantList& args)>;

    // Names compare case-insensitively; a new registration replaces an old one.
    void registerWindow(const QString& name, const Factory& make);
    void registerOpener(const QString& name, const Opener& open);
    void unregister(const QString& name);
    // A window or an opener is registered under the name.
    bool isAvailable(const QString& name) const;
    // A window that create() makes / an opener that open() runs: a link that opens a window
    // with arguments asks for the opener, so a window registered alone offers no link.
    bool hasWindow(const QString& name) const;
    bool hasOpener(const QString& name) const;
    // A new instance of the window (the caller owns it), nullptr when not available.
    QWidget* create(const QString& name) const;
    // Runs the window's opener and gives its result; std::nullopt when not available.
    std::optional<QVariant> open(const QString& name, const QVariantList& args = {}) const;

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, Opener> m_openers;
};

WindowRegistry& windowRegistry();

// Registers a window for a scope (tests) and removes it afterwards.
class ScopedWindow {
public:
    ScopedWindow(const QString& name, const WindowRegistry::Factory& make) : m_name(name) {
        windowRegistry().registerWindow(name, make);
    }
    ~ScopedWindow() { windowRegistry().unregister(m_name); }
    ScopedWindow(const ScopedWindow&) = delete;
    ScopedWindow& operator=(const ScopedWindow&) = delete;

private:
    QString m_name;
};
