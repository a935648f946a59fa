#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "common/AppState.h"
#include "common/messages.h"
#include "support/RecordingPresenter.h"
#include "support/StandInProgram.h"
#include "support/TempDir.h"

namespace {

// The help desk is a program of the program folder, started without arguments; one that is not
// there, leads elsewhere or does not start is told.
TEST(HelpDesk, StartsOnlyAProgramOfTheProgramFolderAndSaysWhenItCannot) {
    TestFolder tf;
    RecordingPresenter rec;
    const QDir dir(QCoreApplication::applicationDirPath());
    const QString tag = QString::number(QCoreApplication::applicationPid());
    const StandInProgram stand(dir.filePath(QStringLiteral("helpdesk-") + tag));
    const QString broken = QStringLiteral("helpdesk-broken-") + tag;
    {
        QFile f(dir.filePath(broken));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/nonexistent/interpreter\n");
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    const struct {
        QString program;
        bool starts;
    } cases[] = {
        {QFileInfo(stand.path).fileName(), true},
        {broken, false},
        {QStringLiteral("../") + QFileInfo(stand.path).fileName(), false},
        {QStringLiteral("helpdesk-missing-") + tag, false},
    };
    for (const auto& c : cases) {
        rec.entries.clear();
        stand.forget();
        appState().options.helpDeskProgram.set(c.program);
        runHelpDesk();
        if (c.starts) {
            EXPECT_EQ(stand.startedWith(10000), QStringList{QStringLiteral("0")});
            EXPECT_TRUE(rec.texts().isEmpty()) << qPrintable(c.program);
        } else {
            EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("헬프데스크(") + c.program +
                                               QStringLiteral(")를 찾을 수 없습니다.")});
        }
    }
    stand.forget();
    QFile::remove(stand.path);
    QFile::remove(dir.filePath(broken));
}

}  // namespace
