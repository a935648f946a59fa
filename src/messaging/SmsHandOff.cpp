#include "messaging/SmsHandOff.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/AppState.h"
#include "common/Cp949.h"
#include "common/CrLf.h"
#include "common/Settings.h"
#include "common/messages.h"
#include "platform/OutsideProgram.h"

namespace sms {

namespace {
const QString kModule = QStringLiteral("Module modSMSLink");
QString g_programFolder;

QString nativePath(const QString& folder, const QString& file) {
    return QDir::toNativeSeparators(QDir(folder).filePath(file));
}

// Asks whether to start the sender without anything to hand over; true for Yes.
bool startWithoutList(const QString& firstLine, int kind) {
    return msgAsk(firstLine + kCrLf + QStringLiteral("그래도, ") + senderLabel(kind) +
                      QStringLiteral(" 프로그램을 실행할까요?"),
                  QStringLiteral("SMS"), true) == MsgYes;
}

QString repeatQuestion() {
    return kCrLf + QStringLiteral("선택한 고객중에 핸드폰 번호가 중복 되어 있는 고객이 있습니다.  ") + kCrLf +
           kCrLf + QStringLiteral("  - 중복 제거 하시겠으면 [예]") + kCrLf + kCrLf +
           QStringLiteral("  - 중복 전송 하시겠으면 [아니요]") + kCrLf + kCrLf +
           QStringLiteral("  - 전송 취소 하시겠으면 [취소]") + kCrLf + kCrLf +
           QStringLiteral("를 선택 하세요.") + kCrLf;
}

// A file deleted and created anew; false (shown) when that fails.
class HandOffFile {
public:
    HandOffFile(const QString& path, const QString& procedure) : m_file(path), m_procedure(procedure) {}
    bool open() {
        if (m_file.exists() && !m_file.remove()) return fail();
        return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate) || fail();
    }
    bool writeLine(const QString& line) {
        const QByteArray bytes = toCp949(line) + "\r\n";
        return m_file.write(bytes) == bytes.size() || fail();
    }
    bool close() {
        const bool flushed = m_file.flush();
        m_file.close();
        return (flushed && m_file.error() == QFileDevice::NoError) || fail();
    }

private:
    bool fail() {
        if (!m_failed) {
            showTrappedError(
                qint64(m_file.error()),
                m_file.errorString() + QStringLiteral(": ") + QDir::toNativeSeparators(m_file.fileName()),
                m_procedure, kModule);
        }
        m_failed = true;
        m_file.close();
        return false;
    }
    QFile m_file;
    QString m_procedure;
    bool m_failed = false;
};

bool writeOneLine(const QString& path, const QString& line, const QString& procedure) {
    HandOffFile f(path, procedure);
    return f.open() && f.writeLine(line) && f.close();
}

}  // namespace

QString senderLabel(int kind) {
    return kind == SmsSender ? QStringLiteral("문자전송") : QStringLiteral("팩스/음성전송");
}

void setProgramFolderForTests(const QString& folder) { g_programFolder = folder; }

SenderSetup senderSetup(int kind) {
    const ProgramOptions& o = appState().options;
    SenderSetup s;
    s.programFolder = g_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_programFolder;
    s.programFile = kind == SmsSender ? o.smsSenderFile() : o.faxSenderFile();
    s.appName = kind == SmsSender ? o.smsSenderAppName() : o.faxSenderAppName();
    return s;
}

bool isRunnableProgram(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.isFile()) return false;
#ifdef Q_OS_WIN
    return fi.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0;
#else
    return fi.isExecutable();
#endif
}

QString findSenderFolder(const SenderSetup& s) {
    if (!s.programFile.isEmpty() && isRunnableProgram(QDir(s.programFolder).filePath(s.programFile)))
        return s.programFolder;
    // an empty name would read this program's own settings
    const QString folder = s.appName.isEmpty() ? QString()
                                               : getSetting(QStringLiteral("환경설정"),
                                                            QStringLiteral("AppPath"), QString(), s.appName);
    if (folder.isEmpty()) {
        msgInfo(QStringLiteral("문자전송 실행파일을 찾을 수 없습니다."));
        return QString();
    }
    if (s.programFile.isEmpty() || !isRunnableProgram(QDir(folder).filePath(s.programFile))) {
        msgInfo(QStringLiteral("문자전송 프로그램을 찾을 수 없습니다.") + kCrLf + QStringLiteral("파일명:") +
                nativePath(folder, s.programFile) + kCrLf +
                QStringLiteral("Zorim소프트 홈페이지에서 문자전송 프로그램을 다운받아 설치하세요."));
        return QString();
    }
    return folder;
}

QString cleanName(const QString& name) {
    QString n = name;
    n.remove(QLatin1Char(';')).remove(QLatin1Char(':')).remove(QLatin1Char(','));
    return n;
}

QStringList splitNumbers(const QString& cell) {
    QStringList numbers;
    QString rest = cell;
    while (!rest.isEmpty()) {
        const int comma = rest.indexOf(QLatin1Char(','));
        QString number;
        if (comma < 0) {
            number = rest;
            rest.clear();
        } else {
            number = rest.left(comma).trimmed();
            rest = rest.mid(comma + 1).trimmed();
        }
        if (!number.trimmed().isEmpty()) numbers << number;
    }
    return numbers;
}

