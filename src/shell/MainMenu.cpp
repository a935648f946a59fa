/*
 * Holds the main menu as a flat table in which each entry names its parent. The menu functions
 * feed one Builder in display order, and mainMenuEntries keeps the result for the life of the
 * program. findMenuEntry looks an entry up by key for the command code, which reads its command,
 * window, arguments and rights key. getMenuTitle turns a caption into the plain title shown in
 * rights checks.
 */
#include "shell/MainMenu.h"

#include <QHash>
#include <QStringList>

namespace {

// Collects entries in the order of the calls. The stack holds the keys of the menus now open, so
// an entry's parent follows from where it is added and is not written in the table. Calls to begin
// and end must pair up, or later entries land under the wrong menu.
class Builder {
public:
    // A handle to the entry just added; each setter returns it so that calls can be chained. It
    // refers into the vector, and the next add may move the vector's contents, so a Ref must not
    // be kept.
    struct Ref {
        MenuEntry& e;
        Ref& sc(const char* s) {
            e.shortcut = QString::fromLatin1(s);
            return *this;
        }
        // The rights key is separate from the window name, so one window can need different
        // rights: FrmTax_immd runs under FrmTax_immd_U for purchases and FrmTax_immd_S for sales.
        // Without a key, rightsGranted lets everybody through.
        Ref& fk(const char* k) {
            e.formKey = QString::fromUtf8(k);
            return *this;
        }
        // The meaning of window depends on the command: a window name for those that open one,
        // another entry's key for RunAs. An entry on which run is not called keeps the default
        // command of MenuEntry.
        Ref& run(MenuCmd c, const char* window = "", QVariantList args = {}) {
            e.cmd = c;
            e.window = QString::fromUtf8(window);
            e.args = std::move(args);
            return *this;
        }
        // Only marks the entry. It stays in the table, so findMenuEntry still finds it.
        Ref& hidden() {
            e.designHidden = true;
            return *this;
        }
        Ref& disabled() {
            e.designDisabled = true;
            return *this;
        }
    };

