#include "shell/AboutWindows.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "platform/OutsideProgram.h"
#include "shell/MenuWindows.h"

namespace {
QString urlSetting(const char* key, const char* def) {
    return getSetting(QStringLiteral("Config"), QString::fromLatin1(key), QString::fromLatin1(def));
}
QFrame* line(QWidget* parent) {
    auto* l = new QFrame(parent);
    l->setObjectName(QStringLiteral("Line1"));
    l->setFrameShape(QFrame::HLine);
    return l;
}
}  // namespace

QString homePageUrl() { return urlSetting("HomePageUrl", "https://www.zorim.co.kr/"); }
QString remoteSupportUrl() { return urlSetting("RemoteSupportUrl", "https://www.zorim.co.kr/support/"); }
QString questionsPageUrl() { return urlSetting("FaqUrl", "https://www.zorim.co.kr/faq/"); }
QString zorim119InstallerUrl() {
    return urlSetting("Zorim119InstallerUrl", "https://www.zorim.co.kr/zorim119/setup/");
}
QString zorim119InfoUrl() { return urlSetting("Zorim119InfoUrl", "https://www.zorim.co.kr/zorim119/"); }

void openURL(const QString& url, const QString& prompt, bool noAsk) {
    if (!noAsk && msgAsk(prompt, QString(), true) != MsgYes) return;
    openAddress(url);
}

void openAddress(const QString& url) {
    if (!navigateURL(url)) msgInfo(addressNotOpenedText(url));
}

QString addressNotOpenedText(const QString& url) {
    return QStringLiteral("웹 페이지를 열 수 없습니다. 아래 주소를 브라우저에서 열어 주세요.\r\n") + url;
}

void openHomePage() {
    openURL(homePageUrl(), QStringLiteral("고객지원센터 홈페이지로 이동하시겠습니까?"), false);
}
void openRemoteSupport() {
    openURL(remoteSupportUrl(), QStringLiteral("원격지원서비스를 실행하시겠습니까?"), false);
}

FrmAbout::FrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    const QString app = appState().regAppName;
    setWindowTitle(app + QStringLiteral(" 정보"));
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(windowIcon().pixmap(32, 32));
    m_title = new QLabel(app, this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    QFont f = m_title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    m_title->setFont(f);
    m_version = new QLabel(QStringLiteral("버전 ") + ProgramVersion::text(), this);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    auto* desc = new QLabel(QStringLiteral("\n\n    이 프로그램은 판매/재고업무 전산관리를\n\n"
                                           "    위하여 Zorim에서 만들었습니다."),
                            this);
    desc->setObjectName(QStringLiteral("lblDescription"));
    auto* disclaimer =
        new QLabel(QStringLiteral("이 프로그램은 저작권법의 보호를 받습니다. 허가 없이 복제하거나 "
                                  "배포하면 법에 따라 처벌받을 수 있습니다."),
                   this);
    disclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    disclaimer->setWordWrap(true);
    m_ok = new QPushButton(QStringLiteral("확인"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_sysInfo = new QPushButton(QStringLiteral("시스템 정보(&S)..."), this);
    m_sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));

    auto* head = new QHBoxLayout;
    head->addWidget(icon);
    auto* titles = new QVBoxLayout;
    titles->addWidget(m_title);
    titles->addWidget(m_version);
    titles->addWidget(desc);
    head->addLayout(titles, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* side = new QVBoxLayout;
    side->addWidget(m_ok);
    side->addWidget(m_sysInfo);
    buttons->addLayout(side);
    auto* all = new QVBoxLayout(this);
    all->addLayout(head);
    all->addWidget(line(this));
    all->addWidget(disclaimer);
    all->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_sysInfo, &QPushButton::clicked, this, &FrmAbout::StartSysInfo);
}

void FrmAbout::StartSysInfo() {
#ifdef Q_OS_WIN
    QSettings msinfo(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                     QSettings::NativeFormat);
    const QString path = msinfo.value(QStringLiteral("PATH")).toString();
    if (!path.isEmpty() && startProgram({path}).started) return;
    QSettings location(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location"),
                       QSettings::NativeFormat);
    const QString folder = location.value(QStringLiteral("MSINFO")).toString();
    const QString exe = folder + QStringLiteral("\\MSINFO32.EXE");
    if (!folder.isEmpty() && QFileInfo(exe).isFile() && startProgram({exe}).started) return;
#endif
    msgPlain(QStringLiteral("지금은 시스템 정보를 사용할 수 없습니다."));
}