QString senderParameters(const QString& listPath, const QString& messagePath) {
    if (!listPath.isEmpty())
        return messagePath.isEmpty() ? listPath : listPath + QLatin1Char(' ') + messagePath;
    return messagePath.isEmpty() ? QStringLiteral("0") : QLatin1Char(' ') + messagePath;
}

QStringList splitWindowsCommandLine(const QString& text) {
    QStringList args;
    QString arg;
    bool inArg = false, quoted = false;
    const auto at = [&](int i) { return i < text.size() ? text.at(i) : QChar(); };
    for (int i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (inArg) args << arg;
            arg.clear();
            inArg = false;
            continue;
        }
        inArg = true;
        if (c == QLatin1Char('\\')) {
            int n = 0;
            for (; at(i) == QLatin1Char('\\'); ++i) ++n;
            if (at(i) != QLatin1Char('"')) {
                // backslashes not before a quote stand as they are
                arg += QString(n, QLatin1Char('\\'));
                --i;
                continue;
            }
            arg += QString(n / 2, QLatin1Char('\\'));
            if (n % 2) {
                arg += QLatin1Char('"');
                continue;
            }
            c = QLatin1Char('"');
        }
        if (c == QLatin1Char('"')) {
            // inside quotes a doubled quote is one quote
            if (quoted && at(i + 1) == QLatin1Char('"')) {
                arg += QLatin1Char('"');
                ++i;
            } else {
                quoted = !quoted;
            }
            continue;
        }
        arg += c;
    }
    if (inArg) args << arg;
    return args;
}

bool startSender(const QString& folder, const QString& programFile, const QString& parameters) {
    const QString program = QDir(folder).filePath(programFile);
    if (!isRunnableProgram(program)) return false;
#ifdef Q_OS_WIN
    // the sender reads its own command line, as it was written in the settings
    return startProgram({.program = program, .workingFolder = folder, .windowsArguments = parameters})
        .started;
#else
    return startProgram({program, splitWindowsCommandLine(parameters), folder}).started;
#endif
}

ListResult createTelListFile(const PhoneRows& rows, const QString& path, int tickCol, int nameCol,
                             int numberCol) {
    HandOffFile file(path, QStringLiteral("CreateTelListFile"));
    if (!file.open()) return ListResult::Failed;
    QStringList written;
    bool checkRepeats = true, askRepeats = true;
    for (int r = 1; r <= rows.lastRow(); ++r) {
        if (rows.text(tickCol, r) != QLatin1String("1")) continue;
        const QString name = cleanName(rows.text(nameCol, r));
        for (const QString& number : splitNumbers(rows.text(numberCol, r))) {
            if (checkRepeats && written.contains(number.trimmed())) {
                if (!askRepeats) continue;
                const int answer = msgAskYesNoCancel(repeatQuestion());
                if (answer == MsgCancel) {
                    file.close();
                    return ListResult::Cancelled;
                }
                if (answer == MsgYes) {
                    askRepeats = false;
                    continue;
                }
                checkRepeats = false;
            }
            if (!file.writeLine(name + QLatin1Char(',') + number)) return ListResult::Failed;
            if (checkRepeats) written << number;
        }
    }
    return file.close() ? ListResult::Written : ListResult::Failed;
}

bool TransSMS(const QString& phones, const QString& name, int kind, const QString& message) {
    const SenderSetup setup = senderSetup(kind);
    const QString folder = findSenderFolder(setup);
    if (folder.isEmpty()) return false;
    const bool withNumber = !phones.trimmed().isEmpty();
    if (!withNumber && !startWithoutList(QStringLiteral("전화번호가 입력되지 않았습니다."), kind))
        return false;
    QString listPath, messagePath;
    if (withNumber) {
        listPath = nativePath(folder, kTelListFile);
        if (!writeOneLine(QDir(folder).filePath(kTelListFile), cleanName(name) + QLatin1Char(',') + phones,
                          QStringLiteral("TransSMS")))
            return false;
    }
    if (!message.isEmpty()) {
        messagePath = nativePath(folder, kMessageFile);
        if (!writeOneLine(QDir(folder).filePath(kMessageFile), message, QStringLiteral("TransSMS")))
            return false;
    }
    startSender(folder, setup.programFile, senderParameters(listPath, messagePath));
    return true;
}

bool TransFromSpread(const PhoneRows& rows, int tickCol, int nameCol, int numberCol, int kind) {
    const SenderSetup setup = senderSetup(kind);
    const QString folder = findSenderFolder(setup);
    if (folder.isEmpty()) return false;
    bool anyTicked = false;
    for (int r = 1; r <= rows.lastRow() && !anyTicked; ++r)
        anyTicked = rows.text(tickCol, r) == QLatin1String("1");
    if (!anyTicked) {
        if (!startWithoutList(QStringLiteral("전송할 자료를 선택하지 않았습니다."), kind)) return false;
        startSender(folder, setup.programFile, QStringLiteral("0"));
        return true;
    }
    const ListResult list =
        createTelListFile(rows, QDir(folder).filePath(kTelListFile), tickCol, nameCol, numberCol);
    if (list == ListResult::Failed) return false;
    startSender(folder, setup.programFile,
                list == ListResult::Written ? nativePath(folder, kTelListFile) : QStringLiteral("0"));
    return true;
}

}  // namespace sms
