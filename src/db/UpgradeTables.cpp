// The tables that upgrade steps create, as they are at the step that makes them.
#include <QStringList>
#include <vector>

#include "db/Connection.h"
#include "db/SchemaChange.h"
#include "db/UpgradeSteps.h"

namespace {

struct Fk {
    const char* name;
    const char* column;
    const char* parent;
};

struct NewTable {
    const char* name;
    // Column specs "name TYPE [default]"; TYPE AUTO is the automatic number key, AUTONN the same
    // declared NOT NULL; VARCHAR and TEXT default to the empty text, DATETIME has no default.
    std::vector<const char*> columns;
    std::vector<const char*> key;  // composite key, empty with an automatic number
    std::vector<Fk> foreignKeys;
    std::vector<const char*> rows;  // first rows, one INSERT each
};

const std::vector<NewTable>& newTables() {
    static const std::vector<NewTable> tables = {
        {"invn_move",
         {"code AUTO", "ocode_o SMALLINT 1", "ocode_i SMALLINT 1", "scode_o SMALLINT 1", "scode_i SMALLINT 1",
          "pcode VARCHAR(6)", "boxqnt DOUBLE 0", "piceqnt DOUBLE 0", "qnt DOUBLE 0", "price DOUBLE 0",
          "dealdate VARCHAR(10)", "deallistno VARCHAR(12)", "regucode VARCHAR(2)", "prnbigo VARCHAR(100)",
          "arrive SMALLINT 0"},
         {},
         {},
         {}},
        {"delcar",
         {"code AUTO", "ocode SMALLINT 1", "carno VARCHAR(20)", "fare DOUBLE 0", "carmodel VARCHAR(20)",
          "carmakeyear VARCHAR(10)", "drvname VARCHAR(20)", "juminno VARCHAR(14)", "zipcode VARCHAR(7)",
          "addr1 VARCHAR(60)", "addr2 VARCHAR(40)", "tel1 VARCHAR(14)", "tel2 VARCHAR(14)", "sa_name VARCHAR(20)",
          "sa_no VARCHAR(20)", "sa_status VARCHAR(40)", "sa_item VARCHAR(40)", "bigo VARCHAR(50)",
          "regdate VARCHAR(10)"},
         {},
         {{"fk_office_delcar", "ocode", "office"}},
         {}},
        {"pclsdc",
         {"ccode VARCHAR(6)", "clscode VARCHAR(4)", "dcrate DOUBLE 0", "dctype SMALLINT 0", "bigo VARCHAR(50)"},
         {"ccode", "clscode"},
         {{"fk_cust_pclsdc", "ccode", "customer"}, {"fk_pcls_pclsdc", "clscode", "pclass"}},
         {}},
        {"qlty",
         {"code AUTO", "name VARCHAR(20)", "dcrate DOUBLE 0", "dctype SMALLINT 0", "bigo VARCHAR(50)"},
         {},
         {},
         {"INSERT INTO qlty (code, name, dcrate, dctype, bigo) VALUES (1, '', 0, 0, '시스템 기본자료')"}},
        {"qltydc",
         {"ccode VARCHAR(6)", "qcode LONG 0", "dcrate DOUBLE 0", "dctype SMALLINT 0", "bigo VARCHAR(50)"},
         {"ccode", "qcode"},
         {{"fk_cust_qltydc", "ccode", "customer"}, {"fk_qlty_qltydc", "qcode", "qlty"}},
         {}},
        {"saletype",
         {"code AUTO", "name VARCHAR(10)"},
         {},
         {},
         {"INSERT INTO saletype (code, name) VALUES (1, '매출')", "INSERT INTO saletype (code, name) VALUES (2, '샘플')",
          "INSERT INTO saletype (code, name) VALUES (3, '파손')", "INSERT INTO saletype (code, name) VALUES (4, '기증')",
          "INSERT INTO saletype (code, name) VALUES (5, '자가소비')"}},
        {"custgroup",
         {"code AUTO", "name VARCHAR(20)", "bigo VARCHAR(50)"},
         {},
         {},
         {"INSERT INTO custgroup (code, name, bigo) VALUES (1, '', '시스템 기본자료')"}},
        {"userlog",
         {"code AUTO", "ucode VARCHAR(2)", "logdate VARCHAR(10)", "logtime VARCHAR(5)", "bigo VARCHAR(50)"},
         {},
         {},
         {}},
        {"constrt",
         {"code AUTO", "ocode SMALLINT 1", "ccode VARCHAR(6)", "constname VARCHAR(50)", "overdate VARCHAR(10)",
          "zipcode VARCHAR(7)", "addr1 VARCHAR(60)", "addr2 VARCHAR(40)", "bigo VARCHAR(50)", "startdate VARCHAR(10)",
          "charge VARCHAR(2)"},
         {},
         {},
         {}},
        {"aslist",
         {"code AUTO", "ocode SMALLINT 1", "dealdate VARCHAR(10)", "plandate VARCHAR(10)", "ccode VARCHAR(6)",
          "cname VARCHAR(20)", "ctel VARCHAR(20)", "pcode VARCHAR(6)", "pname VARCHAR(50)", "pnorm VARCHAR(50)",
          "asmemo TEXT", "cost DOUBLE 0", "bigo VARCHAR(100)", "charge VARCHAR(2)", "regucode VARCHAR(2)",
          "asstat SMALLINT 0"},
         {},
         {},
         {}},
        {"weeklyplan",
         {"code AUTO", "charge VARCHAR(2)", "plandate VARCHAR(10)", "planrow SMALLINT 0", "planmemo TEXT"},
         {},
         {},
         {}},
        {"weeklyplanadd",
         {"code AUTO", "charge VARCHAR(2)", "plandate VARCHAR(10)", "planrow SMALLINT 0", "plancol SMALLINT 0",
          "planmemo TEXT", "wlock SMALLINT 0", "lockcharge VARCHAR(2)"},
         {},
         {},
         {}},
        {"prodset",
         {"pcode VARCHAR(6)", "seq SMALLINT 1", "pscode VARCHAR(6)", "qnt DOUBLE 0", "buyprice DOUBLE 0",
          "saleprice DOUBLE 0", "pricetype1 SMALLINT 0", "pricetype2 SMALLINT 0", "bigo VARCHAR(50)"},
         {"pcode", "pscode"},
         {},
         {}},
        {"salehold",
         {"holdno VARCHAR(8)", "seq SMALLINT 1", "scode SMALLINT 1", "charge VARCHAR(2)", "dealdate VARCHAR(10)",
          "dealtime VARCHAR(6)", "ccode VARCHAR(6)", "pcode VARCHAR(6)", "qnt DOUBLE 0", "price DOUBLE 0",
          "amount DOUBLE 0", "tax DOUBLE 0", "dc DOUBLE 0"},
         {"holdno", "seq"},
         {},
         {}},
        {"makelist_m",
         {"code AUTO", "ocode SMALLINT 1", "scode SMALLINT 1", "ccode VARCHAR(6)", "dealdate VARCHAR(10)",
          "pcode VARCHAR(6)", "qnt DOUBLE 0", "pcucost DOUBLE 0", "pccost DOUBLE 0", "badqnt DOUBLE 0",
          "recyle DOUBLE 0", "price DOUBLE 0", "bigo VARCHAR(50)", "maketype LONG 0", "makeno LONG 0"},
         {},
         {{"mkm_office_fk", "ocode", "office"}, {"mkm_house_fk", "scode", "storehouse"},
          {"mkm_pdm_fk", "pcode", "product_m"}},
         {}},
        {"makelist_d",
         {"code LONG 0", "pcode VARCHAR(6)", "unitqnt DOUBLE 0", "qnt DOUBLE 0", "price DOUBLE 0"},
         {"code", "pcode"},
         {{"mk_md_fk", "code", "makelist_m"}, {"mkd_pdm_fk", "pcode", "product_m"}},
         {}},
        {"ocustlink",
         {"ocode_from SMALLINT 1", "ocode_to SMALLINT 1", "scode SMALLINT 1", "ccode VARCHAR(6)",
          "inactive SMALLINT 0"},
         {"ocode_from", "ocode_to"},
         {{"fk_office_ocustlink1", "ocode_from", "office"}, {"fk_office_ocustlink2", "ocode_to", "office"},
          {"fk_house_ocustlink", "scode", "storehouse"}, {"fk_cust_ocustlink", "ccode", "customer"}},
         {}},
        {"prodmatch",
         {"code AUTO", "ccode VARCHAR(6)", "pcode VARCHAR(6)", "extpcode VARCHAR(20)", "extpname VARCHAR(250)",
          "extpnorm VARCHAR(250)", "extunit VARCHAR(10)", "bigo TEXT"},
         {},
         {{"fk_cust_prodmatch", "ccode", "customer"}, {"fk_prod_prodmatch", "pcode", "product_m"}},
         {}},
        {"posmoney",
         {"code AUTO", "ocode SMALLINT 1", "dealdate VARCHAR(10)", "dealtime VARCHAR(4)", "itype SMALLINT 0",
          "amount DOUBLE 0", "regucode VARCHAR(2)", "bigo TEXT"},
         {},
         {{"fk_office_posmoney", "ocode", "office"}},
         {}},
        {"vanindata",
         {"code AUTO", "ocode SMALLINT 1", "fcode VARCHAR(20)", "cashcard VARCHAR(10)", "sno VARCHAR(20)",
          "danno VARCHAR(10)", "cardgu VARCHAR(2)", "cardno VARCHAR(50)", "yearmon VARCHAR(4)", "price DOUBLE 0",
          "allot VARCHAR(2)", "agreeno VARCHAR(10)", "agreedate VARCHAR(10)", "passwd VARCHAR(16)",
          "dealdate VARCHAR(10)", "dealtime VARCHAR(10)"},
         {},
         {},
         {}},
        {"vanoutdata",
         {"code AUTO", "ocode SMALLINT 1", "fcode VARCHAR(20)", "response VARCHAR(10)", "buycom VARCHAR(10)",
          "buyiino VARCHAR(10)", "agreedate VARCHAR(20)", "agreeweek VARCHAR(10)", "unino VARCHAR(20)",
          "agreeno VARCHAR(15)", "outcom VARCHAR(14)", "memno VARCHAR(15)", "memcom VARCHAR(14)",
          "account VARCHAR(10)", "tradeno VARCHAR(14)", "dealdate VARCHAR(10)", "dealtime VARCHAR(10)"},
         {},
         {},
         {}},
        {"invn_chk",
         {"code AUTO", "dealdate VARCHAR(10)", "ocode SMALLINT 1", "scode SMALLINT 1", "pcode VARCHAR(6)",
          "qnt DOUBLE 0", "bigo VARCHAR(100)"},
         {},
         {{"fk_office_invn_chk", "ocode", "office"}, {"fk_shouse_invn_chk", "scode", "storehouse"},
          {"fk_prod_invn_chk", "pcode", "product_m"}},
         {}},
        {"custprodmatch",
         {"ccode VARCHAR(6)", "pcode VARCHAR(6)", "btype TINYINT 0"},
         {"ccode", "pcode", "btype"},
         {{"fk_cust_match", "ccode", "customer"}, {"fk_prod_match", "pcode", "product_m"}},
         {}},
        {"custusermatch",
         {"ccode VARCHAR(6)", "ucode VARCHAR(2)"},
         {"ccode", "ucode"},
         {{"fk_cust_custusermatch", "ccode", "customer"}, {"fk_user_custusermatch", "ucode", "local_user"}},
         {}},
        {"officegroup", {"code AUTONN", "name VARCHAR(30)"}, {}, {}, {"INSERT INTO officegroup (name) VALUES ('미지정')"}},
        {"custpclassmatch",
         {"ccode VARCHAR(6)", "pccode VARCHAR(4)", "btype TINYINT 0", "lastmodify DATETIME"},
         {"ccode", "pccode", "btype"},
         {{"custpclassmatch_ccode_fk", "ccode", "customer"}, {"custpclassmatch_pccode_fk", "pccode", "pclass"}},
         {}},
    };
    return tables;
}

QString columnSql(const QString& spec) {
    const QStringList p = spec.split(QLatin1Char(' '));
    const QString name = bq(p.at(0));
    const QString type = p.at(1);
    if (type == QLatin1String("AUTO")) return name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    if (type == QLatin1String("AUTONN")) return name + QStringLiteral(" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT");
    if (type == QLatin1String("DATETIME")) return name + QStringLiteral(" DATETIME NOT NULL");
    const bool text = type.startsWith(QLatin1String("VARCHAR")) || type == QLatin1String("TEXT");
    const QString def = p.size() > 2 ? p.at(2) : (text ? QStringLiteral("''") : QStringLiteral("0"));
    const QString declared = type == QLatin1String("LONG") ? QStringLiteral("INTEGER") : type;
    return name + QLatin1Char(' ') + declared + (text ? QStringLiteral(" COLLATE NOCASE") : QString()) +
           QStringLiteral(" NOT NULL DEFAULT ") + def;
}

}  // namespace

void createUpgradeTable(Connection& db, const QString& table) {
    for (const NewTable& t : newTables()) {
        if (table != QLatin1String(t.name)) continue;
        if (db.tableExists(table)) return;
        QStringList parts;
        for (const char* c : t.columns) parts << columnSql(QString::fromUtf8(c));
        if (!t.key.empty()) {
            QStringList key;
            for (const char* k : t.key) key << bq(QString::fromUtf8(k));
            parts << QStringLiteral("PRIMARY KEY(") + key.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        db.exec(QStringLiteral("CREATE TABLE ") + bq(table) + QStringLiteral(" (") + parts.join(QStringLiteral(", ")) +
                QLatin1Char(')'));
        for (const char* r : t.rows) db.exec(QString::fromUtf8(r));
        for (const Fk& fk : t.foreignKeys)
            if (!dbAddForeignKey(db, QString::fromUtf8(fk.name), QString::fromUtf8(fk.parent), table,
                                 QStringLiteral("code"), QString::fromUtf8(fk.column), CascadeBoth))
                throw UpgradeDeclined{};
        return;
    }
    throw DbError(DbError::Kind::Other, 1, QStringLiteral("no upgrade table named ") + table);
}
