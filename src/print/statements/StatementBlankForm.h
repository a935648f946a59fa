#pragma once
// The empty statement form on blank A4 paper, in the form family of the stored layout kind:
// the half-page form (kinds 0, 1, 15, 16) or the full-page form (kinds 2, 3, 7, 8, 18 to 21).
class PrnOutput;

struct BlankStatementForm {
    enum Type { None, Half, Full };
    Type type = None;
    bool remarks = false;   // the half-page form's remark column
    int variant = 0;        // the full-page form's variant
    bool lineRows = false;  // the full-page form ruled a row a line (the 42-line kinds)
};
BlankStatementForm blankStatementFormFor(int kind);

// The question, the printer check, the job and the form of the stored kind, or the refusal
// for a kind without one. target nullptr: the statement printer (the PDF printer without one).
void printBlankStatementForm(PrnOutput* target = nullptr);
