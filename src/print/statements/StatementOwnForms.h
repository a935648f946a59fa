#pragma once
// The two customer forms of preprinted two-copy A4 sheets: Kafo (kind 28, ten detail columns) and
// Merustan (kind 31, eight). One frame and header for both; their rules, captions and data places
// are the tables of StatementOwnFormTables.cpp, in lines and columns of the grid, each y relative
// to the copy's top line. The form itself is drawn into the preview only.
#include <QString>

#include "print/statements/StatementBands.h"
#include "print/statements/StatementLoop.h"
#include "print/statements/StatementSettings.h"

namespace ownform {
// A rule from (x1, y1) to (x2, y2); y relative to the copy's top line.
struct Rule {
    double y1, x1, y2, x2;
    int width;
};
// A caption centred between x and right.
struct Caption {
    double y;
    const char* text;
    double x, right;
};
// A record field of the header, left-aligned.
struct HeaderField {
    bool supplier;
    const char* column;  // "addr" = addr1 + " " + addr2
    double y, x;
};
// A figure of the footer.
enum class Figure { DayReceipts, CurBalance, PrevBalance, Taxed, Free, Total, PrevPlusTotal };
struct FooterFigure {
    Figure figure;
    double y, x;
    int width;  // 0: right-aligned to x as it is; else right-aligned in width bytes from x
};
// A setting's text in the footer.
struct FooterText {
    const StatementSettingKey* key;
    double y, x;
    int size;  // 0 keeps the size
};

template <class T>
struct Table {
    const T* rows;
    int count;
    const T* begin() const { return rows; }
    const T* end() const { return rows + count; }
};

struct Form {
    int kind;
    double top[2];        // the copies' top lines
    double height;        // frame height in lines
    double captionRight;  // the copy caption's right edge
    double dataInset;     // header data from its cell's left rule
    // header columns that differ from the Kafo form's (the Kafo values map to these)
    double headerCols[9];
    Table<Rule> bodyRules;
    Table<Caption> bodyCaptions;
    Table<FooterFigure> figures;
    Table<FooterText> texts;
    double endLine;  // the end mark's line without its copy step
};
extern const Form kKafo, kMerustan;
// The header part that both forms share, in the Kafo form's columns.
extern const Table<Rule> kHeaderRules;
extern const Table<Caption> kHeaderCaptions;
extern const Table<HeaderField> kHeaderFields;  // at the Kafo inset (the cell's left rule + 1.2)
inline constexpr double kKafoInset = 1.2;
inline constexpr double kCopyStep = 35.1;
}  // namespace ownform

class OwnFormBands : public StatementBandSet {
public:
    explicit OwnFormBands(int kind);
    // The empty forms, both copies (red and blue), then black ink.
    void Prn_Form_KAFO();
    void Prn_Form_MERUSTAN();

    void pageHeader(StatementPrintState& s, const StatementHeaderTexts& t) override;
    void detailLine(StatementPrintState& s, const StatementRow& row) override;
    void pageFooter(StatementPrintState& s, double curBaln, double prevBaln) override;
    void statementEnd(StatementPrintState& s, const StatementRow& row) override;

    // A header column of the Kafo form as this form has it.
    double column(double kafoCol) const;

private:
    void drawForm();
    int copies(const StatementPrintState& s) const { return s.set.bothHalves == 1 ? 2 : 1; }
    void detailKafo(StatementPrintState& s, const StatementRow& row, double y);
    void detailMerustan(StatementPrintState& s, const StatementRow& row, double y);

    const ownform::Form& m_form;
};
