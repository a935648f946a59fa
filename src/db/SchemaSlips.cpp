// Slip lines, money, promissory notes, cash book, stock, month bases, production, office links and
// the point-of-sale tables.
#include "db/SchemaBuilder.h"

namespace {

// sale and buy: the same line columns; the sales table also keeps cost, incentive and delivery data.
SchemaTable slipLineTable(const char* name, bool sales) {
    // The builder is kept in a variable because the sales columns go in the middle of the shared
    // ones. The physical column order of sale and buy therefore differs, and an INSERT without a
    // column list cannot serve both. describeStructure sorts columns by name, so it does not show
    // a change of order.
    TableDef t(name);
    t.col("code", "VARCHAR(12)")
        .col("ocode", "INTEGER")
        .col("ccode", "VARCHAR(6)")
        .col("scode", "INTEGER")
        .col("pcode", "VARCHAR(6)")
        .col("pname pnorm", "VARCHAR(50)")
        .col("qnt price amount tax dc total", "DOUBLE")
        .col("dealdate", "VARCHAR(10)")
        .col("charge regucode", "VARCHAR(2)")
        .col("delcarcode", "INTEGER")
        .col("cartage", "DOUBLE")
        .col("prnbigo", "VARCHAR(100)");
    // These columns exist in sale alone; a query shared by both tables must not name them.
    if (sales) {
        t.col("cost bonus_amount", "DOUBLE")
            .col("receipttype", "INTEGER")
            .col("message", "VARCHAR(255)")
            .col("delivertype", "INTEGER")
            .col("dename denick", "VARCHAR(20)")
            .col("dezip", "VARCHAR(7)")
            .col("deaddr1 deaddr2", "VARCHAR(100)")
            .col("detel dehp", "VARCHAR(20)");
    }
    t.col("deallistno taxlistno", "VARCHAR(12)");
    if (sales) t.col("print_ox", "DOUBLE");
    // Each column from here on was added by an upgrade step and has a default, so lines written
    // without it still hold a usable value. At version 9, for example, tcode (7) is present but
    // gcode (10) is not. '0000' carries its own quotes because defaults are SQL text; unquoted it
    // would be the number 0 and be stored as '0'. The foreign key repeats step 7 because it cannot
    // exist before tcode. Several indexes end in columns that are only read, such as total:
    // dropping one sends the query back to the table for every row.
    t.col("boxqnt piceqnt", "DOUBLE", 2, "0")
        .col("tcode", "INTEGER", 7, "1")
        .col("gcode", "INTEGER", 10, "0")
        .col("gatype", "INTEGER", 17, "0")
        .col("dealtime", "VARCHAR(4)", 32, "'0000'")
        .col("weight", "DOUBLE", 42, "0")
        .col("input_type", "TINYINT", 60, "0")
        .key("code")
        .fk(sales ? "fk_sale_type" : "fk_buy_type", "tcode", "saletype", 7)
        // on sales it also covers the month closing's sums and finds its returns; on purchases it
        // covers the first-in-first-out build's read of the incoming lines
        .index(sales ? "dealdate qnt gatype pcode ocode scode"
                     : "dealdate gatype ocode scode pcode qnt price total tax code")
        // covers the analysis window's period reads of lines, summed by the program
        .index(
            "dealdate tcode ocode scode ccode pcode gatype qnt price amount tax dc total charge pname pnorm")
        .index("ccode dealdate gatype tcode total")  // covers the carried balances of every customer
        .index("ccode dealdate tcode gatype regucode amount tax dc total")  // covers the slip totals
        .index("pcode dealdate")
        .index("ccode pcode dealdate")  // a customer's deals of a product: first deal, last quantity
        .index("ocode dealdate")
        .index("ocode scode dealdate pcode qnt gatype")  // covers the stock sums
        .index("deallistno")
        .index("ocode deallistno dealdate")  // an office's unissued lines of a period
        .index("taxlistno");
    return t.take();
}

// receive and payment share their columns.
SchemaTable moneyTable(const char* name) {
    // The indexes on deallistno (step 5) and userstype (step 52) name columns that older versions
    // lack, and an index has no step of its own. That works because createMainTables makes no
    // indexes; createMainIndexes must run after the upgrade steps have added the columns, since
    // SQLite refuses an index on a missing column.
    return TableDef(name)
        .autoKey("code")
        .col("ocode", "INTEGER")
        .col("dealdate", "VARCHAR(10)")
        .col("ccode", "VARCHAR(6)")
        .col("amount dc", "DOUBLE")
        .col("type", "INTEGER")
        .col("expiredate", "VARCHAR(10)")
        .col("fee", "DOUBLE")
        .col("subcode", "VARCHAR(10)")
        .col("submemo", "VARCHAR(30)")
        .col("charge", "VARCHAR(2)")
        .col("bigo", "VARCHAR(255)")
        .col("regucode", "VARCHAR(2)")
        .col("deallistno", "VARCHAR(12)", 5)
        .col("gcode", "INTEGER", 10, "0")
        .col("savepoint usepoint", "DOUBLE", 24, "0")
        .col("dealtime", "VARCHAR(4)", 32, "'0000'")
        .col("userstype", "VARCHAR(50)", 52)
        .index("dealdate")
        .index("ccode dealdate")
        .index("ocode dealdate")
        .index("userstype")
        .index("deallistno")
        .take();
}

}  // namespace

