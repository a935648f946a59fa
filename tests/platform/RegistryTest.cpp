/*
 * Checks a registry-like interface that keeps its keys in settings stores. The first part of a
 * key's path names the application's store and the rest is the place inside it. Tests write some
 * values directly into a store and read them through Registry, which ties the two views together.
 * Each test must create its StoreFolder first, so that nothing touches the real settings.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "platform/Registry.h"
#include "platform/SettingsStore.h"

namespace {
// The settings store in a temporary folder for one test.
struct StoreFolder {
    QTemporaryDir dir;
    StoreFolder() { setSettingsFolderForTests(dir.path()); }
    // The destructor body runs before dir is destroyed, so the stores stop pointing at the folder
    // before it is deleted.
    ~StoreFolder() { setSettingsFolderForTests(QString()); }
};

// Goes around Registry. The store separates levels with a slash, Registry with a backslash: app
// "A" with key "Config/k" is value k of key A\Config.
void put(const QString& app, const QString& key, const QString& value) {
    openSettingsStoreOf(app)->setValue(key, value);
}

QString regText(const char16_t* s) { return QString::fromUtf16(s); }

// Sets the root key that OpenKey needs and returns the same object, not a copy.
Registry& root(Registry& r) {
    r.rootKey = Registry::kCurrentUser;
    return r;
}

TEST(Registry, OpensRelativeAndRootedPaths) {
    StoreFolder folder;
    put(QStringLiteral("A"), QStringLiteral("Config/k"), QStringLiteral("v"));
    put(QStringLiteral("B"), QStringLiteral("Other/k"), QStringLiteral("w"));
    Registry r;
    EXPECT_FALSE(r.OpenKey(QStringLiteral("A")));  // no root set yet
    root(r);
    ASSERT_TRUE(r.OpenKey(QStringLiteral("A")));
    // Kept to show that a failed OpenKey neither closes nor replaces the key already open.
    const int h = r.handle();
    EXPECT_FALSE(r.OpenKey(QStringLiteral("A\\Missing")));
    EXPECT_EQ(r.handle(), h);  // the open key stays open
    EXPECT_EQ(r.path(), QStringLiteral("A"));

    // Without a leading backslash the path is taken from the open key, so Config means A\Config.
    // OpenKeyNew returns a separate key and leaves r on A.
    auto config = r.OpenKeyNew(QStringLiteral("Config"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->path(), QStringLiteral("A\\Config"));
    EXPECT_EQ(config->Value(QStringLiteral("k")).toString(), QStringLiteral("v"));
    // The leading backslash starts from the root, so this reaches B although the call is made on
    // A\Config.
    auto other = config->OpenKeyNew(QStringLiteral("\\B\\Other"));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Value(QStringLiteral("k")).toString(), QStringLiteral("w"));
    EXPECT_TRUE(r.SubKeyExists(QStringLiteral("Config")));
    EXPECT_FALSE(r.SubKeyExists(QStringLiteral("Nope")));

    // A variable and not a literal, because CreateKey writes the full path back into it: New
    // becomes A\New.
    QString sub = QStringLiteral("New");
    auto created = r.CreateKey(sub);
    ASSERT_TRUE(created);
    EXPECT_EQ(sub, QStringLiteral("A\\New"));
    EXPECT_TRUE(r.SubKeyExists(QStringLiteral("New")));
}

TEST(Registry, TypedValuesAndDeletion) {
    StoreFolder folder;
    Registry r;
    root(r);
    QString path = QStringLiteral("App\\Sec");
    auto key = r.CreateKey(path);
    ASSERT_TRUE(key);
    key->setValue(QStringLiteral("text"), regText(u"가나"));
    key->setValue(QStringLiteral("empty"), QString());
    key->setValue(QStringLiteral("list"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
    // A number with a fraction and an empty list are not stored at all, as the two ValueExists
    // checks below show. An empty text, in contrast, does exist as a value.
    key->setValue(QStringLiteral("float"), 1.5);
    key->setValue(QStringLiteral("nolist"), QStringList{});
    // An empty name stands for the key's default value. It is read back under the empty name and
    // must not turn up as "Default" among the value names.
    key->setValue(QString(), QStringLiteral("default"));
    EXPECT_EQ(key->Value(QStringLiteral("text")).toString(), regText(u"가나"));
    EXPECT_TRUE(key->ValueExists(QStringLiteral("empty")));
    EXPECT_EQ(key->Value(QStringLiteral("empty")).toString(), QString());
    EXPECT_EQ(key->Value(QStringLiteral("list")).toStringList(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(key->ValueType(QStringLiteral("list")), Registry::TextList);
    EXPECT_FALSE(key->ValueExists(QStringLiteral("float")));
    EXPECT_FALSE(key->ValueExists(QStringLiteral("nolist")));
    EXPECT_EQ(key->ValueType(QStringLiteral("missing")), 0);
    EXPECT_EQ(key->Value(QString()).toString(), QStringLiteral("default"));
    EXPECT_FALSE(key->ValueNames().contains(QStringLiteral("Default")));
    EXPECT_TRUE(key->DeleteValue(QStringLiteral("text")));
    // The second deletion finds nothing and says so.
    EXPECT_FALSE(key->DeleteValue(QStringLiteral("text")));

    // Two levels below a key go with it.
    put(QStringLiteral("App"), QStringLiteral("Deep/Sub/x"), QStringLiteral("1"));
    // r now stands on App while key still stands on App\Sec, so r can check from outside what key
    // deletes.
    ASSERT_TRUE(r.OpenKey(QStringLiteral("App")));
    EXPECT_TRUE(r.SubKeys().contains(QStringLiteral("Deep")));
    EXPECT_TRUE(r.DeleteKey(QStringLiteral("Deep")));
    EXPECT_FALSE(r.SubKeyExists(QStringLiteral("Deep")));
    // An empty name deletes the key itself. The object is closed by this, so it must not be used
    // for values afterwards.
    EXPECT_TRUE(key->DeleteKey(QString()));
    EXPECT_FALSE(key->IsOpened());
    EXPECT_FALSE(r.SubKeyExists(QStringLiteral("Sec")));
}
}  // namespace
