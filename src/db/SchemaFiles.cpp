#include "db/SchemaFiles.h"

#include "db/Connection.h"
#include "db/SchemaMain.h"

QString reportDbDdl() {
    return QStringLiteral(R"(
CREATE TABLE balnlist (
  ccode VARCHAR(20) DEFAULT '', cname VARCHAR(100) DEFAULT '', calias VARCHAR(50) DEFAULT '',
  tel VARCHAR(50) DEFAULT '', ceoname VARCHAR(50) DEFAULT '', compsn VARCHAR(20) DEFAULT '',
  addr1 VARCHAR(200) DEFAULT '', addr2 VARCHAR(200) DEFAULT '', bigo VARCHAR(255) DEFAULT '',
  prebaln DOUBLE DEFAULT 0, dname VARCHAR(50) DEFAULT '', gcode INTEGER DEFAULT 0,
  gname VARCHAR(100) DEFAULT '', billday VARCHAR(20) DEFAULT '',
  suply DOUBLE DEFAULT 0, vat DOUBLE DEFAULT 0, dc DOUBLE DEFAULT 0, tot DOUBLE DEFAULT 0,
  recv DOUBLE DEFAULT 0, baln DOUBLE DEFAULT 0);
CREATE TABLE invnlist (
  seq INTEGER PRIMARY KEY AUTOINCREMENT, pcode VARCHAR(20) DEFAULT '', scode INTEGER DEFAULT 0,
  indate VARCHAR(10) DEFAULT '', preqnt DOUBLE DEFAULT 0, inqnt DOUBLE DEFAULT 0,
  outqnt DOUBLE DEFAULT 0, curqnt DOUBLE DEFAULT 0, price DOUBLE DEFAULT 0, amount DOUBLE DEFAULT 0);
CREATE TABLE tmp_product (
  code VARCHAR(20) DEFAULT '', code2 VARCHAR(50) DEFAULT '', bcode VARCHAR(50) DEFAULT '',
  name VARCHAR(100) DEFAULT '', norm VARCHAR(100) DEFAULT '', packqnt DOUBLE DEFAULT 0,
  bigo VARCHAR(255) DEFAULT '', clscode VARCHAR(20) DEFAULT '', clsname VARCHAR(100) DEFAULT '',
  manage INTEGER DEFAULT 0, unit VARCHAR(20) DEFAULT '', pic1 VARCHAR(255) DEFAULT '',
  buyprice DOUBLE DEFAULT 0, saleprice DOUBLE DEFAULT 0, loadplace VARCHAR(100) DEFAULT '',
  salecharge VARCHAR(10) DEFAULT '');
CREATE TABLE tmp_shouse (code INTEGER DEFAULT 0, name VARCHAR(100) DEFAULT '');
CREATE TABLE prevbaln (
  ccode VARCHAR(20) DEFAULT '', baln_buy DOUBLE DEFAULT 0, baln_sale DOUBLE DEFAULT 0,
  compname VARCHAR(100) DEFAULT '', compalias VARCHAR(50) DEFAULT '');
CREATE TABLE tmp_customer (
  code VARCHAR(20) DEFAULT '', compname VARCHAR(100) DEFAULT '', compalias VARCHAR(50) DEFAULT '',
  baln DOUBLE DEFAULT 0);
CREATE TABLE salerecv (
  ccode VARCHAR(20) DEFAULT '', dealdate VARCHAR(10) DEFAULT '', kind INTEGER DEFAULT 0,
  amount DOUBLE DEFAULT 0, baln DOUBLE DEFAULT 0);
)");
}

QString postDbDdl() {
    return QStringLiteral(R"(
CREATE TABLE Post (
  ZIPCODE VARCHAR(7) NOT NULL DEFAULT '', SIDO VARCHAR(20) DEFAULT '', GUGUN VARCHAR(30) DEFAULT '',
  DONG VARCHAR(60) DEFAULT '', BUNJI VARCHAR(60) DEFAULT '');
CREATE INDEX idx_post_zipcode ON Post (ZIPCODE);
CREATE INDEX idx_post_dong ON Post (DONG);
)");
}

QStringList archiveTables() {
    return {QStringLiteral("bankbook"),   QStringLiteral("billnote"),   QStringLiteral("buy"),
            QStringLiteral("cashbook"),   QStringLiteral("constrt"),    QStringLiteral("crcard"),
            QStringLiteral("cust_base"),  QStringLiteral("customer"),   QStringLiteral("dbversion"),
            QStringLiteral("delcar"),     QStringLiteral("invn_base"),  QStringLiteral("invn_edit"),
            QStringLiteral("invn_move"),  QStringLiteral("local_user"), QStringLiteral("makelist_m"),
            QStringLiteral("makelist_d"), QStringLiteral("office"),     QStringLiteral("options"),
            QStringLiteral("payment"),    QStringLiteral("product_d"),  QStringLiteral("product_m"),
            QStringLiteral("qlty"),       QStringLiteral("receive"),    QStringLiteral("sale"),
            QStringLiteral("saletype"),   QStringLiteral("storehouse")};
}

void createReportSchema(Connection& c) {
    Transaction t(c);
    c.execScript(reportDbDdl());
    t.commit();
}

void createPostSchema(Connection& c) {
    Transaction t(c);
    c.execScript(postDbDdl());
    t.commit();
}

void createArchiveSchema(Connection& c) {
    Transaction t(c);
    for (const QString& name : archiveTables()) {
        const SchemaTable* table = mainTable(name);
        if (!table) throw DbError(DbError::Kind::MissingObject, 1, QStringLiteral("no such table: ") + name);
        QStringList cols;
        for (const SchemaColumn& col : table->columns) {
            QString def =
                col.name + QLatin1Char(' ') + (col.autoIncrement ? QStringLiteral("INTEGER") : col.type);
            if (col.isText()) def += QStringLiteral(" COLLATE NOCASE");
            if (!col.defaultSql.isEmpty()) def += QStringLiteral(" DEFAULT ") + col.defaultSql;
            cols << def;
        }
        c.exec(QStringLiteral("CREATE TABLE ") + name + QStringLiteral(" (") +
               cols.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
    t.commit();
}