// Appends in creation order, with makelist_m ahead of makelist_d, which refers to it. The other
// foreign keys lead to tables declared elsewhere: office, storehouse, customer, product_m and
// saletype.
void addSlipTables(std::vector<SchemaTable>& out) {
    out.push_back(slipLineTable("sale", true));
    out.push_back(slipLineTable("buy", false));

    // Has no primary key and no foreign key to sale: saleno is a plain copied value, so a log row
    // can outlive the line it describes. logno and saleno are indexed for lookup but may repeat.
    out.push_back(TableDef("sale_log")
                      .col("logno part", "INTEGER")
                      .col("saleno", "VARCHAR(12)")
                      .col("ocode scode", "INTEGER")
                      .col("ccode pcode", "VARCHAR(6)")
                      .col("qnt price amount tax dc total", "DOUBLE")
                      .col("dealdate logtime", "VARCHAR(10)")
                      .col("regucode", "VARCHAR(2)", 3)
                      .index("logno")
                      .index("saleno")
                      .take());

    // Both tables come from one definition, so a column or index added to moneyTable reaches
    // receive and payment together, and the upgrade step has to alter both.
    out.push_back(moneyTable("receive"));
    out.push_back(moneyTable("payment"));

    // The key is a text code that the writer supplies, so a repeated code is refused, also when it
    // differs only in the case of its letters. The four out columns arrive together in step 56; a
    // version 55 table has none of them. outdate is declared wider than the other dates, and that
    // width is part of the compared structure.
    out.push_back(TableDef("billnote")
                      .col("code", "VARCHAR(20)")
                      .col("ocode part type", "INTEGER")
                      .col("bkname", "VARCHAR(50)")
                      .col("amount", "DOUBLE")
                      .col("publisher", "VARCHAR(50)")
                      .col("expiredate issuedate", "VARCHAR(10)")
                      .col("ccode", "VARCHAR(6)")
                      .col("dealdate", "VARCHAR(10)")
                      .col("bigo", "VARCHAR(255)")
                      .col("hidden", "INTEGER")
                      .col("backsign", "VARCHAR(20)", 4)
                      .col("outtype", "TINYINT", 56, "0")
                      .col("outdate", "VARCHAR(50)", 56)
                      .col("outamount", "DOUBLE", 56, "0")
                      .col("outbigo", "VARCHAR(100)", 56)
                      .key("code")
                      .index("ccode")
                      .index("expiredate")
                      .index("dealdate")
                      .take());

    // billnote_cash keeps this table's code in its cashcode. The key is AUTOINCREMENT, so SQLite
    // does not give the number of a deleted row to a new one, and a stored cashcode cannot come to
    // mean a different cash-book row. With a plain integer key the highest number could be used
    // again.
    out.push_back(TableDef("cashbook")
                      .autoKey("code")
                      .col("ocode", "INTEGER")
                      .col("sdate", "VARCHAR(10)")
                      .col("ctype subcode", "INTEGER")
                      .col("acntname", "VARCHAR(50)")
                      .col("detail", "VARCHAR(255)")
                      .col("income outlay", "DOUBLE")
                      .col("uname cname", "VARCHAR(50)", 27)
                      .col("regucode", "VARCHAR(2)", 45)
                      .col("transfer", "SMALLINT", 45, "0")
                      .index("ocode sdate")
                      .take());

    // The cash-book row that the processing of a note wrote (0: none), so that its undo deletes
    // exactly that row. Made at start-up in a file that lacks it (the version stays 69).
    out.push_back(TableDef("billnote_cash", 69)
                      .col("notecode", "VARCHAR(20)")
                      .col("cashcode", "INTEGER")
                      .key("notecode")
                      .take());

    // The index is not unique, so the table accepts several rows for one product, office and
    // storehouse. kNow fills lastmodify on insert only; an UPDATE has to set it itself. SQLite
    // also refuses to add a column with such an expression default to a table that holds rows, so
    // step 47 needs more than a plain ADD COLUMN.
    out.push_back(TableDef("invn_real")
                      .autoKey("code")
                      .col("ocode scode", "INTEGER")
                      .col("pcode", "VARCHAR(6)")
                      .col("qnt", "DOUBLE")
                      .col("lastmodify", "DATETIME", 47, kNow)
                      .index("pcode ocode scode")
                      .take());

    // One product can have several rows in a month, each with its own price and indate. Nothing
    // here is unique except the running code, so writing a month again without deleting its old
    // rows first would count its stock twice.
    out.push_back(TableDef("invn_base")
                      .autoKey("code")
                      .col("yyyymm", "VARCHAR(6)")
                      .col("ocode scode", "INTEGER")
                      .col("pcode", "VARCHAR(6)")
                      .col("price", "DOUBLE")
                      .col("indate", "VARCHAR(10)")
                      .col("qnt", "DOUBLE")
                      .index("yyyymm pcode")  // a closing appends its month here; lookups by product
                                              // go through the months (db/BaseMonths.h)
                      // a month's lots of one office and storehouse (stock at a date, the carry of
                      // a closing), read from the index alone
                      .index("yyyymm ocode scode pcode qnt")
                      .take());

    // Has no key at all: a second row for the same month and customer is accepted, and sums would
    // then include both. The first index serves one customer's months, the second a whole month.
    out.push_back(TableDef("cust_base")
                      .col("yyyymm ccode", "VARCHAR(6)")
                      .col("baln_buy baln_sale", "DOUBLE")
                      .index("ccode yyyymm")
                      .index("yyyymm")
                      .take());

    // In the last index ocode and scode are compared for equality and come before dealdate, which
    // is compared as a range; pcode and qnt follow so that a sum per product up to a date never
    // touches the table. With dealdate first, the rows of all offices in the period would be read.
    out.push_back(TableDef("invn_edit")
                      .autoKey("code")
                      .col("dealdate", "VARCHAR(10)")
                      .col("ocode scode", "INTEGER")
                      .col("pcode", "VARCHAR(6)")
                      .col("qnt price", "DOUBLE")
                      .col("bigo", "VARCHAR(255)")
                      .index("dealdate")
                      .index("pcode")
                      .index("ocode scode dealdate pcode qnt")
                      .take());

    // One row carries two office and storehouse pairs, so it counts in the stock of both. Hence
    // the two mirrored indexes: a sum for office 1 and storehouse 1 reads one for the _i side and
    // the other for the _o side. Each of the four codes defaults to 1, so a row that omits them
    // all names the same place twice.
    out.push_back(TableDef("invn_move", 3)
                      .autoKey("code")
                      .col("ocode_o ocode_i scode_o scode_i", "SMALLINT", 0, "1")
                      .col("pcode", "VARCHAR(6)")
                      .col("boxqnt piceqnt qnt price", "DOUBLE")
                      .col("dealdate", "VARCHAR(10)")
                      .col("deallistno", "VARCHAR(12)")
                      .col("regucode", "VARCHAR(2)")
                      .col("prnbigo", "VARCHAR(100)")
                      .col("arrive", "SMALLINT")
                      .index("dealdate")
                      .index("pcode")
                      .index("deallistno")
                      .index("ocode_i scode_i dealdate pcode qnt")
                      .index("ocode_o scode_o dealdate pcode qnt")
                      .take());

    // Each of the three foreign keys has an index on its own column, which SQLite uses to find the
    // referring rows when a parent changes. ocode and scode default to 1, so a row written without
    // them needs an office and a storehouse with code 1 where foreign keys are enforced.
    out.push_back(TableDef("invn_chk", 37)
                      .autoKey("code")
                      .col("dealdate", "VARCHAR(10)")
                      .col("ocode scode", "SMALLINT", 0, "1")
                      .col("pcode", "VARCHAR(6)")
                      .col("qnt", "DOUBLE")
                      .col("bigo", "VARCHAR(100)")
                      .fk("fk_office_invn_chk", "ocode", "office")
                      .fk("fk_shouse_invn_chk", "scode", "storehouse")
                      .fk("fk_prod_invn_chk", "pcode", "product_m")
                      .index("ocode")
                      .index("scode")
                      .index("pcode")
                      .take());

    // The last index has the shape used for stock sums in invn_edit, with maketype added at the
    // end so that a sum can tell the types apart without reading the table. The running code is
    // what the rows of makelist_d refer to.
    out.push_back(TableDef("makelist_m", 28)
                      .autoKey("code")
                      .col("ocode scode", "SMALLINT", 0, "1")
                      .col("ccode", "VARCHAR(6)")
                      .col("dealdate", "VARCHAR(10)")
                      .col("pcode", "VARCHAR(6)")
                      .col("qnt pcucost pccost badqnt recyle price", "DOUBLE")
                      .col("bigo", "VARCHAR(50)")
                      .col("maketype makeno", "INTEGER")
                      .fk("mkm_office_fk", "ocode", "office")
                      .fk("mkm_house_fk", "scode", "storehouse")
                      .fk("mkm_pdm_fk", "pcode", "product_m")
                      .index("dealdate")
                      .index("ocode")
                      .index("scode")
                      .index("pcode")
                      .index("bigo")
                      .index("ocode scode dealdate pcode qnt maketype")
                      .take());

    // code is not generated here: it is the number makelist_m gave its row, so that row has to be
    // written first. A product can occur once per code, and repeated use has to be added up in
    // qnt. The key starts with code and already finds all rows of one production, so only pcode
    // needs an index.
    out.push_back(TableDef("makelist_d", 28)
                      .col("code", "INTEGER")
                      .col("pcode", "VARCHAR(6)")
                      .col("unitqnt qnt price", "DOUBLE")
                      .key("code pcode")
                      .fk("mk_md_fk", "code", "makelist_m")
                      .fk("mkd_pdm_fk", "pcode", "product_m")
                      .index("pcode")
                      .take());

    // The link has a direction: (1, 2) and (2, 1) are two rows, each with its own storehouse and
    // customer. ocode_from leads the key and needs no index of its own, unlike the other three
    // foreign key columns.
    out.push_back(TableDef("ocustlink", 30)
                      .col("ocode_from ocode_to scode", "SMALLINT", 0, "1")
                      .col("ccode", "VARCHAR(6)")
                      .col("inactive", "SMALLINT")
                      .key("ocode_from ocode_to")
                      .fk("fk_office_ocustlink1", "ocode_from", "office")
                      .fk("fk_office_ocustlink2", "ocode_to", "office")
                      .fk("fk_house_ocustlink", "scode", "storehouse")
                      .fk("fk_cust_ocustlink", "ccode", "customer")
                      .index("ocode_to")
                      .index("scode")
                      .index("ccode")
                      .take());

    // seq is part of the key and defaults to 1, so the writer has to number the lines: a second
    // line of the same holdno without a seq would get 1 again and be refused.
    out.push_back(TableDef("salehold", 25)
                      .col("holdno", "VARCHAR(8)")
                      .col("seq scode", "SMALLINT", 0, "1")
                      .col("charge", "VARCHAR(2)")
                      .col("dealdate", "VARCHAR(10)")
                      .col("dealtime", "VARCHAR(6)")
                      .col("ccode pcode", "VARCHAR(6)")
                      .col("qnt price amount tax dc", "DOUBLE")
                      .key("holdno seq")
                      .take());

    // The only index besides the key is on ocode, so a search by date within an office reads all
    // rows of that office.
    out.push_back(TableDef("posmoney", 32)
                      .autoKey("code")
                      .col("ocode", "SMALLINT", 0, "1")
                      .col("dealdate", "VARCHAR(10)")
                      .col("dealtime", "VARCHAR(4)")
                      .col("itype", "SMALLINT")
                      .col("amount", "DOUBLE")
                      .col("regucode", "VARCHAR(2)")
                      .col("bigo", "TEXT")
                      .fk("fk_office_posmoney", "ocode", "office")
                      .index("ocode")
                      .take());

    out.push_back(TableDef("vanindata", 33)
                      .autoKey("code")
                      .col("ocode", "SMALLINT", 0, "1")
                      .col("fcode", "VARCHAR(20)")
                      .col("cashcard", "VARCHAR(10)")
                      .col("sno", "VARCHAR(20)")
                      .col("danno", "VARCHAR(10)")
                      .col("cardgu", "VARCHAR(2)")
                      .col("cardno", "VARCHAR(50)")
                      .col("yearmon", "VARCHAR(4)")
                      .col("price", "DOUBLE")
                      .col("allot", "VARCHAR(2)")
                      .col("agreeno agreedate", "VARCHAR(10)")
                      .col("passwd", "VARCHAR(16)")
                      .col("dealdate dealtime", "VARCHAR(10)")
                      .take());

    // code is numbered independently of vanindata, so equal codes in the two tables do not belong
    // together, and no foreign key links them. agreedate and agreeno are declared wider here than
    // there; SQLite does not enforce or cut to these widths, so a comparison still sees the full
    // text.
    out.push_back(TableDef("vanoutdata", 33)
                      .autoKey("code")
                      .col("ocode", "SMALLINT", 0, "1")
                      .col("fcode", "VARCHAR(20)")
                      .col("response buycom buyiino", "VARCHAR(10)")
                      .col("agreedate", "VARCHAR(20)")
                      .col("agreeweek", "VARCHAR(10)")
                      .col("unino", "VARCHAR(20)")
                      .col("agreeno", "VARCHAR(15)")
                      .col("outcom", "VARCHAR(14)")
                      .col("memno", "VARCHAR(15)")
                      .col("memcom", "VARCHAR(14)")
                      .col("account", "VARCHAR(10)")
                      .col("tradeno", "VARCHAR(14)")
                      .col("dealdate dealtime", "VARCHAR(10)")
                      .take());
}
