#pragma once
// The search for the server's shared program folder: a breadth-first walk over the network tree
// (providers, then everything below the Windows network), each level enumerated once, then the
// shares whose name equals the folder name (letter case counts). A remote name met a second
// time in one walk is passed over and the walk goes on.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "tools/network/NetResource.h"

class ServerSearch {
public:
    struct Node {
        QString key, text, picture, mark;
        QString parentKey;  // empty for the root node
    };

    explicit ServerSearch(NetEnumerator& enumerator = platformNetEnumerator());
    // The paths of the matching shares, in the order of the walk: on Windows "\\server\share",
    // elsewhere the share's folder on this PC.
    QStringList findShares(const QString& folderName);
    // The working tree of the last search, nodes in the order added (placeholders removed).
    const std::vector<Node>& nodes() const { return m_nodes; }
    // Remote names met more than once in the last search (each kept at its first place).
    const QStringList& repeated() const { return m_repeated; }

private:
    NetEnumerator& m_enumerator;
    std::unique_ptr<NetResource> m_root;
    std::vector<Node> m_nodes;
    QStringList m_repeated;
    int indexOf(const QString& key) const;
    void addResourceNode(const QString& parentKey, NetResource& r, bool withPlaceholder);
    void ExpandNetworkNode(int index);
    NetResource* resourceOf(const QString& key);
};

// "네트워크상에서 서버를 찾을 수 없습니다." ... and the list of several servers: the messages of
// a search that found none or more than one.
QString serverNotFoundMessage(const QString& folderName);
QString severalServersMessage(const QStringList& paths);