    // Adds an entry under the innermost open menu, or at the top level with an empty parent when
    // none is open. Keys are plain Latin letters, while captions hold Korean and are read as
    // UTF-8.
    Ref add(const char* key, const char* caption) {
        MenuEntry e;
        e.key = QString::fromLatin1(key);
        e.parent = m_stack.isEmpty() ? QString() : m_stack.last();
        e.caption = QString::fromUtf8(caption);
        m_entries.push_back(e);
        return Ref{m_entries.back()};
    }
    // Separators have keys like other entries and go into the same index, so their keys must be
    // unique too. As nothing is returned, no flag can be chained to one.
    void sep(const char* key) { add(key, "-").run(MenuCmd::Separator); }
    Ref begin(const char* key, const char* caption) {
        // The menu's own entry is added before its key goes on the stack. The other way round it
        // would become its own parent.
        Ref r = add(key, caption).run(MenuCmd::Menu);
        m_stack << QString::fromLatin1(key);
        // The entry is still the last one in the vector, so the caller may go on chaining, as the
        // help menu does with hidden().
        return r;
    }
    // Needs an open menu, since removeLast must not be called on an empty list.
    void end() { m_stack.removeLast(); }
    // Moves the entries out, so the Builder is finished after this call.
    std::vector<MenuEntry> take() { return std::move(m_entries); }

private:
    std::vector<MenuEntry> m_entries;  // a Ref is used before the next entry is added
    QStringList m_stack;
};

using C = MenuCmd;

// Captions carry their number in the text, with a leading blank before single digits so that they
// line up with two-digit ones. getMenuTitle drops the number again. Entries without run are listed
// but have no command of their own in this table.
void baseMenu(Builder& b) {
    b.begin("mnuBase", "기초등록(&1)");
    b.add("mnuUser", " 1.사업장(지점) 관리(&F)").fk("FrmOffice_admin").run(C::Open, "FrmOffice_admin");
    b.add("mnuCharge", " 2.사용자(직원) 관리(&U)").fk("FrmLUser_admin").run(C::Open, "FrmLUser_admin");
    b.add("mnuSHouse", " 3.창고(차량) 관리(&H)");
    b.sep("mnuBase_bar5");
    b.add("mnuBuyer", " 4.거래처 등록 관리(&C)").fk("FrmCust_admin").run(C::Open, "FrmCust_admin");
    // The rights key and the window name differ in case here. Each is used as written, so neither
    // should be derived from the other.
    b.add("mnuBase_ProdMatch", " 5.거래처별 상품 지정(&M)")
        .fk("FRMCUST_PRODMATCH")
        .run(C::Open, "FrmCust_ProdMatch");
    b.add("mnuBase_PClassMatch", " 6.거래처별 상품 소분류 지정");
    b.sep("mnuBase_bar8");
    b.add("mnuProduct", " 7.상품 등록 관리(&P)").fk("FrmProd_admin").run(C::Open, "FrmProd_admin");
    b.add("mnuPriceCopy", " 8.사업장간 단가복사");
    b.add("mnuProduct3", " 9.특별단가 관리(일괄형)");
    b.add("mnuProduct4", "10.특별단가 관리(시트형)");
    b.add("mnuProduct2", "11.다중단가 관리(&W)");
    b.add("mnuPCLSDC", "12.소분류별 할인 설정");
    b.add("mnuInvnBase", "13.기초재고 등록(&S)").fk("FrmInvnBase_spr").run(C::Open, "FrmInvnBase_spr");
    b.sep("mnuBase_bar12");
    b.add("mnu_BankBook", "14.은행계좌 관리(&B)");
    b.add("mnuCreditCard", "15.신용카드 관리(&R)");
    b.sep("mnuBase_bar25");
    b.add("mnuPdaSendRecv", "30.PDA간 자료 송/수신");
    b.add("mnuBarcodePrn", "31.바코드 인쇄");
    b.add("mnuQLTYDC", "32.재질별 할인설정");
    b.add("mnuConst", "33.공사 관리(&T)");
    b.add("mnuDelCar", "34.운행차량 관리(운임비)");
    b.add("mnuPDImageSetUp", "35.상품 이미지 웹설정");
    b.add("mnuPDImageUpload", "36.상품 이미지 웹전송");
    // Show without a rights key: this window opens for every user.
    b.add("mnuBase_Bonus", "37.다중 인센티브 관리").run(C::Show, "FrmProd_MBonus");
    b.add("mnuBase_Market", "38.오픈마켓 관리");
    b.add("mnuBase_Deliver", "39.택배사 관리");
    b.sep("mnuBase_bar30");
    // Both option windows are modal, so they go through showModal and not through loadWindow.
    b.add("mnuOptions", "90.환경설정(공통)").fk("frmOptions").run(C::Modal, "frmOptions");
    b.add("mnuOptions2", "91.환경설정(개별)").fk("frmOptions2").run(C::Modal, "frmOptions2");
    b.sep("mnuBase_bar40");
    // Also run by a double-click on one of the three user panels of the status bar, which names
    // this key in eventFilter.
    b.add("mnuReLogin", "92.다른ID 로그인").sc("Ctrl+F12");
    b.add("mnuBase_Exit", "93.종료(&X)").run(C::Exit);
    b.end();
}

void buyMenu(Builder& b) {
    b.begin("mnuBuyRoot", "매입관리(&2)");
    // The "(1)" is part of the key, as the entry belongs to an array. The first argument, 0 here
    // and 1 at mnuSlip2, is what tells purchase from sale in the shared FrmSlip_sale. Reload drops
    // an open window first, so a sale slip on screen is not taken for a purchase slip.
    b.add("mnuSlip1(1)", " 1.매입전표 등록(&S)")
        .sc("Ctrl+B")
        .fk("FrmSlip_sale_B")
        .run(C::Reload, "FrmSlip_sale", {0, "", "", "", ""});
    // Shares FrmSlip_recv with mnuDeposite; the second argument is 0 for payments and 1 for
    // receipts. The commands differ as well: Payment unloads an open window and Receipt starts the
    // open one again.
    b.add("mnuSlip1(2)", " 2.출금전표 등록(&P)")
        .sc("Ctrl+P")
        .fk("FrmSlip_recv_B")
        .run(C::Payment, "FrmSlip_recv", {1, 0, ""});
    // mnuOffset2 in the sales menu runs this key, so renaming it here would leave that entry
    // without effect.
    b.add("mnuOffset1", " 3.매입매출 상계처리(&O)").sc("Ctrl+O");
    b.add("mnuPriceEdit_B", " 4.전표단가 일괄수정");
    b.sep("mnuBuyBar10");
    b.add("mnuOrdbook_B", " 5.발주(매입주문) 등록").sc("Ctrl+W");
    b.sep("mnuBuyBar20");
    b.add("mnuImpBuy", " 6.매입 엑셀 가져오기");
    b.sep("mnuBuyBar25");
    b.add("mnuBuyTax", " 7.매입 계산서 관리").fk("FrmTax_buy").run(C::Open, "FrmTax_buy");
    // The purchase side of FrmTax_immd, with 0 as first argument. mnuTax(1) opens the same window
    // with 1.
    b.add("mnuDirectTax_B", " 8.매입 계산서 임의발행")
        .fk("FrmTax_immd_U")
        .run(C::Reload, "FrmTax_immd", {0, ""});
    b.sep("mnuBuyBar28");
    b.add("mnuSlip1_bom", " 9.BOM기준 매입처리");
    b.end();
}

void saleMenu(Builder& b) {
    b.begin("mnuSaleRoot", "매출관리(&3)");
    b.add("mnuEstimate", " 1.견적서 관리(&E)").sc("Ctrl+E").fk("FrmSlip_esti").run(C::Open, "FrmSlip_esti");
    b.add("mnuSlip2", " 2.매출전표 등록(&I)")
        .sc("Ctrl+S")
        .fk("FrmSlip_sale_S")
        .run(C::Reload, "FrmSlip_sale", {1, "", "", "", ""});
    b.add("mnuDeposite", " 3.입금전표 등록(&R)")
        .sc("Ctrl+R")
        .fk("FrmSlip_recv_S")
        .run(C::Receipt, "FrmSlip_recv", {1, 1, ""});
    // Has no rights key because the target entry's own command and rights apply.
    b.add("mnuOffset2", " 4.매입매출 상계 처리(&O)").run(C::RunAs, "mnuOffset1");
    b.add("mnuPOS", " 5.유통POS 매출 관리");
    b.add("mnuPriceEdit_S", " 6.전표단가 일괄수정");
    b.sep("mnuSaleBar12");
    b.add("mnuOrdbook_S", " 7.수주(매출주문) 등록").sc("Ctrl+D");
    b.sep("mnuSaleBar15");
    b.add("mnuImpSale", " 8.매출 엑셀 가져오기");
    b.sep("mnuSaleBar17");
    b.add("mnu_moveinvn", " 9.창고간 재고 이동");
    b.add("mnuSampSale", "10.샘플전표 출고 관리");
    b.sep("mnuSaleBar20");
    b.add("mnuASMang", "11.A/S 등록 관리");
    b.sep("mnuSaleBar25");
    // Statement reloads the window but passes no arguments, so arguments added here would not
    // reach it.
    b.add("mnuSpecification", "12.거래명세표 발행(&F)")
        .sc("Ctrl+G")
        .fk("FrmPrn_Sale")
        .run(C::Statement, "FrmPrn_sale");
    b.add("mnubill", "13.A4청구서 발행(&L)").sc("Ctrl+L");
    b.sep("mnuSaleBar30");
    // TaxIssue reuses an open FrmPrn_tax unless its m_iImmdMode is 1.
    b.add("mnuTax(0)", "14.세금계산서 발행(&T)").sc("Ctrl+T").fk("FrmPrn_tax").run(C::TaxIssue, "FrmPrn_tax");
    b.add("mnuTax(1)", "15.세금계산서 임의발행").fk("FrmTax_immd_S").run(C::Reload, "FrmTax_immd", {1, ""});
    b.add("mnuTax(2)", "16.세금계산서 상세내역").fk("FRMTAX_LIST").run(C::Open, "FrmTax_list");
    b.add("mnuTax(3)", "17.세금계산서 합계표").sc("Ctrl+M");
    b.sep("mnuSaleBar35");
    // The number in brackets only has to make the key unique. It may leave gaps, as 10 and 20 do
    // here.
    b.add("mnuETaxManage(10)", "18-1.전자 세금계산서 관리(신)-국세청연동")
        .fk("FrmTrusBill_Manage")
        .run(C::Open, "FrmTrusBill_Manage");
    b.add("mnuETaxManage(20)", "18-2.전자 세금계산서 관리(구)")
        .fk("FrmETax_manage")
        .run(C::Open, "FrmETax_manage");
    b.sep("mnuSaleBar40");
    b.add("mnuSale_ReadyOM", "19.매출대기등록(오픈마켓엑셀)");
    b.add("mnuSale_ReadyCall", "20.매출대기등록(콜센터접수)");
    b.add("mnuSale_Invoice", "21.엑셀보내기(송장출력용)");
    b.sep("mnuSaleBar43");
    b.add("mnuPicFramework", "99.액자 작업 지시서");
    b.end();
}

// The entries of this menu have neither command nor rights key; it sets up captions, order and
// separators only.
void makeMenu(Builder& b) {
    b.begin("mnuMakeRoot", "생산관리(&4)");
    b.add("mnuMake_entry(20)", " 1.자사 제품 생산(계획) 등록");
    b.sep("mnuMakeBar10");
    b.add("mnuMakeRPT_jepum", " 2.제품별 생산(계획) 현황(&M)");
    b.add("mnuMakeRPT_makecost", " 3.제품별 생산원가 조회(&B)");
    b.add("mnuMakeRPT_makevorn", " 4.생산계획 대비 재고현황");
    // Hidden by design but kept in its place, so the numbering of the captions after it still
    // fits.
    b.add("mnuBomRev", " 5.BOM 역전개").hidden();
    b.sep("mnuMakeBar20");
    b.add("mnuCustmake_Out", " 6.외주가공 출고 관리(가공의뢰)");
    b.add("mnuCustmake_in", " 7.외주가공 입고 관리(가공완료)");
    b.sep("mnuMakeBar30");
    b.add("mnuMakeRPT_OutStockList", " 8.외주처별 재고 현황");
    b.sep("mnuMakeBar40");
    b.add("mnuMakeRPT_OutList", " 9.외주출고 명세서");
    b.sep("mnuMakeBar50");
    b.add("mnuMake_entry2", "99.자사 제품 생산 계획 - 누벤전용");
    b.end();
}

// The only top-level menu made up entirely of submenus. Each inner begin finds mnuRPTs on the
// stack and takes it as parent, and its end returns to that level.
void reportMenu(Builder& b) {
    b.begin("mnuRPTs", "보고서(&R)");
    // A submenu in spite of the "Bar" in its key. Separators are told by their command, not by
    // their name.
    b.begin("mnuSaleBar45", " 1.매출 보고서");
    // The sales reports pass 1 and their purchase twins 0 to the same windows: FrmRPT_sales,
    // FrmRPT_ledger and FrmRPT_baln each appear once in either submenu. They use Reload so that
    // switching sides starts the window afresh.
    b.add("mnuSaleRPTs", " 1.유형별  매출현황").fk("FRMRPT_SALE_DATE_S").run(C::Reload, "FrmRPT_sales", {1});
    b.sep("mnuSaleBar50");
    b.add("mnuSLedger", " 2.매출처별 원장").fk("FrmRPT_ledger_S").run(C::Reload, "FrmRPT_ledger", {1});
    b.add("mnuNonDeposite", " 3.미수금 현황").fk("FrmRPT_baln_S").run(C::Reload, "FrmRPT_baln", {1});
    b.add("mnuSLedger2", " 4.매출장 약식현황");
    b.sep("mnuSaleBar60");
    b.add("mnuSaleRPT_cgroupsum", " 5.지역/그룹별 집계");
    b.add("mnuSaleRPT_monthterm", " 6.월매출 현황표");
    b.add("mnuSaleRPT_zone", " 7.상품출고 리스트");
    b.add("mnuSaleRPT_samp", " 8.샘플상품 출고현황");
    b.add("mnuSaleRPT_set", " 9.세트상품 매출현황");
    b.add("mnuSaleRPT_gasum", "10.가매출 미납현황");
    b.add("mnuSaleRPT_gadetail", "11.가매출 명세서");
    b.add("mnuSaleRPT_Deliver", "12.배송보고서").fk("FRMRPT_DELIVER_S").run(C::Reload, "FrmRPT_Deliver", {1});
    b.add("mnuSaleRPT_NoSaleList", "13.무거래(매출)거래처 현황")
        .fk("FRMRPT_NOSALELIST")
        .run(C::Statement, "FrmRPT_NoSaleList");
    b.end();
    b.begin("mnuBuyBar32", " 2.매입 보고서");
    b.add("mnuBuyRPTs", " 1.유형별  매입현황").fk("FRMRPT_SALE_DATE_B").run(C::Reload, "FrmRPT_sales", {0});
    b.sep("mnuBuyBar40");
    b.add("mnuBLedger", " 2.매입처별 원장").fk("FrmRPT_ledger_B").run(C::Reload, "FrmRPT_ledger", {0});
    b.add("mnuNonPay", " 3.미불금 현황").fk("FrmRPT_baln_B").run(C::Reload, "FrmRPT_baln", {0});
    b.add("mnuBLedger2", " 4.매입장 약식현황");
    b.sep("mnuBuyBar50");
    b.add("mnuBuyRPT_cgroupsum", " 5.지역/그룹별 집계");
    b.add("mnuBuyRPT_monthterm", " 6.월매입 현황표");
    b.end();
    b.begin("mnuBuyBar75", " 3.입출금보고서");
    b.add("mnuDepositList", " 1.입금/수금 현황")
        .fk("FrmRPT_recv_cust_S")
        .run(C::Reload, "FrmRPT_recv_cust", {1});
    b.add("mnuPayRPT_cust", " 2.출금/지급 현황")
        .fk("FrmRPT_recv_cust_B")
        .run(C::Reload, "FrmRPT_recv_cust", {0});
    b.sep("mnuRPTrcpyBar10");
    // The two note reports are separate windows, so they need no argument and Open can bring back
    // the one already loaded.
    b.add("mnubillnote(0)", " 3.받을어음 현황").fk("FrmRPT_billnote").run(C::Open, "FrmRPT_billnote");
    b.add("mnubillnote(1)", " 4.지급어음 현황").fk("FrmRPT_billnote_pay").run(C::Open, "FrmRPT_billnote_pay");
    b.sep("mnuRPTrcpyBar15");
    b.add("mnuBankInOut", " 5.통장 입출금 명세서");
    b.end();
    // No submenu is open at this point, so the line belongs to mnuRPTs and divides its submenus.
    b.sep("mnuRptBar10");
    b.begin("mnuinvnRoot", " 4.재고 보고서");
    b.add("mnuStock", " 1.일별 재고 현황").fk("FrmRPT_Invn").run(C::Open, "FrmRPT_invn");
    b.add("mnuStockCur", " 2.최종 재고 현황").fk("FrmRPT_InvnFast").run(C::Open, "FrmRPT_InvnFast");
    b.add("mnuTodayStock", " 3.당일 출고분 재고 현황")
        .fk("FrmRPT_todayInvn")
        .run(C::Open, "FrmRPT_todayInvn");
    b.sep("mnuinvnBar10");
    b.add("mnuSubulList", " 4.상품 수불 현황").fk("FrmRPT_invnIO").run(C::Open, "FrmRPT_invnIO");
    b.add("mnuShortageProduct", " 5.적정 보유 미달 현황")
        .fk("FRMRPT_SAFEINVN")
        .run(C::Open, "FrmRPT_safeInvn");
    b.add("mnuInvnCheck", " 6.재고실사 등록");
    b.add("mnuBomStock", " 7.BOM 재고현황");
    b.end();
    b.begin("mnubsRoot", " 5.통합 보고서");
    b.add("mnuDay", " 1.일계표 조회");
    b.add("mnuFund", " 2.자금출납 현황");
    b.add("mnuCashBook", " 3.현금출납 관리");
    b.sep("mnubsRoot_Bar10");
    b.add("mnuBusiLedgerDtl", " 4.매입매출장 상세");
    b.add("mnuBusiLedger", " 5.매입매출장 조회");
    b.add("mnuBuySaleSum", " 6.매입매출 업체집계");
    b.add("mnuSumProd", " 7.상품 매입매출 집계");
    b.add("mnuSumMonth", " 8.월별 매입매출 집계");
    b.sep("mnubsRoot_Bar20");
    b.add("mnuProfit", " 9.영업 이익 현황");
    b.add("mnuGraphA", "10.거래분석 그래프 A");
    b.add("mnuGraphB", "11.거래분석 그래프 B");
    b.end();
    b.begin("mnuSaleBar105", " 6.기타 보고서");
    // Four entries share FrmRPT_spec_price. The first argument is 1 for sales and 0 for purchases;
    // the second is 0 for special prices and 1 for special discounts. The purchase discounts are
    // therefore {0, 1}.
    b.add("mnuSpecialUnitList_Sale", " 1.매출 특별단가 조회")
        .fk("FRMRPT_SPEC_PRICE_S")
        .run(C::Reload, "FrmRPT_spec_price", {1, 0});
    b.add("mnuSpecialUnitList_Buy", " 2.매입 특별단가 조회")
        .fk("FRMRPT_SPEC_PRICE_B")
        .run(C::Reload, "FrmRPT_spec_price", {0, 0});
    b.sep("mnuSaleBar105_20");
    b.add("mnuSpecialDCList_Sale", " 3.매출 특별할인 조회")
        .fk("FRMRPT_SPEC_DC_S")
        .run(C::Reload, "FrmRPT_spec_price", {1, 1});
    b.add("mnuSpecialDCList_Buy", " 4.매입 특별할인 조회")
        .fk("FRMRPT_SPEC_DC_B")
        .run(C::Reload, "FrmRPT_spec_price", {0, 1});
    b.sep("mnuSaleBar105_30");
    b.add("mnuLastPrice", " 5.거래처별 최종단가표").fk("FRMRPT_LASTPRICE").run(C::Open, "FrmRPT_lastprice");
    b.add("mnuSaleEditLog", " 6.매출전표 수정 내역");
    b.add("mnuUserLog", " 7.사용자 로그 조회");
    b.sep("mnuSaleBar105_40");
    b.add("mnuCartageList_Sale", "50.차량 운행 현황(매출)");
    b.add("mnuCartageList_Buy", "51.차량 운행 현황(매입)");
    b.add("mnuBodyIO", "99.조직입출고대장");
    // Closes the last submenu; the next call closes mnuRPTs itself. Without both, the order menu
    // would be added under the reports.
    b.end();
    b.end();
}

// The entries come from two arrays, and separators take up index numbers as well: (3), (7) and
// (10) of mnuOrdbook are lines. Code that works by index has to allow for them.
void orderMenu(Builder& b) {
    b.begin("mnuOrdRoot", "주문관리(&O)");
    // The order forms live in the sales and purchase menus. This entry and mnuOrdbook(4) only
    // point to them, so what a click does is decided there.
    b.add("mnuOrdbook(0)", " 1.수주(매출주문)  등록").run(C::RunAs, "mnuOrdbook_S");
    b.add("mnuOrdbook(1)", " 2.일자별 주문현황 (매출)");
    b.add("mnuOrdbook(2)", " 3.상품별 주문잔량 (매출)");
    b.sep("mnuOrdbook(3)");
    b.add("mnuOrdbook(4)", " 4.발주(매입주문) 등록").run(C::RunAs, "mnuOrdbook_B");
    b.add("mnuOrdbook(5)", " 5.일자별 주문현황 (매입)");
    b.add("mnuOrdbook(6)", " 6.상품별 주문잔량 (매입)");
    b.sep("mnuOrdbook(7)");
    b.add("mnuOrdbook(8)", " 7.주문별 밸런스 현황");
    b.add("mnuOrdbook(9)", " 8.출고분 주문잔량 현황");
    b.sep("mnuOrdbook(10)");
    // A heading inside the menu, marked disabled so that it shows as text and not as a command.
    b.add("mnuOrd_OnLine(0)", "▼ 온라인 주문 전용 ▼").disabled();
    b.add("mnuOrd_OnLine(3)", " 9.주문처별 주문현황(발주-매입)");
    b.add("mnuOrd_OnLine(4)", "10.주문처별 주문현황(수주-매출)");
    b.sep("mnuOrd_OnLine(5)");
    b.add("mnuOrd_OnLine(6)", "11.상품 구매처별 명세서");
    b.sep("mnuOrd_OnLine(7)");
    b.add("mnuOrd_OnLine(8)", "12.공지사항 관리");
    b.sep("mnuOrd_OnLine(9)");
    b.add("mnuOrd_OnLine(10)", "13.쇼핑몰 주문자료  매출처리");
    b.end();
}

void toolMenu(Builder& b) {
    b.begin("mnuETCRoot", "보조관리(&T)");
    b.add("mnuCash", "경비 입출 관리(&C)").fk("FrmSlip_inout").run(C::Open, "FrmSlip_inout");
    b.sep("mnuETCBar20");
    // Hidden, yet complete with rights key and command, so showing it needs no other change in the
    // table.
    b.add("mnuBase_lockmon", "월마감 관리").fk("FrmTool_LockMon").run(C::Modal, "FrmTool_LockMon").hidden();
    b.add("mnutool_salecost", "매출원가 재계산");
    b.add("mnuDataRecovery", "데이터 점검 복구").fk("FrmTool_Repair").run(C::Modal, "FrmTool_Repair");
    b.sep("mnuETCBar30");
    b.add("mnuDM", "DM 발송(&D)").hidden();
    b.add("mnuSMS", "문자/팩스 전송(&S)").fk("FRMTOOL_SMS").run(C::Open, "FrmTool_SMS");
    b.add("mnuSchedule", "일간 스케줄  관리").fk("FRMTOOL_SCED").run(C::Open, "FrmTool_SCED");
    b.add("mnuWeeklyPlan", "주간 스케줄  관리");
    b.add("mnuSupp", "영업활동 관리");
    b.sep("mnuETCBar40");
    // The number is handed on to the launcher. mnuFile_DBAS uses the Backup command too, with 2,
    // so it starts the same launcher under the same right as the plain backup.
    b.add("mnuDataBackup", "보관용DATA  백업(&B)").run(C::Backup, "", {0});
    // No rights key here: backupOrRestore checks its own right, as update() does for mnuReInstall.
    b.add("mnuFile_Restore", "백업DATA 복원(&R)").run(C::Restore, "", {1});
    b.add("mnuFile_DBAS", "데이터 A/S 접수(&A)").run(C::Backup, "", {2});
    b.sep("mnuETCBar50");
    b.add("mnuTool_ClearAll", "작업전표 초기화").fk("FRMTOOL_CLEARALL").run(C::Modal, "FrmTool_ClearAll");
    b.add("mnuTool_ClearPart", "작업전표 부분삭제")
        .fk("FRMTOOL_CLEARPART")
        .run(C::Modal, "FrmTool_ClearPart");
    b.sep("mnuETCBar60");
    b.add("mnuTool_Calc", "전자 계산기").run(C::Calculator);
    b.sep("mnuETCBar70");
    // A submenu inside the tools menu; its end returns to mnuETCRoot, where the remaining entries
    // go.
    b.begin("mnuTool_bgsetup_root", "바탕화면 설정");
    // The argument is the number given to BackgroundView::change, not the index in the key. They
    // drift apart because separators use up indexes 2 and 6: (0) passes 1, (3) passes 3, (7)
    // passes 6 and (8) passes 7.
    b.add("mnuTool_bgsetup(0)", "Logo 타일형 배치").run(C::Background, "", {1});
    b.add("mnuTool_bgsetup(1)", "Logo 가운데 배치").run(C::Background, "", {2});
    b.sep("mnuTool_bgsetup(2)");
    b.add("mnuTool_bgsetup(3)", "Logo 이미지 변경").run(C::Background, "", {3});
    b.add("mnuTool_bgsetup(4)", "로고(Logo) 없애기").run(C::Background, "", {4});
    b.add("mnuTool_bgsetup(5)", "Logo 기본설정").run(C::Background, "", {5});
    b.sep("mnuTool_bgsetup(6)");
    b.add("mnuTool_bgsetup(7)", "바탕 배경색 변경").run(C::Background, "", {6});
    b.add("mnuTool_bgsetup(8)", "기본 배경색 설정").run(C::Background, "", {7});
    b.end();
    b.sep("mnuETCBar55");
    b.add("mnuReInstall", "최신버전 업데이트").run(C::Update);
    b.end();
}

// The remaining top-level entries. Those added outside begin and end have an empty parent and a
// command of their own, so they act on a click without opening a menu.
void otherMenus(Builder& b) {
    b.begin("mnuFile", "사내 네트워크 설정");
    // The rights key lacks the "Tool_" of the window name. Changing it to match would ask for a
    // different right.
    b.add("mnuFile_NetWork", "사내 네트워크 설정").fk("FrmNTSetup").run(C::Modal, "FrmTool_NTSetup");
    b.end();
    b.add("mnuSupport", " 원격지원(&E) ").run(C::RemoteSupport);
    b.begin("mnuHelpDesk", "헬프데스크(&H)");
    b.add("mnuHelpDesk_10VidOR", "10분OK 도움말").run(C::Show, "frmAbout_10VidOR");
    b.add("mnuHelpDeskSub", "헬프데스크 실행").sc("F1").run(C::HelpDesk);
    b.add("mnuHelpDesk_ASCenter", "A/S센타").run(C::Show, "frmZorim119");
    b.end();
    b.begin("mnu_window", "창(&W)");
    b.add("mnuMyMenu", "나만의 메뉴").run(C::Show, "FrmTool_TMenu");
    b.sep("mnu_windowBar10");
    // Closes the other windows by name and leaves the main window open.
    b.add("mnuAllWinClose", "모든 창 닫기(&C)").run(C::CloseAll);
    b.end();
    b.add("mnuHomePage", "홈페이지").hidden();
    // A doubled "&" shows as one "&"; a single one would mark an access key.
    b.add("mnuFaq", "Q&&A보기").hidden();
    // The flag falls on the menu's own entry, since begin returns that one. The entries inside
    // need their own flags.
    b.begin("mnuHelp", "도움말(&H)").hidden();
    b.add("mnuView_Help", "사용 설명서").run(C::Manual).hidden();
    b.sep("mnuBar10_5");
    b.add("mnuAbout", "프로그램 안내(&G)").run(C::About, "frmAbout");
    b.end();
    b.add("mnuFAQ1", "문제해결").run(C::QuestionsPage);
    // Runs the same command as mnuBase_Exit, so both leave through close() and its close event.
    b.add("mnuExit", "종료(&X)").run(C::Exit);
}

}  // namespace

