/*
 * Builds the fixed table of slip grid columns and works out from it the shape of the grid for one
 * set of options. The shape starts from the design titles, widths and hidden flags, then takes the
 * cursor stops, the option switches and last the changes for the purchase or sales side. Later
 * steps override earlier ones, so their order matters. Stops may be set on hidden columns along
 * the way; the closing pass drops them and finds the first and last stop. The table is shared and
 * constant, while each shape is a fresh value.
 */
#include "slips/edit/SlipColumns.h"

namespace {
using K = SlipColKind;

std::array<SlipColumnDef, slipcol::Count + 1> makeColumns() {
    struct D {
        const char* title;
        double width;
        K kind;
    };
    // The position in this list decides the column number: entry 0 is column 1, entry 15 is PName
    // (16). An entry added or moved here shifts the ones after it, so the numbers in slipcol::Col
    // have to change with it.
    static const D defs[slipcol::Count] = {
        {"V", 2.5, K::Text},
        {"선택", 4, K::Check},
        {"구분", 5, K::Combo},
        {"거래번호", 14, K::Text},
        {"일자", 4, K::Text},
        {"담당코드", 4, K::Text},
        {"담당자", 7, K::Text},
        {"현장코드", 5, K::Text},
        {"현 장 명", 12, K::Text},
        {"차량코드", 5, K::Text},
        {"운행차량", 9, K::Text},
        {"운임", 8, K::Number},
        {"상품코드", 7, K::Text},
        {"관리코드", 8, K::Text},
        {"바코드", 12, K::Text},
        {"상  품  명", 24, K::Text},
        {"가로", 6, K::Number},
        {"세로", 6, K::Number},
        {"둘레", 6, K::Number},
        {"규  격", 12, K::Text},
        {"입수", 5, K::Number},
        {"박스", 5, K::Number},
        {"낱개", 5, K::Number},
        {"수량", 7, K::Number},
        {"단위", 5, K::Text},
        {"중량", 7, K::Number},
        {"정가", 9, K::Number},
        {"단가율", 6, K::Percent},
        {"단  가", 10, K::Number},
        {"공급가액", 11, K::Number},
        {"부가세", 9, K::Number},
        {"할인", 8, K::Number},
        {"합계액", 11, K::Number},
        {"매입가", 9, K::Number},
        {"이익율", 6, K::Number},
        {"Time", 5, K::Text},
        {"처리자 코드", 9, K::Text},
        {"비고", 20, K::Text},
        {"전표번호", 12, K::Text},
        {"창고코드", 4, K::Text},
        {"계산서No", 12, K::Text},
        {"거래구분", 8, K::Text},
        {"이전재고처", 8, K::Text},
        {"택배사", 8, K::Text},
        {"송장번호", 12, K::Text},
        {"마켓", 8, K::Text},
        {"입금확인", 8, K::Text},
        {"라벨링", 8, K::Text},
        {"선/착불", 6, K::Combo},
        {"택배/직배송", 8, K::Combo},
        {"증빙서류", 8, K::Text},
        {"메세지", 20, K::Text},
        {"비고", 12, K::Text},
        {"마켓c", 8, K::Text},
        {"택배사c", 8, K::Text},
        {"수화인명", 10, K::Text},
        {"수화인약칭", 10, K::Text},
        {"수화인우편번호", 8, K::Text},
        {"수화인주소일반", 24, K::Text},
        {"수화인주소상세", 20, K::Text},
        {"수화인전화번호", 13, K::Text},
        {"수화인HP", 13, K::Text},
        {"", 10, K::Text},
    };
    std::array<SlipColumnDef, slipcol::Count + 1> out;
    // Index 0 keeps its default definition, so callers can index by column number without
    // subtracting one.
    for (int c = 1; c <= slipcol::Count; ++c) {
        const D& d = defs[c - 1];
        out[size_t(c)] = SlipColumnDef{c, QString::fromUtf8(d.title), d.width, d.kind};
    }
    return out;
}

// Columns that never show, or show only by a switch that turns them on.
bool hiddenAtDesign(int c) {
    using namespace slipcol;
    switch (c) {
        case ChargeCode:
        case SiteCode:
        case CarCode:
        case PCode:
        case Code2:
        case Barcode:
        case FrameWidth:
        case FrameHeight:
        case Perimeter:
        case Weight:
        case ListPrice:
        case PriceRate:
        case BuyPrice:
        case Margin:
        case Memo:
        case SaleNo:
        case SCode:
        case TaxNo:
            return true;
        default:
            // Columns from 42 up start hidden, the picture column 63 included; slipGridShape opens
            // the few that a business type needs.
            return c >= 42;
    }
}
}  // namespace

const std::array<SlipColumnDef, slipcol::Count + 1>& slipColumns() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto cols = makeColumns();
    return cols;
}

QStringList lineKindItems() {
    return {QStringLiteral("일반"), QStringLiteral("가출"), QStringLiteral("가대")};
}
QStringList freightPayItems() { return {QStringLiteral("착불"), QStringLiteral("선불")}; }
QStringList deliveryKindItems() {
    return {QStringLiteral("미지정"), QStringLiteral("자체"), QStringLiteral("직배송"),
            QStringLiteral("택배")};
}

int cursorStopColumn(const QString& token) {
    static const std::pair<const char*, int> tokens[] = {
        {"date", slipcol::Day},   {"user", slipcol::Charge}, {"pname", slipcol::PName},
        {"pnorm", slipcol::Norm}, {"qnt", slipcol::Qnt},     {"price", slipcol::Price},
        {"amt", slipcol::Amount}, {"vat", slipcol::Tax},     {"dc", slipcol::Dc}};
    for (const auto& [name, col] : tokens)
        if (token == QLatin1String(name)) return col;
    // Column numbers start at 1, so 0 cannot be mistaken for a column.
    return 0;
}

