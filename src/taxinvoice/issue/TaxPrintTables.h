#pragma once
// The places of the printed tax invoice forms, as lines and columns of the character grid.
namespace taxform {
struct PartyItem {
    const char* field;
    bool supplier;
    double col;
    int bytes;  // two lines of this many bytes
};
struct Field {
    double col;
    int bytes;        // right-aligned in this many bytes
    double from = 0;  // where the figure may begin, clear of a rule or field inside its bytes (0 col)
};
struct Places {
    double bookLine, bookCol, issueCol, serialLine, serialCol;
    double regLine, regSupplierCol, regRecipientCol;
    double nameLine;  // company name and CEO
    PartyItem names[4];
    double addrOneLine, addrLine1, addrLine2, addrSupplierCol, addrRecipientCol;
    int addrSupplierMax, addrRecipientMax;
    double statusLine;
    PartyItem status[4];
    double dateLine;
    double dateCols[3];  // year, month, day (A4); the one text (dot)
    double blankCol;
    int blankBoxes;  // the blank-box count is this minus the digits
    double supplyCol, vatCol;
    double detailBase;  // a detail line stands at this + 2 x the line counter
    double dateCol, itemCol, unitCol;
    Field qty, price, supply, vat;
    double remarkCol;
    double siteLine, remarkLine1, remarkLine2;
    int siteBytes;
    double endMarkCol;
};
extern const Places kA4;
extern const Places kDot;
inline constexpr double kBoxStep = 2.47;
inline constexpr double kHalfStep = 35;
}  // namespace taxform
