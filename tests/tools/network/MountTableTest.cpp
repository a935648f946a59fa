// The network shares mounted on this PC, read from a mount table the test writes.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "MountTable.h"
#include "tools/network/NetResource.h"

namespace {

// Joins name and type, as in "srv1/Server", so one list comparison covers the names, types, order
// and number of children.
QStringList shortNames(NetResources& c) {
    QStringList out;
    for (const auto& r : c) out << r->ShortName() + QLatin1Char('/') + r->ResourceTypeName();
    return out;
}

TEST(MountTable, SharesOfEveryKindBecomeProvidersServersAndShares) {
    QTemporaryDir dir;
    MountTable t{dir.path(), {}};
    const QString a = t.mount(QStringLiteral("//srv1/OrvaloII"), QStringLiteral("cifs"), QStringLiteral("a"));
    // Blanks in both the share and the folder: the table holds them as \040, and they must come
    // back as blanks in RemoteName and LocalName.
    const QString b =
        t.mount(QStringLiteral("//srv1/문서 함"), QStringLiteral("smb3"), QStringLiteral("b c"));
    const QString nfs =
        t.mount(QStringLiteral("nas:/export/OrvaloII"), QStringLiteral("nfs4"), QStringLiteral("n"));
    // This share has no mount line of its own. Server and share are read from the folder name
    // under the gvfs mount, and it joins the cifs and smb3 shares under the same provider.
    const QString g = t.gvfsShare(QStringLiteral("srv2"), QStringLiteral("data"));
    MountTableEnumerator table(t.path());
    // Keeps a reference to the table enumerator, so it is declared after it and before the root
    // that reads through it.
    CountingEnumerator net(table);
    NetResource root(net);
    EXPECT_EQ(shortNames(root.Children()),
              (QStringList{"Microsoft Windows 네트워크/Network", "NFS/Network"}));
    NetResource* smb = root.Children().Item(windowsNetworkProvider());
    ASSERT_NE(smb, nullptr);
    EXPECT_EQ(shortNames(smb->Children()), (QStringList{"srv1/Server", "srv2/Server"}));
    NetResource* srv1 = smb->Children().Item(QStringLiteral("\\\\srv1"));
    ASSERT_NE(srv1, nullptr);
    EXPECT_EQ(shortNames(srv1->Children()), (QStringList{"OrvaloII/Share", "문서 함/Share"}));
    // a share's local name is its folder on this PC
    EXPECT_EQ(srv1->Children().Item(1)->LocalName(), a);
    EXPECT_EQ(srv1->Children().Item(2)->LocalName(), b);
    EXPECT_EQ(srv1->Children().Item(2)->RemoteName(), QStringLiteral("\\\\srv1\\문서 함"));
    NetResource* srv2 = smb->Children().Item(QStringLiteral("\\\\srv2"));
    ASSERT_NE(srv2, nullptr);
    EXPECT_EQ(srv2->Children().Item(1)->LocalName(), g);
    NetResource* nas = root.Children().Item(QStringLiteral("NFS"))->Children().Item(1);
    ASSERT_NE(nas, nullptr);
    EXPECT_EQ(nas->Children().Item(1)->LocalName(), nfs);
    // a share is no container
    EXPECT_EQ(srv1->Children().Item(1)->Children().Count(), 0);
    // each level read once, however often it is asked
    root.Children();
    smb->Children();
    // The order is that of the first Children() call on each node. The share comes last because it
    // was asked only for the container check, and it is opened once although it yields nothing.
    // Printer passes are not counted.
    EXPECT_EQ(net.opens, (QStringList{"", windowsNetworkProvider(), "\\\\srv1", "\\\\srv2", "NFS", "\\\\nas",
                                      "\\\\srv1\\OrvaloII"}));
}

TEST(MountTable, NoNetworkSharesAndNoTableGiveNoChildren) {
    QTemporaryDir dir;
    MountTable t{dir.path(), {}};
    // Writes just the two local file systems, sysfs and the disk. A table that can be read but
    // lists no shares counts as enumerated, while a table that does not exist is a failed open and
    // does not.
    t.write();
    MountTableEnumerator table(t.path());
    NetResource root(table);
    EXPECT_EQ(root.Children().Count(), 0);
    EXPECT_TRUE(root.enumerated());
    MountTableEnumerator missing(dir.filePath(QStringLiteral("none")));
    NetResource nothing(missing);
    EXPECT_EQ(nothing.Children().Count(), 0);
    EXPECT_FALSE(nothing.enumerated());
}

}  // namespace
