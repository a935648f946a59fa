#pragma once
// Hand-off of phone lists and a message text to the outside SMS sender or the fax and voice
// sender: two files in the sender's own folder (CP949, CR LF) and the sender started there with
// their paths. Nothing comes back from the sender. No widgets here: a grid reaches
// TransFromSpread through a PhoneRows adapter.
#include <QString>
#include <QStringList>

namespace sms {

// 0 the SMS sender; every other value the fax and voice sender.
enum SenderKind : int { SmsSender = 0, FaxSender = 1 };

inline const QString kTelListFile = QStringLiteral("ExternTelNo.txt");
inline const QString kMessageFile = QStringLiteral("ExternSMSMsg.txt");

// "문자전송" or "팩스/음성전송".
QString senderLabel(int kind);

// Where a sender is looked for: this program's folder, then the folder the sender records
// under its own application name ("환경설정" / "AppPath").
struct SenderSetup {
    QString programFolder;
    QString programFile;
    QString appName;
};
// The set-up of a kind from the options and the executable's folder.
SenderSetup senderSetup(int kind);
// Tests stand a folder of their own in for the executable's folder; empty restores it.
void setProgramFolderForTests(const QString& folder);

// Only a regular executable file is started (on Windows one ending ".exe").
bool isRunnableProgram(const QString& path);
// The sender folder, or "" after telling the user why not.
QString findSenderFolder(const SenderSetup& setup);

// The name without ";", ":" and ",".
QString cleanName(const QString& name);
// The numbers of a cell separated by commas; empty pieces are left out.
QStringList splitNumbers(const QString& cell);
// The parameter text for the written files ("" = not written).
QString senderParameters(const QString& listPath, const QString& messagePath);
// A command line split into arguments as a Windows program splits it.
QStringList splitWindowsCommandLine(const QString& text);
// Starts the program in folder with the parameter text; not waited for.
bool startSender(const QString& folder, const QString& programFile, const QString& parameters);

// Rows 1 to lastRow() of a grid, read by column and row (an unreadable cell reads "").
class PhoneRows {
public:
    virtual ~PhoneRows() = default;
    virtual int lastRow() const = 0;
    virtual QString text(int col, int row) const = 0;
};

enum class ListResult { Written, Cancelled, Failed };
// Writes the ticked rows' numbers to path, asking about repeated numbers; a failure to write
// is shown.
ListResult createTelListFile(const PhoneRows& rows, const QString& path, int tickCol, int nameCol,
                             int numberCol);

// One customer's number text and name as one line, and the message when not empty.
bool TransSMS(const QString& phones, const QString& name, int kind, const QString& message);
// Every ticked row (tick cell "1"), one number a line.
bool TransFromSpread(const PhoneRows& rows, int tickCol, int nameCol, int numberCol, int kind);

}  // namespace sms
