#pragma once
// The expected structure of the business database, one entry per table.
//
// Column tokens "name:TYPE[=default]": V any VARCHAR, Vn VARCHAR(n), I INTEGER, S SMALLINT,
// T TINYINT, D DOUBLE, DT DATETIME, M TEXT, A the AUTOINCREMENT key. A trailing '*' on the name
// marks a primary key column. "=x" says NOT NULL with default x (empty: the empty text; now: the
// current time; '-': no default). In a table made by an upgrade step (madeByStep) every column is
// NOT NULL and a text column without "=" defaults to the empty text.
// Foreign keys "column>parent" reference parent.code, cascading on delete and update.

struct ExpectedTable {
    const char* name;
    bool madeByStep;
    const char* columns;
    const char* foreignKeys;
};

inline const ExpectedTable kExpectedTables[] = {
    // master data
    {"customer", false,
     "code*:V6 code2:V20= ocode:I compname:V compalias:V ceoname:V compsn:V telno1:V telno2:V telno3:V "
     "telno4:V "
     "fax:V hpno:V charge:V2 taxmode:I zipcode:V addr1:V addr2:V status:V item:V regdate:V10 "
     "lastmodify:DT=now "
     "opendate:V10 closedate:V10 part:I cust_base_buy:D cust_base_sale:D curn_baln_buy:D curn_baln_sale:D "
     "multypriceno:I sale_dc:D=0 salestop:I limitbaln:D loginid:V loginpwd:V bigo:V gcode:I=1 note:M "
     "endsalerate:D=0 whatcode:I=1 maketype:I=0 hidden:I email:V prnmisu:S=0 billpriceedit:T=0 bankcode:S=0 "
     "billday:S=0 custshare:S=0 etaxcharge:V30= etaxhp:V20= etaxemail:V100= bonuscode:I "
     "rename1:V rename2:V rename3:V rename4:V retel1:V retel2:V retel3:V retel4:V rehp1:V rehp2:V rehp3:V "
     "rehp4:V "
     "rezip1:V rezip2:V rezip3:V rezip4:V readdr11:V readdr12:V readdr21:V readdr22:V readdr31:V readdr32:V "
     "readdr41:V readdr42:V basepoint:D=0 curnpoint:D=0",
     "gcode>custgroup"},
    {"custgroup", true, "code:A name:V20 bigo:V50", ""},
    {"product_m", false,
     "code*:V6 code2:V bcode:V name:V50 norm:V50 taxmode:I packqnt:D classcode:V4 unit:V bmanage:I "
     "regdate:V10 "
     "lastmodify:DT bigo:M= ccode:V6 qcode:I=1 pic1:V100= pic2:V100= pic3:V100= pic4:V100= pic5:V100= "
     "pic6:V100= "
     "color:I=16777215 bcode2:V20= bcode3:V20= bcode4:V20= bcode5:V20= bcode6:V20= hidden:I onlinehidden:S=0 "
     "colortext:V sellingprice:D maker:V50= attachedfile:V255= colorname:V50=",
     "qcode>qlty"},
    {"product_d", false,
     "pcode*:V6 ocode*:I buyprice:D saleprice:D safeqnt:D safeqntmax:D=0 baseprice:D=0 buypricepct:D=0 "
     "salepricepct:D=0 loadplace:V50= makeprice:D=0 salecharge:V2=",
     ""},
    {"pclass", false, "code*:V4 name:V plevel:I=2 fullpath:V8= listview:I", ""},
    {"qlty", true, "code:A name:V20 dcrate:D=0 dctype:S=0 bigo:V50", ""},
    {"office", false,
     "code*:I compname:V ceoname:V compsn:V subcompsn:V15= zipcode:V addr1:V addr2:V status:V item:V "
     "telno1:V "
     "telno2:V fax:V hpno:V bigo:V email:V40= gcode:I=1 etaxcharge:V30= etaxhp:V20= etaxemail:V100=",
     "gcode>officegroup"},
    {"officegroup", true, "code:A name:V30", ""},
    {"storehouse", false, "code*:I name:V hidden:I", ""},
    {"local_user", false,
     "code*:V2 loginid:V name:V loginpwd:V ocode:I def_scode:S=1 serial:V zipcode:V addr1:V addr2:V telno:V "
     "hpno:V "
     "bigo:V pdause:I=0 pdakey:V10= hidden:I",
     ""},
    {"priv_menu", false, "ucode:V2 menuid:V", ""},
    {"accounts", false, "code:A name:V section:I", ""},
    {"bankbook", false, "code*:I ocode:I bkname:V name:V number:V hidden:I", ""},
    {"crcard", false, "code*:I name:V fee:D setday:D hidden:I", ""},
    {"constrt", true,
     "code:A ocode:S=1 ccode:V6 constname:V50 overdate:V10 zipcode:V7 addr1:V60 addr2:V40 bigo:V50 "
     "startdate:V10 "
     "charge:V2 charge2:V20 con_tel:V20 con_fax:V20",
     "ocode>office ccode>customer"},
    {"delcar", true,
     "code:A ocode:S=1 carno:V20 fare:D=0 carmodel:V20 carmakeyear:V10 drvname:V20 juminno:V14 zipcode:V7 "
     "addr1:V60 addr2:V40 tel1:V14 tel2:V14 sa_name:V20 sa_no:V20 sa_status:V40 sa_item:V40 bigo:V50 "
     "regdate:V10",
     "ocode>office"},

    // prices, assignments and settings
    {"bonus_list", false, "code:A ocode:I name:V", ""},
    {"multy_price", false,
     "code:A ocode:I part:I pcode:V6 pseq:I price:D pricetype:I bigo:V lastmodify:DT=now", ""},
    {"multy_bonus", false, "code:A ocode:I part:I pcode:V6 pseq:I price:D pricetype:I bigo:V lastmodify:DT",
     ""},
    {"special_price", false,
     "code:A pcode:V6 ccode:V6 part:I amount:D sdate:V10 edate:V10= lastmodify:DT=now bigo:V100=", ""},
    {"special_dc", false,
     "code:A pcode:V6 ccode:V6 part:I amount:D sdate:V10 edate:V10= lastmodify:DT=now bigo:V100=", ""},
    {"custprodmatch", true, "ccode*:V6 pcode*:V6 btype*:T=0 lastmodify:DT=now",
     "ccode>customer pcode>product_m"},
    {"custpclassmatch", true, "ccode*:V6 pccode*:V4 btype*:T=0 lastmodify:DT=-",
     "ccode>customer pccode>pclass"},
    {"custusermatch", true, "ccode*:V6 ucode*:V2", "ccode>customer ucode>local_user"},
    {"prodmatch", true,
     "code:A ccode:V6 pcode:V6 extpcode:V20 extpname:V250 extpnorm:V250 extunit:V10 bigo:M",
     "ccode>customer pcode>product_m"},
    {"pclsdc", true, "ccode*:V6 clscode*:V4 dcrate:D=0 dctype:S=0 bigo:V50", "ccode>customer clscode>pclass"},
    {"qltydc", true, "ccode*:V6 qcode*:I=0 dcrate:D=0 dctype:S=0 bigo:V50", "ccode>customer qcode>qlty"},
    {"prodset", true,
     "pcode*:V6 seq:S=1 pscode*:V6 qnt:D=0 buyprice:D=0 saleprice:D=0 pricetype1:S=0 pricetype2:S=0 bigo:V50",
     "pcode>product_m pscode>product_m"},
    {"saletype", true, "code:A name:V10", ""},
    {"options", false, "optname*:V optvalue:V", ""},
    {"dbversion", false, "dbid*:V ver:I", ""},
    {"userlog", true, "code:A ucode:V2 logdate:V10 logtime:V5 bigo:V50", "ucode>local_user"},
    {"schedules", false,
     "seq:A ocode:I sdate:V10 stime:V note:M hidden:I cyclic:I charge:V2= gubun:V50=", ""},
    {"weeklyplan", true, "code:A charge:V2 plandate:V10 planrow:S=0 planmemo:M", ""},
    {"weeklyplanadd", true,
     "code:A charge:V2 plandate:V10 planrow:S=0 plancol:S=0 planmemo:M wlock:S=0 lockcharge:V2", ""},

    // slips, money and stock
    {"sale", false,
     "code*:V12 ocode:I ccode:V6 scode:I pcode:V6 pname:V pnorm:V qnt:D weight:D=0 price:D amount:D tax:D "
     "dc:D "
     "total:D dealdate:V10 charge:V2 regucode:V2 boxqnt:D=0 piceqnt:D=0 delcarcode:I cartage:D tcode:I=1 "
     "gcode:I=0 "
     "gatype:I=0 dealtime:V4=0000 prnbigo:V cost:D bonus_amount:D receipttype:I message:V delivertype:I "
     "dename:V "
     "denick:V dezip:V deaddr1:V deaddr2:V detel:V dehp:V input_type:T=0 deallistno:V12 taxlistno:V12 "
     "print_ox:D",
     "tcode>saletype"},
    {"buy", false,
     "code*:V12 ocode:I ccode:V6 scode:I pcode:V6 pname:V pnorm:V qnt:D weight:D=0 price:D amount:D tax:D "
     "dc:D "
     "total:D dealdate:V10 charge:V2 regucode:V2 boxqnt:D=0 piceqnt:D=0 delcarcode:I cartage:D tcode:I=1 "
     "gcode:I=0 "
     "gatype:I=0 dealtime:V4=0000 prnbigo:V input_type:T=0 deallistno:V12 taxlistno:V12",
     "tcode>saletype"},
    {"sale_log", false,
     "logno:I part:I saleno:V12 ocode:I scode:I ccode:V6 pcode:V6 qnt:D price:D amount:D tax:D dc:D total:D "
     "dealdate:V10 logtime:V regucode:V2=",
     ""},
    {"receive", false,
     "code:A ocode:I dealdate:V10 ccode:V6 amount:D dc:D type:I expiredate:V10 fee:D subcode:V submemo:V "
     "charge:V2 "
     "bigo:V regucode:V2 deallistno:V12= gcode:I=0 savepoint:D=0 usepoint:D=0 dealtime:V4=0000 "
     "userstype:V50=",
     ""},
    {"payment", false,
     "code:A ocode:I dealdate:V10 ccode:V6 amount:D dc:D type:I expiredate:V10 fee:D subcode:V submemo:V "
     "charge:V2 "
     "bigo:V regucode:V2 deallistno:V12= gcode:I=0 savepoint:D=0 usepoint:D=0 dealtime:V4=0000 "
     "userstype:V50=",
     ""},
    {"billnote", false,
     "code*:V ocode:I part:I type:I bkname:V amount:D publisher:V expiredate:V10 issuedate:V10 ccode:V6 "
     "dealdate:V10 bigo:V backsign:V20= hidden:I outtype:T=0 outdate:V50= outamount:D=0 outbigo:V100=",
     ""},
    {"cashbook", false,
     "code:A ocode:I sdate:V10 ctype:I subcode:I acntname:V detail:V income:D outlay:D uname:V50= cname:V50= "
     "transfer:S=0 regucode:V2=",
     ""},
    {"billnote_cash", true, "notecode*:V cashcode:I=0", ""},
    {"invn_real", false, "code:A ocode:I scode:I pcode:V6 qnt:D lastmodify:DT=now", ""},
    {"invn_base", false, "code:A yyyymm:V6 ocode:I scode:I pcode:V6 price:D indate:V10 qnt:D", ""},
    {"cust_base", false, "yyyymm:V6 ccode:V6 baln_buy:D baln_sale:D", ""},
    {"invn_edit", false, "code:A dealdate:V10 ocode:I scode:I pcode:V6 qnt:D price:D bigo:V", ""},
    {"invn_move", true,
     "code:A ocode_o:S=1 ocode_i:S=1 scode_o:S=1 scode_i:S=1 pcode:V6 boxqnt:D=0 piceqnt:D=0 qnt:D=0 "
     "price:D=0 "
     "dealdate:V10 deallistno:V12 regucode:V2 prnbigo:V100 arrive:S=0",
     ""},
    {"invn_chk", true, "code:A dealdate:V10 ocode:S=1 scode:S=1 pcode:V6 qnt:D=0 bigo:V100",
     "ocode>office scode>storehouse pcode>product_m"},
    {"makelist_m", true,
     "code:A ocode:S=1 scode:S=1 ccode:V6 dealdate:V10 pcode:V6 qnt:D=0 pcucost:D=0 pccost:D=0 badqnt:D=0 "
     "recyle:D=0 price:D=0 bigo:V50 maketype:I=0 makeno:I=0",
     "ocode>office scode>storehouse pcode>product_m"},
    {"makelist_d", true, "code*:I=0 pcode*:V6 unitqnt:D=0 qnt:D=0 price:D=0",
     "code>makelist_m pcode>product_m"},
    {"ocustlink", true, "ocode_from*:S=1 ocode_to*:S=1 scode:S=1 ccode:V6 inactive:S=0",
     "ocode_from>office ocode_to>office scode>storehouse ccode>customer"},
    {"salehold", true,
     "holdno*:V8 seq*:S=1 scode:S=1 charge:V2 dealdate:V10 dealtime:V6 ccode:V6 pcode:V6 qnt:D=0 price:D=0 "
     "amount:D=0 tax:D=0 dc:D=0",
     ""},
    {"posmoney", true, "code:A ocode:S=1 dealdate:V10 dealtime:V4 itype:S=0 amount:D=0 regucode:V2 bigo:M",
     "ocode>office"},
    {"vanindata", true,
     "code:A ocode:S=1 fcode:V20 cashcard:V10 sno:V20 danno:V10 cardgu:V2 cardno:V50 yearmon:V4 price:D=0 "
     "allot:V2 "
     "agreeno:V10 agreedate:V10 passwd:V16 dealdate:V10 dealtime:V10",
     ""},
    {"vanoutdata", true,
     "code:A ocode:S=1 fcode:V20 response:V10 buycom:V10 buyiino:V10 agreedate:V20 agreeweek:V10 unino:V20 "
     "agreeno:V15 outcom:V14 memno:V15 memcom:V14 account:V10 tradeno:V14 dealdate:V10 dealtime:V10",
     ""},

    // tax invoices, estimates, orders and after-sales records
    {"taxlist_m", false,
     "code*:V12 taxsn:I bookno:I issueno:I ocode:I part:I immd:I taxtype:I ccode:V6 issuedate:V10 blank:I "
     "bigo:V "
     "recved:I=1 etax:I=0 iscard:I=0 etaxpubcode:V50=",
     ""},
    {"taxlist_d", false, "code:V12 seq:I dealdate:V10 pname:V unit:V qnt:D price:D amount:D tax:D", ""},
    {"estimate_m", false,
     "code*:V12 ocode:I ccode:V6 estidate:V10 derivedate:V10 title:V amount:D vattype:I refer:V validate:V "
     "paytype:V100= bigo:M= state:I gcode:I=0 extra1:V50= extra2:V50= extra3:V100=",
     ""},
    {"estimate_d", false,
     "mcode:V12 Seq:I pcode:V6 pname:V pnorm:V unit:V qnt:D price:D amount:D vat:D=0 dtlbigo:V100=", ""},
    {"ordbook_m", false,
     "ordno:A part:I ocode:I ccode:V6 orddate:V10 deldate:V10 ordtime:V bigo:M= gcode:I=0 ucode:V2= "
     "extradate:V10= shop_uname:V20= shop_zipcode:V7= shop_address:V100= shop_phone01:V50= shop_phone02:V50= "
     "shop_email:V50= shop_memo:V255= shop_receiver_uname:V20= shop_receiver_zipcode:V7= "
     "shop_receiver_address:V100= shop_receiver_phone01:V50= shop_receiver_phone02:V50=",
     "ucode>local_user"},
    {"ordbook_d", false,
     "ordno:I seq:I pcode:V6 pname:V pnorm:V ordqnt:D price:D bigo:M= parentseq:I=0 dealdate:V10= unit:V10= "
     "delqnt:D deltype:I",
     ""},
    {"aslist", true,
     "code:A ocode:S=1 dealdate:V10 plandate:V10 ccode:V6 cname:V20 ctel:V20 pcode:V6 pname:V50 pnorm:V50 "
     "asmemo:M cost:D=0 bigo:V100 charge:V2 regucode:V2 asstat:S=0",
     "ocode>office ccode>customer pcode>product_m regucode>local_user"},
};
