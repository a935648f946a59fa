
/*
 * Builds the archive schema in an empty database and holds it against the main tables: each
 * archive table must exist there and carry every column its main table declares.
 */
#include <gtest/gtest.h>

#include "db/Connection.h"
#include "db/SchemaFiles.h"
#include "db/SchemaMain.h"
#include "support/TempDir.h"

namespace {

TEST(Databases, ArchiveTemplateCarriesTheColumnsOfTheMainTables) {
    TestFolder f;
    Connection c;
    c.open(f.path("dbDelete.db"), Connection::Mode::Create);
    createArchiveSchema(c);
    for (const QString& t : archiveTables()) {
        ASSERT_TRUE(c.tableExists(t)) << t.toStdString();
        const SchemaTable* m = mainTable(t);
        // Ends the test on a table without a main counterpart, since the loop below reads through
        // m.
        ASSERT_NE(m, nullptr);
        for (const SchemaColumn& col : m->columns)
            EXPECT_TRUE(c.columnExists(t, col.name)) << col.name.toStdString();
    }
    // no keys: old rows go in as they are
    c.exec(QStringLiteral("INSERT INTO sale (code) VALUES ('x')"));
    c.exec(QStringLiteral("INSERT INTO sale (code) VALUES ('x')"));
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT count(*) FROM sale")).toInt(), 2);
}

}  // namespace
