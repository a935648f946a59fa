// Two PCs reading a setting no row holds yet: the other PC stores it between this PC's read and
// its write, and neither sees a database error.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QProcess>

#include "ServicesFixture.h"
#include "services/Options.h"
#include "support/WorkerLines.h"

namespace {

// Lets the other PC read the option just before this connection's first write of it.
struct OtherPcFirst {
    QProcess* worker = nullptr;
    QStringList told;
};

int beforeOptionWrite(unsigned, void* ctx, void* p, void*) {
    auto* o = static_cast<OtherPcFirst*>(ctx);
    auto* stmt = static_cast<sqlite3_stmt*>(p);
    if (!o->told.isEmpty() || sqlite3_stmt_readonly(stmt)) return 0;
    if (!QString::fromUtf8(sqlite3_sql(stmt)).contains(QLatin1String("INTO options"))) return 0;
    o->worker->write("go\n");
    o->told = readWorkerLines(*o->worker, 1);
    return 0;
}

TEST_F(ServicesTest, ASettingTheOtherPcStoresMeanwhileGivesNoError) {
    struct Case {
        const char* name;
        bool set;  // this PC writes the setting rather than reads it
        const char* stored;
        const char* answer;  // of getOption
    };
    const Case cases[] = {
        {"새설정_읽기", false, "다른PC", "다른PC"},
        {"새설정_쓰기", true, "이PC", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        QProcess worker;
        worker.start(QCoreApplication::applicationDirPath() + QStringLiteral("/option_reader_worker"),
                     {mainDb().path(), name, QStringLiteral("다른PC")});
        ASSERT_TRUE(worker.waitForStarted(60000));
        ASSERT_EQ(readWorkerLines(worker, 1), QStringList{"READY"});
        OtherPcFirst other{&worker, {}};
        sqlite3_trace_v2(mainDb().handle(), SQLITE_TRACE_STMT, beforeOptionWrite, &other);
        rec.clear();
        if (c.set)
            EXPECT_TRUE(setOption(name, QStringLiteral("이PC")));
        else
            EXPECT_EQ(getOption(name, QStringLiteral("이PC")), QString::fromUtf8(c.answer));
        sqlite3_trace_v2(mainDb().handle(), 0, nullptr, nullptr);
        ASSERT_TRUE(worker.waitForFinished(60000));
        EXPECT_EQ(other.told, QStringList{"VALUE 다른PC"}) << "the other PC read first";
        EXPECT_TRUE(rec.entries.empty()) << rec.lastText().toStdString();
        Recordset rs =
            mainDb().query(QStringLiteral("SELECT optvalue FROM options WHERE optname = ?"), {name});
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.text(0, 0), QString::fromUtf8(c.stored));
    }
}

}  // namespace
