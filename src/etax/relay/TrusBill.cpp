#include "etax/relay/TrusBill.h"

#include <QDir>
#include <QFile>

#include "common/CrLf.h"
#include "common/messages.h"
#include "etax/relay/EBillDocument.h"
#include "etax/relay/RelayXmlText.h"

namespace {
QString quoted(const QString& value) { return QLatin1Char('"') + xmlEscaped(value, true) + QLatin1Char('"'); }

QString euckrHead(const QString& userId) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"euc-kr\"?>\r\n<ebconnector_rule>\r\n") +
           QStringLiteral("<info userid=") + quoted(userId) + QStringLiteral("/>\r\n");
}

QString dateLines(const QString& from, const QString& to) {
    return QStringLiteral("<condition spage=\"1\">\r\n<date from=") + quoted(from) + QStringLiteral(" to=") +
           quoted(to) + QStringLiteral("/>\r\n");
}

QString leaf(const QString& tag, const QString& value) {
    return QLatin1Char('<') + tag + QLatin1Char('>') + xmlEscaped(value) + QStringLiteral("</") + tag +
           QLatin1Char('>') + kCrLf;
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

TrusBill* g_module = nullptr;
}  // namespace

QString connectorFailureText(const QString& description) {
    return QStringLiteral("EB_Connector.dll 모듈에서 오류가 발생하였습니다.\r\n\r\n") + description;
}

QString connectorMissingText() {
    return QStringLiteral("이 컴퓨터에는 전자계산서 연동 모듈(EB_Connector.dll)이 설치되어 있지 않습니다.");
}

TrusBill* trusBill() { return g_module; }

void setTrusBill(TrusBill* module) {
    g_module = module;
    setRelayService(module);
}

TrusBill::TrusBill(ConnectorFactory factory, QString programFolder, Clock clock)
    : m_factory(std::move(factory)), m_programFolder(std::move(programFolder)), m_clock(std::move(clock)) {}

TrusBill::~TrusBill() {
    if (g_module == this) setTrusBill(nullptr);
}

QDateTime TrusBill::now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

QString TrusBill::xmlFolder() const {
    return QDir(m_programFolder).filePath(QStringLiteral("전자계산서_XML"));
}

EtaxConnector& TrusBill::connector() {
    if (!m_connector)
        throw ConnectorError(91, QStringLiteral("전자계산서 연동 모듈에 로그인되어 있지 않습니다."));
    return *m_connector;
}

bool TrusBill::EnsureTrusBillLogin(int certFlag) {
    if (!m_userId.isEmpty() && !m_password.isEmpty() && TrusBillLogin(m_userId, m_password, certFlag))
        return true;
    return ShowTrusBillLogin(certFlag);
}

bool TrusBill::ShowTrusBillLogin(int certFlag) {
    m_userId.clear();
    m_password.clear();
    if (m_loginWindow) m_loginWindow(certFlag);
    return !m_userId.isEmpty() && !m_password.isEmpty();
}

bool TrusBill::TrusBillLogin(const QString& id, const QString& password, int certFlag) {
    ReleaseTrusBillConnector();
    if (!m_factory) throw ConnectorError(429, connectorMissingText());
    m_connector = m_factory();
    if (!m_connector) throw ConnectorError(429, connectorMissingText());
    const ConnectorAnswer a = m_connector->Login(id, password, certFlag, 1);
    if (a.code == 1) {
        m_userId = id;
        m_password = password;
        m_issueCounter = 0;
        return true;
    }
    if (a.code > 1)
        msgPlain(a.text,
                 QStringLiteral("로그인 실패 (오류번호:") + QString::number(a.code) + QLatin1Char(')'));
    m_userId.clear();
    m_password.clear();
    return false;
}

void TrusBill::ReleaseTrusBillConnector() {
    if (!m_connector) return;
    std::unique_ptr<EtaxConnector> c = std::move(m_connector);
    c->Close();
}

bool TrusBill::PublishEBills(const std::vector<EBillRecord>& bills) {
    bool ok = false;
    try {
        ok = RequestPubLargeEBill(bills);
    } catch (...) {
        ReleaseTrusBillConnector();
        throw;
    }
    ReleaseTrusBillConnector();
    return ok;
}