SlipGridShape slipGridShape(const SlipGridSetup& s) {
    using namespace slipcol;
    SlipGridShape g;
    for (int c = 1; c <= Count; ++c) {
        g.title[size_t(c)] = slipColumns()[size_t(c)].title;
        g.width[size_t(c)] = slipColumns()[size_t(c)].width;
        g.hidden[size_t(c)] = hiddenAtDesign(c);
    }
    auto hide = [&](int c, bool h = true) { g.hidden[size_t(c)] = h; };
    // Adds to the present width, so several hidden columns can pass their room on in turn. With
    // default options on the sales side PName grows from 24 to 49 (6 from Site, 9 from Car, 10
    // from PackQnt and Box) and Norm from 12 to 31. A hidden column keeps its own width, which is
    // why it can still be read after hide.
    auto widen = [&](int c, double w) { g.width[size_t(c)] += w; };
    auto stop = [&](int c) { g.stop[size_t(c)] = true; };

    // load-time set-up
    if (!s.cursorStops.isEmpty()) {
        // Empty parts are kept by split, so a trailing semicolon adds an empty entry to
        // unknownTokens.
        for (const QString& token : s.cursorStops.split(QLatin1Char(';'))) {
            const int c = cursorStopColumn(token);
            if (c == 0)
                g.unknownTokens << token;
            else
                stop(c);
        }
    }
    // Each bit shows one code column: 1 PCode, 2 Code2, 4 Barcode. A value of 5 shows PCode and,
    // only when useBarcode is also on, Barcode, while Code2 stays hidden.
    hide(PCode, !(s.productCodeBits & 1));
    hide(Code2, !(s.productCodeBits & 2));
    hide(Barcode, !((s.productCodeBits & 4) && s.useBarcode));
    hide(Picture);
    if (s.businessType == 1) {
        hide(Norm);
    } else if (s.businessType == 3) {
        hide(ListPrice, false);
        hide(PriceRate, false);
    } else if (s.businessType == 7) {
        hide(Weight, false);
        stop(Weight);
    }
    // the site and vehicle columns take no input while sites and vehicles cannot be chosen,
    // so Enter does not stop on them
    if (!s.useConstructionSites) {
        hide(Site);
        widen(PName, g.width[Site] / 2);
        // The rest after the first half, so that both shares add up to the full width of Site.
        widen(Norm, g.width[Site] - g.width[Site] / 2);
    }
    if (!s.useDeliveryCar) {
        hide(Car);
        hide(Cartage);
        widen(PName, g.width[Car]);
        widen(Norm, g.width[Cartage]);
    }
    if (s.useBoxes) {
        // Box and Piece follow the quantity stop, so the cursor tokens must have been read before
        // this point.
        if (g.stop[Qnt]) {
            stop(Box);
            stop(Piece);
        }
    } else {
        hide(PackQnt);
        hide(Box);
        hide(Piece);
        widen(PName, g.width[PackQnt] + g.width[Box]);
        widen(Norm, g.width[Piece]);
    }
    if (!s.useProvisionalSales) hide(Kind);

    // the side
    hide(DeliverType);
    // Has to run before the branch for business type 17 below, which shows some of these columns
    // again.
    for (int c = 42; c <= 62; ++c) hide(c);
    if (s.side == 0) {
        if (s.businessType == 3) {
            g.title[Price] = QStringLiteral("매입가");
            g.title[PriceRate] = QStringLiteral("매입율");
            g.title[Amount] = QStringLiteral("매입금액");
        }
        // Site gives its width away here only if the set-up above has not already done so; without
        // the test on useConstructionSites it would be handed out twice.
        if (s.useConstructionSites && !s.buySitesOn) {
            hide(Site);
            widen(PName, g.width[Site] / 2);
            widen(Norm, g.width[Site] - g.width[Site] / 2);
        }
        // Purchases show no DealNo; its 14 characters go 7 to PName and 7 to Norm.
        if (g.width[DealNo] > 0) {
            hide(DealNo);
            widen(PName, g.width[DealNo] / 2);
            widen(Norm, g.width[DealNo] - g.width[DealNo] / 2);
        }
    } else {
        if (s.businessType == 1) {
            hide(FrameWidth, false);
            hide(FrameHeight, false);
            hide(Perimeter, false);
            stop(FrameWidth);
            stop(FrameHeight);
        } else if (s.businessType == 3) {
            g.title[Price] = QStringLiteral("공급가");
            g.title[PriceRate] = QStringLiteral("공급율");
        } else if (s.businessType == 17) {
            hide(ReceiptType, false);
            hide(DeliverType, false);
            hide(Message, false);
            // Relies on DeName to DeHp being one unbroken run, columns 56 to 62.
            for (int c = DeName; c <= DeHp; ++c) {
                hide(c, false);
                stop(c);
            }
        }
    }
    for (int c = 1; c <= Count; ++c) {
        // Enter must not land on a column that cannot be seen, so hiding wins over a stop
        // whichever was set first. For example, "pnorm" has no effect for business type 1, where
        // Norm is hidden. The default tokens give firstStop 16 and lastStop 29.
        if (g.hidden[size_t(c)]) g.stop[size_t(c)] = false;
        if (!g.stop[size_t(c)]) continue;
        if (g.firstStop == 0) g.firstStop = c;
        g.lastStop = c;
    }
    return g;
}
