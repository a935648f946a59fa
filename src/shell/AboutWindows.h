#pragma once
// The about box, the first-use guide, the remote-support offer and the maker's web pages.
#include <QDialog>
#include <QString>
#include <QWidget>
#include <functional>

#include "common/widgets/WebAddress.h"

class QLabel;
class QPushButton;
class QPlainTextEdit;
class QCheckBox;

// The program's version information.
struct ProgramVersion {
    static constexpr int major = 1, minor = 0, revision = 0;
    static QString companyName() { return QStringLiteral("Zorim"); }
    static QString productName() { return QStringLiteral("판매관리"); }
    static QString text() { return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision); }
};

// Web addresses of the maker (per-PC settings in Config with these defaults).
QString homePageUrl();
QString remoteSupportUrl();
QString questionsPageUrl();
QString zorim119InstallerUrl();
QString zorim119InfoUrl();

// Unless noAsk, asks prompt first (Yes/No); then navigateURL.
void openURL(const QString& url, const QString& prompt, bool noAsk);
// Hands url to the browser; where it cannot be opened, says so and shows it.
void openAddress(const QString& url);
QString addressNotOpenedText(const QString& url);
void openHomePage();
void openRemoteSupport();

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* parent = nullptr);
    QLabel* lblTitle() const { return m_title; }
    QLabel* lblVersion() const { return m_version; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdSysInfo() const { return m_sysInfo; }
    // Starts the platform's system-information program, or says it cannot.
    void StartSysInfo();

private:
    QLabel* m_title;
    QLabel* m_version;
    QPushButton* m_ok;
    QPushButton* m_sysInfo;
};

// "10분 OK 도움말": the first-use guide.
class FrmAbout10VidOR : public QWidget {
    Q_OBJECT
public:
    explicit FrmAbout10VidOR(QWidget* parent = nullptr);
    static QString guideText();
    QPlainTextEdit* txtMsg() const { return m_msg; }

private:
    QPlainTextEdit* m_msg;
};

// "Zorim119": the offer of the remote-support tool.
class FrmZorim119 : public QWidget {
    Q_OBJECT
public:
    explicit FrmZorim119(QWidget* parent = nullptr);
    QPushButton* btnInstall() const { return m_install; }
    QCheckBox* check1() const { return m_check; }
    QPushButton* btnClose() const { return m_close; }

private:
    QPushButton* m_install;
    QCheckBox* m_check;
    QPushButton* m_close;
};

// Registers the three windows with the menu's window registry.
void registerAboutWindows();