// Built once, at the first call, and constant from then on. Callers may therefore keep references
// and pointers to entries, as findMenuEntry and runEntry do.
const std::vector<MenuEntry>& mainMenuEntries() {
    static const std::vector<MenuEntry> entries = [] {
        Builder b;
        // The order of these calls is the order of the top-level menus.
        baseMenu(b);
        buyMenu(b);
        saleMenu(b);
        makeMenu(b);
        reportMenu(b);
        orderMenu(b);
        toolMenu(b);
        otherMenus(b);
        std::vector<MenuEntry> v = b.take();
        // sep() returns no Ref, so this separator of the hidden help menu gets its flag here,
        // after the table is complete.
        for (MenuEntry& e : v)
            if (e.key == QLatin1String("mnuBar10_5")) e.designHidden = true;
        return v;
    }();
    return entries;
}

// Answers the entry with exactly this key, case included, or nullptr when there is none. The index
// is made at the first call and stores positions in the table, which is possible because the table
// does not change afterwards.
const MenuEntry* findMenuEntry(const QString& key) {
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const auto& v = mainMenuEntries();
        // insert replaces an earlier value, so if two entries had the same key only the later one
        // could be found.
        for (int i = 0; i < int(v.size()); ++i) h.insert(v[size_t(i)].key, i);
        return h;
    }();
    auto it = index.constFind(key);
    return it == index.constEnd() ? nullptr : &mainMenuEntries()[size_t(it.value())];
}

// Cuts the text up to the first dot and then the access key at the end. " 7.상품 등록 관리(&P)" becomes
// "상품 등록 관리". A caption without a dot keeps its beginning.
QString getMenuTitle(const QString& caption) {
    const int dot = caption.indexOf(QLatin1Char('.'));
    QString text = dot >= 0 ? caption.mid(dot + 1) : caption;
    const int amp = text.lastIndexOf(QLatin1Char('&'));  // 0-based; the third character is index 2
    // amp - 1 drops the bracket before the "&" too: in "매입관리(&2)" the "&" is at index 5, so the
    // first 4 characters remain. With the "&" at index 0 or 1 nothing is cut; "(&F)" would
    // otherwise turn into an empty title.
    if (amp >= 2) text = text.left(amp - 1);
    return text;
}
