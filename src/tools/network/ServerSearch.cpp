#include "tools/network/ServerSearch.h"

namespace {
const QString kRoot = QStringLiteral("_ROOT");
const QString kFake = QStringLiteral("_FAKE");
}  // namespace

ServerSearch::ServerSearch(NetEnumerator& enumerator) : m_enumerator(enumerator) {}

int ServerSearch::indexOf(const QString& key) const {
    for (size_t i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].key == key) return int(i);
    return -1;
}

void ServerSearch::addResourceNode(const QString& parentKey, NetResource& r, bool withPlaceholder) {
    const QString key = r.RemoteName();
    if (indexOf(key) >= 0) {
        m_repeated << key;  // keys are unique in the tree: the first one stays
        return;
    }
    m_nodes.push_back({key, r.ShortName(), r.ResourceTypeName().toLower(), QStringLiteral("N"), parentKey});
    if (withPlaceholder)
        m_nodes.push_back({key + kFake, QStringLiteral("FAKE"), QStringLiteral("server"), QString(), key});
}

NetResource* ServerSearch::resourceOf(const QString& key) {
    // the keys from the top down, each looked up among the children of the one above
    QStringList path;
    for (int i = indexOf(key); i >= 0 && m_nodes[size_t(i)].key != kRoot;
         i = indexOf(m_nodes[size_t(i)].parentKey))
        path.prepend(m_nodes[size_t(i)].key);
    NetResource* r = m_root.get();
    for (const QString& k : path) {
        if (!r) return nullptr;
        r = r->Children().Item(k);
    }
    return r;
}

void ServerSearch::ExpandNetworkNode(int index) {
    const QString key = m_nodes[size_t(index)].key;
    const int fake = indexOf(key + kFake);
    if (fake >= 0) m_nodes.erase(m_nodes.begin() + fake);
    if (NetResource* r = resourceOf(key))
        for (const auto& child : r->Children()) addResourceNode(key, *child, child->ResourceType() != 255);
    const int self = indexOf(key);
    if (self >= 0) m_nodes[size_t(self)].mark = QStringLiteral("Y");
}

QStringList ServerSearch::findShares(const QString& folderName) {
    m_nodes.clear();
    m_repeated.clear();
    m_root = std::make_unique<NetResource>(m_enumerator);
    m_nodes.push_back(
        {kRoot, QStringLiteral("Entire Network"), QStringLiteral("root"), QStringLiteral("Y"), QString()});
    for (const auto& provider : m_root->Children()) addResourceNode(kRoot, *provider, true);
    // positions count the nodes as added; expanding appends, so the walk is breadth first
    for (size_t pos = 0; pos < m_nodes.size(); ++pos) {
        const Node& n = m_nodes[pos];
        if (n.picture == QLatin1String("share") || n.picture == QLatin1String("printer")) continue;
        const bool enter = n.text == windowsNetworkProvider() || n.picture != QLatin1String("network");
        if (!enter || n.mark != QLatin1String("N")) continue;
        ExpandNetworkNode(int(pos));
        // the placeholder removed below this node never lies before it: pos stays on this node
    }
    QStringList paths;
    for (const Node& n : m_nodes) {
        if (n.picture != QLatin1String("share") || n.text != folderName) continue;
#ifdef Q_OS_WIN
        const int parent = indexOf(n.parentKey);
        paths << QStringLiteral("\\\\") + (parent >= 0 ? m_nodes[size_t(parent)].text : QString()) +
                     QLatin1Char('\\') + n.text;
#else
        const NetResource* r = resourceOf(n.key);
        paths << (r ? r->LocalName() : QString());
#endif
    }
    return paths;
}

QString serverNotFoundMessage(const QString& folderName) {
    return QStringLiteral(
               "네트워크상에서 서버를 찾을 수 없습니다.\r\n"
               "먼저, 서버 컴퓨터의 해당 프로그램 폴더를 읽기/쓰기권한으로 공유하세요.\r\n\r\n"
               "찾을 공유명:") +
           folderName;
}

QString severalServersMessage(const QStringList& paths) {
    return QStringLiteral(
               "네트워크상에 서버가 2개이상 존재합니다.\r\n사용하지 않는 서버는 공유를 제거해 주세요.\r\n\r\n"
               "서버목록\r\n=====================================\r\n") +
           paths.join(QStringLiteral("\r\n"));
}
