// The lazy resource tree over an enumerator the test stands in for: properties, printers, one
// enumeration per level, failed opens and keys held once.
#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include "tools/network/NetResource.h"

namespace {

// Children by container remote name ("" the top) and resource type; counts the opens.
struct StandInNetwork : NetEnumerator {
    // Keyed by the container's remote name. A name with no entry gives an empty list, which is a
    // successful open without children.
    QHash<QString, std::vector<NetResourceRecord>> disk, print;
    QStringList refused;  // containers whose open fails
    QStringList opens;    // "disk:<name>" / "print:<name>"
    bool enumerate(const NetResourceRecord* container, uint32_t type, uint32_t usage,
                   std::vector<NetResourceRecord>& out) override {
        const QString name = container ? container->lpRemoteName : QString();
        // Noted before the refusal is looked at, so failed opens are counted too.
        opens << (type == netres::TypeDisk ? QStringLiteral("disk:") : QStringLiteral("print:")) + name;
        EXPECT_EQ(usage, type == netres::TypePrint ? netres::UsageConnectable : 0u);
        if (refused.contains(name)) return false;
        out = (type == netres::TypeDisk ? disk : print).value(name);
        return true;
    }
};

// The record says TypeDisk even when a test puts it in the print list, so a node can become a
// printer only through the pass that found it.
NetResourceRecord rec(const QString& remote, uint32_t displayType, const QString& comment = QString()) {
    return {netres::ScopeGlobalNet,
            netres::TypeDisk,
            displayType,
            0,
            QString(),
            remote,
            comment,
            QStringLiteral("Microsoft Windows 네트워크")};
}

QStringList names(NetResources& c) {
    QStringList out;
    for (const auto& r : c) out << r->RemoteName();
    return out;
}

TEST(NetResource, ANewRootIsTheEmptyTopOfTheNetwork) {
    StandInNetwork net;
    NetResource root(net);
    EXPECT_EQ(root.RemoteName(), QString());
    EXPECT_EQ(root.ShortName(), QString());
    EXPECT_EQ(root.ResourceType(), 0);
    EXPECT_EQ(root.ResourceTypeName(), QStringLiteral("Generic"));
    EXPECT_FALSE(root.enumerated());
    EXPECT_TRUE(net.opens.isEmpty());  // nothing is read before Children
}

TEST(NetResource, NamesAndTypesComeFromTheRecord) {
    StandInNetwork net;
    // The short name is what follows the last backslash: \\SERVER1\OrvaloII gives OrvaloII and
    // \\SERVER1 gives SERVER1, while WORKGROUP has none and stays whole. Display type 12 lies past
    // the known ones and gets an empty type name.
    const struct {
        QString remote;
        uint32_t display;
        QString shortName, typeName;
    } cases[] = {
        {QStringLiteral("Microsoft Windows 네트워크"), 6, QStringLiteral("Microsoft Windows 네트워크"),
         "Network"},
        {QStringLiteral("WORKGROUP"), 1, QStringLiteral("WORKGROUP"), "Domain"},
        {QStringLiteral("\\\\SERVER1"), 2, QStringLiteral("SERVER1"), "Server"},
        {QStringLiteral("\\\\SERVER1\\OrvaloII"), 3, QStringLiteral("OrvaloII"), "Share"},
        {QStringLiteral("\\\\S\\C$"), 8, QStringLiteral("C$"), "AdminShare"},
        {QStringLiteral("x"), 0, QStringLiteral("x"), "Generic"},
        {QStringLiteral("x"), 4, QStringLiteral("x"), "File"},
        {QStringLiteral("x"), 5, QStringLiteral("x"), "Group"},
        {QStringLiteral("x"), 7, QStringLiteral("x"), "Root"},
        {QStringLiteral("x"), 9, QStringLiteral("x"), "Directory"},
        {QStringLiteral("x"), 10, QStringLiteral("x"), "Tree"},
        {QStringLiteral("x"), 11, QStringLiteral("x"), "NDSContainer"},
        {QStringLiteral("x"), 12, QStringLiteral("x"), QString()},
    };
    for (const auto& c : cases) {
        // A fresh node for each case, so nothing carries over from the previous record.
        NetResource r(net);
        r.SetResource(rec(c.remote, c.display, QStringLiteral("설명")));
        EXPECT_EQ(r.ShortName(), c.shortName) << c.remote.toStdString();
        EXPECT_EQ(r.ResourceTypeName(), c.typeName) << c.display;
        EXPECT_EQ(r.ResourceType(), int(c.display));
        EXPECT_EQ(r.comment(), QStringLiteral("설명"));
        EXPECT_EQ(r.Provider(), QStringLiteral("Microsoft Windows 네트워크"));
    }
}

TEST(NetResource, DisksComeFirstThenTheSharedPrintersOnly) {
    StandInNetwork net;
    net.disk[QString()] = {rec("\\\\S\\data", 3), rec("\\\\S\\OrvaloII", 3)};
    // The second record has display type 2, not 3 for a share, so the printer pass drops it.
    net.print[QString()] = {rec("\\\\S\\laser", 3), rec("\\\\S\\notashare", 2)};
    NetResource root(net);
    NetResources& kids = root.Children();
    EXPECT_EQ(names(kids), (QStringList{"\\\\S\\data", "\\\\S\\OrvaloII", "\\\\S\\laser"}));
    NetResource* printer = kids.Item(QStringLiteral("\\\\S\\laser"));
    ASSERT_NE(printer, nullptr);
    // A printer reports 255 in place of the record's display type 3, while the disk share below
    // keeps its 3.
    EXPECT_EQ(printer->ResourceType(), 255);
    EXPECT_EQ(printer->ResourceTypeName(), QStringLiteral("Printer"));
    EXPECT_EQ(kids.Item(1)->ResourceType(), 3);
    EXPECT_EQ(net.opens, (QStringList{"disk:", "print:"}));
}

TEST(NetResource, EachLevelIsEnumeratedOnce) {
    StandInNetwork net;
    net.disk[QString()] = {rec("Microsoft Windows 네트워크", 6)};
    net.disk["Microsoft Windows 네트워크"] = {rec("WORKGROUP", 1)};
    net.disk["WORKGROUP"] = {rec("\\\\S1", 2), rec("\\\\S2", 2)};
    NetResource root(net);
    // The address is kept to check later that asking again returns the same collection and not a
    // rebuilt one.
    NetResources* first = &root.Children();
    NetResource* provider = root.Children().Item(1);
    ASSERT_NE(provider, nullptr);
    NetResource* group = provider->Children().Item(QStringLiteral("WORKGROUP"));
    ASSERT_NE(group, nullptr);
    // Asked twice on purpose: the second call must add neither children nor opens.
    EXPECT_EQ(group->Children().Count(), 2);
    EXPECT_EQ(group->Children().Count(), 2);
    EXPECT_EQ(&root.Children(), first);
    // Each node adds one disk and one print open, in the order the nodes were first asked. The
    // servers are never opened, as nobody asks for their children.
    EXPECT_EQ(net.opens,
              (QStringList{"disk:", "print:", "disk:Microsoft Windows 네트워크",
                           "print:Microsoft Windows 네트워크", "disk:WORKGROUP", "print:WORKGROUP"}));
    EXPECT_TRUE(root.enumerated() && provider->enumerated() && group->enumerated());
}

TEST(NetResource, AFailedOpenLeavesItEmptyAndTheNextReadTriesAgain) {
    StandInNetwork net;
    net.disk[QString()] = {rec("\\\\S", 2)};
    // Refuses the top, whose name is empty, although it has a child ready. The empty result
    // therefore comes from the failure and not from missing data.
    net.refused << QString();
    NetResource root(net);
    EXPECT_EQ(root.Children().Count(), 0);
    EXPECT_FALSE(root.enumerated());
    EXPECT_EQ(net.opens, QStringList{"disk:"});  // no printer pass after a failed disk pass
    // Nothing on the root is reset. Its enumerated flag stayed false, and that alone makes the
    // next Children() read again.
    net.refused.clear();
    EXPECT_EQ(names(root.Children()), QStringList{"\\\\S"});
    EXPECT_TRUE(root.enumerated());
}

TEST(NetResources, ItemsByPositionAndKeyAndTheFirstOfARepeatedName) {
    StandInNetwork net;
    // Four records give two items: the third repeats the key \\A and is dropped in favour of the
    // first, and the fourth has no name to serve as a key.
    net.disk[QString()] = {rec("\\\\A", 2, "first"), rec("\\\\B", 2), rec("\\\\A", 2, "second"),
                           rec(QString(), 2)};
    NetResource root(net);
    NetResources& kids = root.Children();
    EXPECT_EQ(names(kids), (QStringList{"\\\\A", "\\\\B"}));
    EXPECT_EQ(kids.Item(QStringLiteral("\\\\A"))->comment(), QStringLiteral("first"));
    EXPECT_EQ(kids.Item(QStringLiteral("\\\\nobody")), nullptr);
    // Positions run from 1 to Count, so with two items both 0 and 3 give null, just as an unknown
    // key does.
    EXPECT_EQ(kids.Item(0), nullptr);
    EXPECT_EQ(kids.Item(3), nullptr);
    EXPECT_EQ(kids.Item(2)->RemoteName(), QStringLiteral("\\\\B"));
    kids.Remove(QStringLiteral("\\\\A"));
    EXPECT_EQ(names(kids), QStringList{"\\\\B"});
    // Positions close up after a removal: with \\A gone, \\B has moved from 2 to 1.
    kids.Remove(1);
    EXPECT_EQ(kids.Count(), 0);
}

}  // namespace
