// The automatic search on Save: the shares mounted on this PC walked as the network, matched by
// the program folder's name, and what each outcome says and saves.
#include "NTSetupFixture.h"
#include "tools/network/ServerSearch.h"

namespace {

// Compared whole, so the CRLF line ends and the share name on the last line have to match to the
// character.
const QString kNotFound = QStringLiteral(
    "네트워크상에서 서버를 찾을 수 없습니다.\r\n먼저, 서버 컴퓨터의 해당 프로그램 폴더를 읽기/쓰기권한으로 "
    "공유하세요.\r\n\r\n찾을 공유명:OrvaloII");

// One round of the search. mount adds shares to an emptied table and returns the folders the
// search has to match. The length of that list picks the checks in the loop: one folder expects
// saved paths and a closed window, none or several expect a single message and nothing saved.
struct SearchCase {
    const char* what;
    std::function<QStringList(MountTable&)> mount;  // the folders that match
};

TEST_F(NTSetupTest, TheSearchFindsOneShareOrSaysWhyNot) {
    const std::vector<SearchCase> cases = {
        {"one match among other shares",
         [](MountTable& t) {
             t.mount("//srv1/data", "cifs", "d");
             return QStringList{t.mount("//srv1/OrvaloII", "cifs", "o")};
         }},
        {"none: no network share at all", [](MountTable&) { return QStringList(); }},
        {"two servers",
         [](MountTable& t) {
             // The message joins the matches in this order, srv1 before srv2, so the order here is
             // part of the check.
             return QStringList{t.mount("//srv1/OrvaloII", "cifs", "a"), t.gvfsShare("srv2", "OrvaloII")};
         }},
        {"another letter case is no match",
         [](MountTable& t) {
             t.mount("//srv1/orvaloii", "smb3", "l");
             return QStringList();
         }},
        {"another provider is never entered",
         [](MountTable& t) {
             t.mount("nas:/export/OrvaloII", "nfs", "n");
             return QStringList();
         }},
        {"one share mounted twice: the first is kept and the walk goes on",
         [](MountTable& t) {
             const QString first = t.mount("//srv1/OrvaloII", "cifs", "x1");
             // The repeat must not count as a second match, or the outcome would be the message
             // for two servers.
             t.mount("//srv1/OrvaloII", "cifs", "x2");
             t.mount("//srv3/other", "cifs", "x3");
             return QStringList{first};
         }},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Folder and lines both go, or a share left by an earlier case would be found again and
        // change the number of matches.
        QDir(table.folder).removeRecursively();
        QDir().mkpath(table.folder);
        table.lines.clear();
        const QStringList matches = c.mount(table);
        table.write();
        rec.clear();
        open();
        chooseClient();
        w->txtInput[1]->setText(QStringLiteral("H:"));  // emptied by the search
        QTest::mouseClick(w->btnSave, Qt::LeftButton);
        if (matches.size() == 1) {
            EXPECT_EQ(env("네트웍경로"), matches[0]);
            EXPECT_EQ(env("네트웍드라이브"), matches[0]);
            EXPECT_EQ(QDir::fromNativeSeparators(dbPath()), QDir(matches[0]).filePath(QStringLiteral("DBS")));
            EXPECT_EQ(env("CSType"), QStringLiteral("1"));
            // ASSERT, because the next check reads entries[0]. Only the first message is fixed
            // here; others may follow it.
            ASSERT_GE(rec.entries.size(), 1u);
            EXPECT_EQ(rec.entries[0].text,
                      matches[0] + QStringLiteral("\\ 드라이브로 네트워크 드라이브 연결이 되었습니다."));
            EXPECT_FALSE(w->isVisible());
        } else {
            ASSERT_EQ(rec.entries.size(), 1u) << rec.texts().join("|").toStdString();
            EXPECT_EQ(rec.entries[0].kind, QStringLiteral("info"));
            if (matches.isEmpty())
                EXPECT_EQ(rec.entries[0].text, kNotFound);
            else
                EXPECT_EQ(rec.entries[0].text,
                          QStringLiteral(
                              "네트워크상에 서버가 2개이상 존재합니다.\r\n사용하지 않는 서버는 공유를 제거해 "
                              "주세요.\r\n\r\n서버목록\r\n=====================================\r\n") +
                              matches.join(QStringLiteral("\r\n")));
            // A failed search saves nothing. The empty reads prove that only because the settings
            // are deleted after each round.
            EXPECT_EQ(env("CSType"), QString());
            EXPECT_EQ(env("네트웍경로"), QString());
            EXPECT_EQ(w->txtInput[0]->text(), QString());
            EXPECT_EQ(w->txtInput[1]->text(), QString());
            EXPECT_TRUE(w->isVisible());
            EXPECT_FALSE(w->lblStatus->isVisible());
        }
        w.reset();
        // The first case saves CSType 1 and the share path. Left in place, they would make the
        // next case read a value where it expects an empty one.
        deleteSetting(QStringLiteral("환경설정"));
        deleteSetting(QStringLiteral("Config"));
    }
}

TEST_F(NTSetupTest, TheWalkEntersEachLevelOnceAndSkipsARepeatedName) {
    table.mount("//srv1/OrvaloII", "cifs", "a");
    table.mount("//srv1/OrvaloII", "cifs", "b");
    table.mount("nas:/export/x", "nfs", "n");
    MountTableEnumerator mounts(table.path());
    CountingEnumerator net(mounts);
    ServerSearch search(net);
    EXPECT_EQ(search.findShares(QStringLiteral("OrvaloII")),
              QStringList{QDir(table.folder).filePath("mnt/a")});
    // the NFS provider is listed but not entered; shares are never enumerated
    EXPECT_EQ(net.opens, (QStringList{"", windowsNetworkProvider(), "\\\\srv1"}));
    QStringList keys;
    // Each node is written as key=picture/mark. Y stands on the three nodes that net.opens lists,
    // N on those left closed, and each closed node is followed by a _FAKE child with an empty
    // mark. The share mounted twice appears once.
    for (const auto& n : search.nodes())
        keys << n.key + QLatin1Char('=') + n.picture + QLatin1Char('/') + n.mark;
    EXPECT_EQ(keys, (QStringList{"_ROOT=root/Y", windowsNetworkProvider() + "=network/Y", "NFS=network/N",
                                 "NFS_FAKE=server/", "\\\\srv1=server/Y", "\\\\srv1\\OrvaloII=share/N",
                                 "\\\\srv1\\OrvaloII_FAKE=server/"}));
}

}  // namespace