QString FrmAbout10VidOR::guideText() {
    const QStringList parts = {
        QStringLiteral("안녕하세요?\n\n본 제품을 처음 사용하시나요?\n\n"
                       "10분이면 사용법을 익히실 수 있도록 설명해 드리겠습니다.\n\n"
                       "아래 내용을 하나씩 천천히 따라 해 주시기 바랍니다.\n\n"),
        QStringLiteral("1.프로그램의 메뉴 맨 좌측 상단의 [거래처]버튼을 누르세요.\n\n"
                       "[추가]버튼을 눌러 거래처를 입력하고 [저장]버튼을 누르세요.\n\n"
                       "원활한 테스트를 위하여 거래처를 3개 이상 등록해 주세요.\n\n"
                       "등록이 끝나면 [닫기]버튼으로 창을 닫습니다.\n\n"
                       "이상으로 거래처등록이 완료되었습니다.\n\n"),
        QStringLiteral(
            "2.화면 맨 좌측 상단의 2번째 [상품등록]버튼을 누르세요.\n\n"
            "[분류관리]버튼을 눌러 [대분류]-[중분류]-[소분류]를 만드세요. 예) 식품-음료-탄산음료\n\n"
            "모든 상품은 최종적으로 소분류에 속하게 됩니다.\n\n"
            "소분류를 선택하고 [추가]버튼을 눌러 상품을 등록하세요.\n\n"
            "이것으로 상품등록이 완료됩니다.\n\n"
            "기초재고는 [기초등록] / [기초재고등록]에서 입력합니다.\n\n"),
        QStringLiteral(
            "3.다음은 매출과 매입등록인데 2가지 방법이 동일하므로 매출등록 기준으로 설명합니다.\n\n"
            "[거래처]칸에서 엔터키를 누르면 거래처 목록이 나옵니다.\n\n"
            "거래처를 선택하면 [상품명]칸으로 이동합니다.\n\n"
            "[상품명]칸에서 엔터키를 누르면 상품 목록이 나오고, 상품을 선택한 후 [수량]을 입력하면 "
            "전표 한 줄이 만들어집니다.\n\n"
            "다른 거래처를 선택하려면 [거래처]칸을 지우고 엔터키를 누르세요.\n\n"),
        QStringLiteral("4.매출등록이 되면 거래처에 대하여 미수금이 발생되며 수금을 하게 됩니다.\n\n"
                       "위 3번에서 매출거래처를 검색한 후 [F5]키를 누르면 거래처의 수금창이 뜹니다.\n\n"
                       "수금창에서 수금을 잡으시면 됩니다.\n\n"),
        QString(68, QLatin1Char('-')) +
            QStringLiteral(
                "\n\n이제 기본적인 사용법을 모두 익히셨습니다. 하나씩 사용해 보시면 금방 익숙해지실 "
                "것입니다.\n\n궁금하신 점은 고객지원센터(1588-0000)로 전화 주시기 바랍니다.\n\n"
                "감사합니다.\n\nZorim 고객지원센터 드림\n\n"),
    };
    return parts.join(QStringLiteral("\n\n"));
}

FrmAbout10VidOR::FrmAbout10VidOR(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmAbout_10VidOR"));
    setWindowTitle(QStringLiteral("10분 OK 도움말"));
    m_msg = new QPlainTextEdit(this);
    m_msg->setObjectName(QStringLiteral("txtMsg"));
    m_msg->setReadOnly(true);
    m_msg->setPlainText(guideText());
    auto* close = new QPushButton(QStringLiteral("닫기"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_msg, 1);
    l->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    resize(620, 520);
}

FrmZorim119::FrmZorim119(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmZorim119"));
    setWindowTitle(QStringLiteral("Zorim119"));
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("pnlTop"));
    m_install = new QPushButton(QStringLiteral("Zorim119 지금 설치하기"), top);
    m_install->setObjectName(QStringLiteral("btnInstall"));
    m_check = new QCheckBox(QStringLiteral("더이상 보지않기"), top);
    m_check->setObjectName(QStringLiteral("Check1"));
    m_close = new QPushButton(QStringLiteral("닫 기(&C)"), top);
    m_close->setObjectName(QStringLiteral("btnClose"));
    auto* tl = new QHBoxLayout(top);
    tl->addWidget(m_install);
    tl->addStretch(1);
    tl->addWidget(m_check);
    tl->addWidget(m_close);
    auto* info = new QPushButton(QStringLiteral("Zorim119 원격지원 안내"), this);
    info->setObjectName(QStringLiteral("Picture1"));
    info->setFlat(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(top);
    l->addWidget(info, 1);
    connect(m_install, &QPushButton::clicked, this, [] {
        if (msgAsk(QStringLiteral("'Zorim119'를 설치 하시겠습니까?"), QString(), true) != MsgNo)
            openAddress(zorim119InstallerUrl());
    });
    connect(info, &QPushButton::clicked, this, [] { openAddress(zorim119InfoUrl()); });
    connect(m_check, &QCheckBox::clicked, this, [this] {
        saveSetting(QStringLiteral("Config"), QStringLiteral("NoMsgZorim119"), QStringLiteral("1"));
        close();
    });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

void registerAboutWindows() {
    registerMenuWindow(QStringLiteral("frmAbout"), [] { return new FrmAbout; });
    registerMenuWindow(QStringLiteral("frmAbout_10VidOR"), [] { return new FrmAbout10VidOR; });
    registerMenuWindow(QStringLiteral("frmZorim119"), [] { return new FrmZorim119; });
}
