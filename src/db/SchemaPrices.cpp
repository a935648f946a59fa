// Prices, assignments to customers, set products, slip types, settings, version, user log and
// schedules.
#include "db/SchemaBuilder.h"

namespace {

// special_price and special_dc share their columns.
SchemaTable specialTable(const char* name, int lastmodifyStep) {
    // A string with several names declares one column for each, here pcode and ccode. At version
    // 47 createTableSql writes lastmodify for special_price (step 47) but leaves it out of
    // special_dc (step 48); bigo (step 64) is missing from both.
    return TableDef(name)
        .autoKey("code")
        .col("pcode ccode", "VARCHAR(6)")
        .col("part", "INTEGER")
        .col("amount", "DOUBLE")
        .col("sdate", "VARCHAR(10)")
        .col("edate", "VARCHAR(10)", 34)
        .col("lastmodify", "DATETIME", lastmodifyStep, kNow)
        .col("bigo", "VARCHAR(100)", 64)
        .index("ccode pcode part")
        .index("pcode")
        .take();
}

// multy_price and multy_bonus: prices per level; lastmodify came with step 48 in multy_price only.
SchemaTable priceLevelTable(const char* name, int lastmodifyStep) {
    // The step argument decides two things: a nonzero step dates lastmodify and gives it kNow,
    // while 0 makes it part of the original table and passes nullptr. Giving multy_bonus a step
    // would therefore change its default as well.
    return TableDef(name)
        .autoKey("code")
        .col("ocode part", "INTEGER")
        .col("pcode", "VARCHAR(6)")
        .col("pseq", "INTEGER")
        .col("price", "DOUBLE")
        .col("pricetype", "INTEGER")
        .col("bigo", "VARCHAR(100)")
        .col("lastmodify", "DATETIME", lastmodifyStep, lastmodifyStep ? kNow : nullptr)
        .index("pcode part pseq")
        .take();
}

}  // namespace

