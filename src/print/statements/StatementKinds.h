#pragma once
// The statement layout kinds 0 to 31: caption, lines per page, whether the run may preview it,
// and the list the options dialog offers (separators between groups), limited to the kinds whose
// layout registered its bands.
#include <QString>
#include <optional>
#include <vector>

struct StatementKindInfo {
    int id = -1;
    int lines = 0;             // detail lines per page; 9999 = no page break
    int linesWithNotice = 0;   // with the notice board
    bool preview = false;      // the run may show the preview first
    bool centimetres = false;  // drawn in centimetres (scale mode 7)
    int slotMax = 0;           // statements per sheet - 1
};
// The kind's facts; id -1 for an unknown kind.
StatementKindInfo statementKind(int kind);

// What decides the conditional items of the layout list.
struct StatementKindOffer {
    int businessType = 0;
    int customLayoutNo = 0;
    bool constructionSites = false;
    QString customStatement;  // the option "사용자주문명세표"
};

struct StatementLayoutItem {
    QString caption;
    int mode = 0;  // the kind; 0 on separators (index 0 is always a kind)
    bool separator = false;
};
// The options dialog's layout list, offering only kinds with registered bands; no two separators
// follow each other, none stands first or last.
std::vector<StatementLayoutItem> statementLayoutItems(const StatementKindOffer& offer);

// A preprinted-paper kind (only the values printed on a printer) and the blank-paper kind that
// prints the same statement with its form, by their captions.
struct StatementPaperPair {
    QString preprinted;
    QString blank;
};
// The pair of a preprinted-paper kind that has a blank-paper twin; nothing for any other kind.
std::optional<StatementPaperPair> statementBlankPaperOf(int kind);
