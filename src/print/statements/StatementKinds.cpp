/*
 * Holds the fixed facts of each statement kind and the captions of the layout choice. One caption
 * table serves both the options list and the pairing of preprinted with blank paper, so the
 * wording of a caption is data and not just display text. The options list is filtered by the
 * offer and by the registered bands, which therefore have to be registered before it is built. The
 * pairing uses neither filter.
 */
#include "print/statements/StatementKinds.h"

#include "print/statements/StatementBands.h"

StatementKindInfo statementKind(int kind) {
    struct Row {
        int id, lines, notice;
        bool preview;
    };
    // The columns are id, lines, lines with the notice board, and preview. Kinds 0, 1, 15, 16 and
    // 22 give up three lines to the notice, 15 down to 12; for the others both counts are equal.
    static const Row rows[] = {
        {0, 15, 12, true},   {1, 15, 12, true},      {2, 42, 42, true},   {3, 42, 42, true},
        {4, 27, 27, false},  {5, 11, 11, false},     {6, 10, 10, false},  {7, 21, 21, true},
        {8, 21, 21, true},   {9, 9999, 9999, true},  {10, 7, 7, true},    {11, 21, 21, true},
        {12, 27, 27, false}, {13, 9999, 9999, true}, {14, 46, 46, false}, {15, 15, 12, true},
        {16, 15, 12, true},  {17, 20, 20, false},    {18, 42, 42, true},  {19, 42, 42, true},
        {20, 42, 42, true},  {21, 42, 42, true},     {22, 15, 12, false}, {23, 12, 12, false},
        {24, 18, 18, false}, {25, 10, 10, false},    {26, 12, 12, true},  {27, 30, 30, false},
        {28, 17, 17, true},  {29, 15, 15, false},    {30, 12, 12, false}, {31, 18, 18, true},
    };
    // The last two values depend on the kind alone: 26 is drawn in centimetres, and 25 gets
    // slotMax 3, which means four statements on a sheet.
    for (const Row& r : rows)
        if (r.id == kind) return {r.id, r.lines, r.notice, r.preview, kind == 26, kind == 25 ? 3 : 0};
    // The defaults also carry 0 lines, so a caller has to test the id before it pages by them.
    return {};
}