bool TrusBill::RequestPubLargeEBill(std::vector<EBillRecord> bills) {
    QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ebconnector_rule>\r\n");
    t += QStringLiteral("<info userid = ") + quoted(m_userId) + kCrLf;
    t += QStringLiteral(" systemcode=") + quoted(QStringLiteral("ZIRI")) + kCrLf;
    t += QStringLiteral(" date=") + quoted(now().toString(QStringLiteral("yyyyMMddHHmm"))) + kCrLf;
    t += QStringLiteral("/>\r\n<ebill>\r\n");
    for (EBillRecord& b : bills) {
        if (b.pubCode.isEmpty()) break;
        t += QStringLiteral("<data pubcode=") + quoted(b.pubCode) + kCrLf;
        t += QStringLiteral(" suppid=") + quoted(m_userId) + QStringLiteral(" dmndid=\"\" dmndid2=\"\" ") +
             QStringLiteral(" sms = ") +
             quoted(b.sms ? QString(b.recipientPhone).remove(QLatin1Char('-')) : QString()) +
             QStringLiteral(">\r\n");
        t += buildEBillDocument(b, now());
        t += QStringLiteral("</data>\r\n");
    }
    t += QStringLiteral("</ebill>\r\n</ebconnector_rule>");
    SaveTrusBillXml(t, QStringLiteral("PubLargeEBill(PUB_NL_V3)"));
    const ConnectorAnswer a = connector().SendPublish(t, QStringLiteral("PUB_NL_V3"));
    if (a.code == 1) return true;
    msgPlain(QString(a.text).replace(QStringLiteral("아니다"), QStringLiteral("아닙니다")),
             QStringLiteral("발행실패(오류번호: ") + QString::number(a.code) + QLatin1Char(')'));
    return false;
}

QString TrusBill::RequestEbillStatus(const QString& from, const QString& to, const QString& taxKind,
                                     const QString& coRegNo, const QString& docStatus,
                                     const QString& pubType) {
    QString t = euckrHead(m_userId) + dateLines(from, to);
    t += leaf(QStringLiteral("pubtype"), pubType) + leaf(QStringLiteral("docstatus"), docStatus);
    t += QStringLiteral("<docspec>02</docspec>\r\n") + leaf(QStringLiteral("coregno"), coRegNo);
    t += leaf(QStringLiteral("taxkind"), taxKind) + QStringLiteral("</condition>\r\n</ebconnector_rule>\r\n");
    return query(t, QStringLiteral("GetEbillStatus(SER_S2)"), true);
}

QString TrusBill::RequestEBillData(const QString& from, const QString& to, const QString& taxKind) {
    QString t = euckrHead(m_userId) + dateLines(from, to);
    t += QStringLiteral(
        "<coregno></coregno>\r\n<pubtype>S</pubtype>\r\n<docstatus>01</docstatus>\r\n"
        "<docspec>02</docspec>\r\n");
    t += leaf(QStringLiteral("taxkind"), taxKind) + QStringLiteral("</condition>\r\n</ebconnector_rule>\r\n");
    return query(t, QStringLiteral("GetEBillData(SER_DS)"), false);
}

QString TrusBill::query(const QString& request, const QString& name, bool status) {
    QString result;
    try {
        SaveTrusBillXml(request, name + QStringLiteral("_IN"));
        EtaxConnector& c = connector();
        ConnectorAnswer a = status ? c.SendStatusQuery(request, QStringLiteral("SER_S2"), 0)
                                   : c.SendDataQuery(request, QStringLiteral("SER_DS"), 0);
        if (a.code == 1)
            result = SaveTrusBillXml(a.text, name + QStringLiteral("_OUT"));
        else
            msgPlain(a.text,
                     QStringLiteral("조회실패(오류번호: ") + QString::number(a.code) + QLatin1Char(')'));
        c.EndQuery(a.text);
    } catch (...) {
        ReleaseTrusBillConnector();
        throw;
    }
    ReleaseTrusBillConnector();
    return result;
}