// Appends to out, keeping what it already holds. The parents of the foreign keys below (customer,
// product_m, pclass, local_user, qlty) are not among these tables, while saletype is itself the
// parent that sale and buy refer to through tcode.
void addPriceAndSettingTables(std::vector<SchemaTable>& out) {
    out.push_back(
        TableDef("bonus_list").autoKey("code").col("ocode", "INTEGER").col("name", "VARCHAR(50)").take());

    out.push_back(priceLevelTable("multy_price", 48));
    out.push_back(priceLevelTable("multy_bonus", 0));

    out.push_back(specialTable("special_price", 47));
    out.push_back(specialTable("special_dc", 48));

    // The same customer and product may stand here several times as long as btype differs. The
    // primary key starts with ccode, so it cannot serve a search by product alone; the index on
    // pcode does that, and also lets SQLite find the rows that refer to a product_m row without a
    // full scan.
    out.push_back(TableDef("custprodmatch", 51)
                      .col("ccode pcode", "VARCHAR(6)")
                      .col("btype", "TINYINT")
                      .col("lastmodify", "DATETIME", 61, kNow)
                      .key("ccode pcode btype")
                      .fk("fk_cust_match", "ccode", "customer")
                      .fk("fk_prod_match", "pcode", "product_m")
                      .index("pcode")
                      .take());

    // lastmodify came with the table and takes kNoDefault where custprodmatch has kNow. Making the
    // two alike would change the structure of a new database, since describeStructure compares
    // defaults too.
    out.push_back(TableDef("custpclassmatch", 68)
                      .col("ccode", "VARCHAR(6)")
                      .col("pccode", "VARCHAR(4)")
                      .col("btype", "TINYINT")
                      .col("lastmodify", "DATETIME", 0, kNoDefault)
                      .key("ccode pccode btype")
                      .fk("custpclassmatch_ccode_fk", "ccode", "customer")
                      .fk("custpclassmatch_pccode_fk", "pccode", "pclass")
                      .index("pccode")
                      .take());

    // Both columns form the key, so a row says only that the pair exists, and inserting the same
    // pair twice fails.
    out.push_back(TableDef("custusermatch", 53)
                      .col("ccode", "VARCHAR(6)")
                      .col("ucode", "VARCHAR(2)")
                      .key("ccode ucode")
                      .fk("fk_cust_custusermatch", "ccode", "customer")
                      .fk("fk_user_custusermatch", "ucode", "local_user")
                      .index("ucode")
                      .take());

    // The key is a running number, so the table itself accepts several rows for one ccode and
    // extpcode. Neither ccode nor pcode leads a key here, which is why both have an index.
    out.push_back(TableDef("prodmatch", 31)
                      .autoKey("code")
                      .col("ccode pcode", "VARCHAR(6)")
                      .col("extpcode", "VARCHAR(20)")
                      .col("extpname extpnorm", "VARCHAR(250)")
                      .col("extunit", "VARCHAR(10)")
                      .col("bigo", "TEXT")
                      .fk("fk_cust_prodmatch", "ccode", "customer")
                      .fk("fk_prod_prodmatch", "pcode", "product_m")
                      .index("ccode")
                      .index("pcode")
                      .take());

    // One rate per customer and class: a second row for the pair is refused, so a changed rate has
    // to update or replace the old one. qltydc follows the same pattern with an integer qcode.
    out.push_back(TableDef("pclsdc", 6)
                      .col("ccode", "VARCHAR(6)")
                      .col("clscode", "VARCHAR(4)")
                      .col("dcrate", "DOUBLE")
                      .col("dctype", "SMALLINT")
                      .col("bigo", "VARCHAR(50)")
                      .key("ccode clscode")
                      .fk("fk_cust_pclsdc", "ccode", "customer")
                      .fk("fk_pcls_pclsdc", "clscode", "pclass")
                      .index("clscode")
                      .take());

    out.push_back(TableDef("qltydc", 6)
                      .col("ccode", "VARCHAR(6)")
                      .col("qcode", "INTEGER")
                      .col("dcrate", "DOUBLE")
                      .col("dctype", "SMALLINT")
                      .col("bigo", "VARCHAR(50)")
                      .key("ccode qcode")
                      .fk("fk_cust_qltydc", "ccode", "customer")
                      .fk("fk_qlty_qltydc", "qcode", "qlty")
                      .index("qcode")
                      .take());

    // Both key columns refer to product_m. seq is outside the key, so a part can occur once in a
    // set, while two parts may share a seq; rows that omit it get 1. The index on pscode finds the
    // sets that contain a product.
    out.push_back(TableDef("prodset", 20)
                      .col("pcode", "VARCHAR(6)")
                      .col("seq", "SMALLINT", 0, "1")
                      .col("pscode", "VARCHAR(6)")
                      .col("qnt buyprice saleprice", "DOUBLE")
                      .col("pricetype1 pricetype2", "SMALLINT")
                      .col("bigo", "VARCHAR(50)")
                      .key("pcode pscode")
                      .fk("fk_prod_prodset", "pcode", "product_m")
                      .fk("fk_prod_prodset2", "pscode", "product_m")
                      .index("pscode")
                      .take());

    // Has the same step as the tcode column of sale and buy and its foreign key, so a version 6
    // database has none of the three. tcode defaults to 1, so lines written without it refer to
    // the row with code 1.
    out.push_back(TableDef("saletype", 7).autoKey("code").col("name", "VARCHAR(10)").take());

    // Text columns are COLLATE NOCASE and the key inherits that, so two option names that differ
    // only in the case of ASCII letters are the same row.
    out.push_back(TableDef("options")
                      .col("optname", "VARCHAR(100)")
                      .col("optvalue", "VARCHAR(255)")
                      .key("optname")
                      .take());

    out.push_back(TableDef("dbversion").col("dbid", "VARCHAR(20)").col("ver", "INTEGER").key("dbid").take());

    out.push_back(TableDef("userlog", 8)
                      .autoKey("code")
                      .col("ucode", "VARCHAR(2)")
                      .col("logdate", "VARCHAR(10)")
                      .col("logtime", "VARCHAR(5)")
                      .col("bigo", "VARCHAR(50)")
                      .fk("fk_user_log", "ucode", "local_user")
                      .index("ucode")
                      .take());

    // The running key is called seq here, not code. The index puts ocode before sdate, so a date
    // range within one office is a single stretch of it.
    out.push_back(TableDef("schedules")
                      .autoKey("seq")
                      .col("ocode", "INTEGER")
                      .col("sdate", "VARCHAR(10)")
                      .col("stime", "VARCHAR(5)")
                      .col("note", "TEXT")
                      .col("hidden cyclic", "INTEGER")
                      .col("charge", "VARCHAR(2)", 19)
                      .col("gubun", "VARCHAR(50)", 63)
                      .index("ocode sdate")
                      .take());

    out.push_back(TableDef("weeklyplan", 18)
                      .autoKey("code")
                      .col("charge", "VARCHAR(2)")
                      .col("plandate", "VARCHAR(10)")
                      .col("planrow", "SMALLINT")
                      .col("planmemo", "TEXT")
                      .take());

    // No unique key covers charge, plandate, planrow and plancol, so writing the same cell twice
    // leaves two rows unless the writer looks for the old one first.
    out.push_back(TableDef("weeklyplanadd", 18)
                      .autoKey("code")
                      .col("charge", "VARCHAR(2)")
                      .col("plandate", "VARCHAR(10)")
                      .col("planrow plancol", "SMALLINT")
                      .col("planmemo", "TEXT")
                      .col("wlock", "SMALLINT")
                      .col("lockcharge", "VARCHAR(2)")
                      .take());
}