namespace {
// Separators have mode 0 as well, and 0 is a real kind, so the caption has to be tested before the
// mode is used.
struct Item {
    const char* caption;  // nullptr: an empty separator; "-": the rule
    int mode;
    bool offered;
};

// Table order is display order. An entry whose condition fails stays in the table with offered
// false, and a conditional separator carries the same condition as the group it introduces.
std::vector<Item> layoutTable(const StatementKindOffer& o) {
    // Lower case on both sides lets the option match in any letter case.
    const QString custom = o.customStatement.toLower();
    return {
        {"『 A4 반장 일반 』양식지", 0, true},
        {"『 A4 반장 일반 』백지(양식인쇄)", 1, true},
        {nullptr, 0, true},
        {"『 A4 반장 B형 』백지(양식인쇄)", 10, true},
        {"『 A4 반장 도서유통 』양식지", 22, o.businessType == 3},
        {nullptr, 0, o.businessType == 3},
        {"『 A4 반장 비고 』양식지", 15, true},
        {"『 A4 반장 비고 』백지(양식인쇄)", 16, true},
        {nullptr, 0, o.businessType == 6},
        {"『 A4 반장 바코드/비고 』양식지", 23, o.businessType == 6},
        {nullptr, 0, o.businessType == 11},
        {"『 A4 반장 Kafo 』양식지", 28, o.businessType == 11},
        {"『 A4 반장 Merustan    』양식지", 31, o.businessType == 11},
        {nullptr, 0, custom == QLatin1String("molvane")},
        {"『 A4 반장 Molvane 』양식지", 30, custom == QLatin1String("molvane")},
        {"-", 0, true},
        {"『 A4 전체 42라인 일반 』양식지", 2, true},
        {"『 A4 전체 42라인 일반 』백지(양식인쇄)", 3, true},
        {nullptr, 0, true},
        {"『 A4 전체 42라인  B형 』백지(양식인쇄)", 18, true},
        {nullptr, 0, true},
        {"『 A4 전체 42라인  C형(렌즈용) 』양식지", 20, true},
        {"『 A4 전체 42라인  C형(렌즈용) 』백지(양식인쇄)", 19, true},
        {nullptr, 0, true},
        {"『 A4 전체 42라인  D형(합계금액) 』백지(양식인쇄)", 21, true},
        {nullptr, 0, true},
        {"『 A4 전체 21라인 일반 』양식지", 7, true},
        {"『 A4 전체 21라인 일반 』백지(양식인쇄)", 8, true},
        {nullptr, 0, o.constructionSites},
        {"『 A4 전체 21라인 공사현장용 』", 11, o.constructionSites},
        {nullptr, 0, true},
        {"『 A4 전체 30라인 일반 』양식지", 27, true},
        {"-", 0, true},
        {"『 연속용지(DOT) 10라인 』", 6, true},
        {"『 연속용지(DOT) 11라인 』DC표시", 5, true},
        {"『 연속용지(DOT) 15라인 』DC표시", 29, custom == QLatin1String("dot15")},
        {"『 연속용지(DOT) 27라인 』", 12, true},
        {"『 연속용지(DOT) 27라인 』박스/낱개용", 4, true},
        {"『 연속용지(DOT) 46라인 』", 14, true},
        {"『 연속용지(DOT) 18라인 』", 24, o.businessType == 9},
        {"-", 0, true},
        {"『 영수증 프린터(8cm 롤지) 』A형", 9, true},
        {"『 영수증 프린터(8cm 롤지) 』B형 - 약식", 13, true},
        {"『 A4 견적서 』양식지", 17, o.customLayoutNo == 1},
        {"『 A4 1/4 10라인 』양식지", 25, o.customLayoutNo == 2},
        {"『 A4 계약서 』백지(양식인쇄)", 26, o.customLayoutNo == 3},
    };
}
}  // namespace

std::optional<StatementPaperPair> statementBlankPaperOf(int kind) {
    const QString preprinted = QStringLiteral("양식지"), blank = QStringLiteral("백지(양식인쇄)");
    // An empty offer is enough, because offered is not looked at here: a pair is found even for a
    // kind the dialog would hide.
    const std::vector<Item> table = layoutTable({});
    QString caption;
    for (const Item& it : table)
        if (it.caption && it.caption[0] != '-' && it.mode == kind) caption = QString::fromUtf8(it.caption);
    // Kind 0 ends in 양식지; with the ending swapped its caption is that of kind 1. Kind 1 itself
    // stops here, as does an unlisted kind with its empty caption. Kind 22 passes but finds no
    // twin below. The text before the ending has to match to the space, so both captions of a pair
    // must be edited together.
    if (!caption.endsWith(preprinted)) return std::nullopt;
    const QString wanted = caption.chopped(preprinted.size()) + blank;
    for (const Item& it : table)
        if (it.caption && QString::fromUtf8(it.caption) == wanted) return StatementPaperPair{caption, wanted};
    return std::nullopt;
}

std::vector<StatementLayoutItem> statementLayoutItems(const StatementKindOffer& o) {
    const QString rule = QString(28, QChar(0x2501));
    std::vector<StatementLayoutItem> out;
    for (const Item& it : layoutTable(o)) {
        if (!it.offered) continue;
        if (it.caption == nullptr || it.caption[0] == '-') {
            const QString text = it.caption == nullptr ? QString() : rule;
            // Nothing has been kept yet, so this separator would stand first.
            if (out.empty()) continue;
            // Two separators meet when the whole group between them was left out. An empty line
            // followed by a rule becomes the rule; a rule followed by an empty line stays a rule.
            if (out.back().separator) {
                if (!text.isEmpty()) out.back().caption = text;  // a rule outranks an empty line
                continue;
            }
            out.push_back({text, 0, true});
            continue;
        }
        if (!hasStatementBands(it.mode)) continue;
        out.push_back({QString::fromUtf8(it.caption), it.mode, false});
    }
    while (!out.empty() && out.back().separator) out.pop_back();
    return out;
}