QString TrusBill::RequestNtsSend(const QStringList& codes) {
    if (codes.isEmpty()) throw ConnectorError(9, QStringLiteral("국세청 전송할 발행코드가 없습니다."));
    QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"euc-kr\"?>\r\n<ebconnector_rule>\r\n");
    t += QStringLiteral("\t<info userid=") + quoted(m_userId) + QStringLiteral(" />\r\n\t<nts>\r\n");
    for (const QString& code : codes)
        t += QStringLiteral("\t\t<data pubcode=") + quoted(code) + QStringLiteral(" />\r\n");
    t += QStringLiteral("\t</nts>\r\n</ebconnector_rule>");
    QString result;
    try {
        SaveTrusBillXml(t, QStringLiteral("NtsSend(NTS_SND)_IN"));
        const ConnectorAnswer a = connector().SendNtsRequest(t, QStringLiteral("NTS_SND"));
        if (a.code == 1)
            result = SaveTrusBillXml(a.text, QStringLiteral("NtsSend(NTS_SND)_OUT"));
        else
            msgPlain(a.text, QStringLiteral("국세청전송실패(오류번호: ") + QString::number(a.code) +
                                 QLatin1Char(')'));
    } catch (...) {
        ReleaseTrusBillConnector();
        throw;
    }
    ReleaseTrusBillConnector();
    return result;
}

QString TrusBill::SaveTrusBillXml(const QString& text, const QString& name) {
    const QString folder = xmlFolder();
    QDir dir;
    // the copies hold the parties' personal data: owner only
    if (!dir.exists(folder) &&
        !dir.mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        throw ConnectorError(76, QStringLiteral("폴더를 만들 수 없습니다: ") + folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString path = QDir(folder).filePath(now().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
                                               QLatin1Char('_') + name + QStringLiteral(".xml"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, kOwnerOnly))
        throw ConnectorError(75, QStringLiteral("파일을 쓸 수 없습니다: ") + path);
    f.setPermissions(kOwnerOnly);
    const QByteArray bytes = encodeTrusBillXml(text + kCrLf);
    if (f.write(bytes) != bytes.size() || !f.flush())
        throw ConnectorError(75, QStringLiteral("파일을 쓸 수 없습니다: ") + path);
    return path;
}

QString TrusBill::MakePubCode(const QString& first, const QString& middle, const QString& last) {
    const QString date = now().toString(QStringLiteral("yyyyMMdd"));
    const QString time = now().toString(QStringLiteral("HHmmss"));
    m_issueCounter = qint32(quint32(m_issueCounter) + 1u);
    return QStringLiteral("ZIRI02") + first + m_userId + date + middle + time + last +
           QStringLiteral("%1").arg(m_issueCounter, 4, 10, QLatin1Char('0'));
}

QString TrusBill::GetDocStatusName(const QString& code) {
    static const QHash<QString, QString> names = {{QStringLiteral("25"), QStringLiteral("미등록")},
                                                  {QStringLiteral("30"), QStringLiteral("미확인")},
                                                  {QStringLiteral("35"), QStringLiteral("미승인")},
                                                  {QStringLiteral("50"), QStringLiteral("수신승인")},
                                                  {QStringLiteral("60"), QStringLiteral("수신거부")},
                                                  {QStringLiteral("65"), QStringLiteral("취소요청(수신)")},
                                                  {QStringLiteral("66"), QStringLiteral("취소요청(발신)")},
                                                  {QStringLiteral("99"), QStringLiteral("발행취소")},
                                                  {QStringLiteral("100"), QStringLiteral("처리대상확인")}};
    return names.value(code, code);
}

QString TrusBill::GetNtsStatusName(const QString& code) {
    static const QHash<QString, QString> names = {{QStringLiteral("00"), QStringLiteral("전송불가")},
                                                  {QStringLiteral("10"), QStringLiteral("미전송")},
                                                  {QStringLiteral("11"), QStringLiteral("전송요청")},
                                                  {QStringLiteral("20"), QStringLiteral("접수중")},
                                                  {QStringLiteral("21"), QStringLiteral("접수완료'")},
                                                  {QStringLiteral("30"), QStringLiteral("전송성공")},
                                                  {QStringLiteral("40"), QStringLiteral("전송실패")},
                                                  {QStringLiteral("50"), QStringLiteral("전송대상아님")}};
    return names.value(code);
}

bool TrusBill::ensureTrusBillLogin(int certFlag) {
    try {
        return EnsureTrusBillLogin(certFlag);
    } catch (const ConnectorError& e) {
        msgInfo(connectorFailureText(e.description()));
        return false;
    }
}

bool TrusBill::publishEBills(const std::vector<EBillRecord>& bills) {
    try {
        return PublishEBills(bills);
    } catch (const ConnectorError& e) {
        msgInfo(connectorFailureText(e.description()));
        return false;
    }
}
