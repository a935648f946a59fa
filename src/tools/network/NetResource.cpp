#include "tools/network/NetResource.h"

NetResource::NetResource(NetEnumerator& enumerator) : m_enumerator(&enumerator) {}

NetResource::~NetResource() = default;

NetResources& NetResource::Children() {
    if (!m_bEnumerated) EnumerateChildren();
    return *m_Children;
}

void NetResource::EnumerateChildren() {
    m_Children = std::make_unique<NetResources>();
    std::vector<NetResourceRecord> found;
    // the root's empty record stands for the top of the network
    const NetResourceRecord* container = m_Resource.lpRemoteName.isEmpty() ? nullptr : &m_Resource;
    if (!m_enumerator->enumerate(container, netres::TypeDisk, 0, found)) return;
    for (const NetResourceRecord& r : found) m_Children->Add(r, *m_enumerator);
    EnumeratePrinters();
    m_bEnumerated = true;
}

void NetResource::EnumeratePrinters() {
    std::vector<NetResourceRecord> found;
    const NetResourceRecord* container = m_Resource.lpRemoteName.isEmpty() ? nullptr : &m_Resource;
    if (!m_enumerator->enumerate(container, netres::TypePrint, netres::UsageConnectable, found)) return;
    for (NetResourceRecord r : found) {
        if (r.dwDisplayType != netres::Share) continue;
        m_Children->Add(r, *m_enumerator, true);
    }
}

int NetResource::ResourceType() const { return m_bPrinter ? 255 : int(m_Resource.dwDisplayType); }

QString NetResource::ResourceTypeName() const {
    if (m_bPrinter) return QStringLiteral("Printer");
    static const char* const names[] = {"Generic",    "Domain",    "Server",  "Share",
                                        "File",       "Group",     "Network", "Root",
                                        "AdminShare", "Directory", "Tree",    "NDSContainer"};
    const uint32_t t = m_Resource.dwDisplayType;
    return t < std::size(names) ? QString::fromLatin1(names[t]) : QString();
}

QString NetResource::ShortName() const {
    const QString& r = m_Resource.lpRemoteName;
    return r.mid(r.lastIndexOf(QLatin1Char('\\')) + 1);
}

NetResource* NetResources::Item(int index) const {
    return index >= 1 && index <= Count() ? m_items[size_t(index - 1)].get() : nullptr;
}

NetResource* NetResources::Item(const QString& key) const {
    for (const auto& r : m_items)
        if (r->RemoteName() == key) return r.get();
    return nullptr;
}

void NetResources::Remove(int index) {
    if (index >= 1 && index <= Count()) m_items.erase(m_items.begin() + (index - 1));
}

void NetResources::Remove(const QString& key) {
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
        if ((*it)->RemoteName() == key) {
            m_items.erase(it);
            return;
        }
}

NetResource* NetResources::Add(const NetResourceRecord& r, NetEnumerator& enumerator, bool printer) {
    if (r.lpRemoteName.isEmpty() || Item(r.lpRemoteName)) return nullptr;
    auto item = std::make_unique<NetResource>(enumerator);
    item->SetResource(r);
    item->SetPrinter(printer);
    m_items.push_back(std::move(item));
    return m_items.back().get();
}
