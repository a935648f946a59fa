/*
 * Asks for confirmation, picks a blank form by the stored layout kind and prints it as a job of
 * its own. Every refusal comes before prnInit, so an early return leaves no job open; once prnInit
 * has run, the function goes straight through to prnEndDoc and prnEnd.
 */
#include "print/statements/StatementBlankForm.h"

#include "common/messages.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/forms/FormDealListA4All.h"
#include "print/engine/forms/FormDealListA4Half.h"
#include "print/statements/StatementRun.h"
#include "print/statements/StatementSettings.h"

// A kind not listed keeps type None, which printBlankStatementForm turns into a refusal, so a new
// layout stays without a blank form until it gets a case here.
BlankStatementForm blankStatementFormFor(int kind) {
    BlankStatementForm f;
    switch (kind) {
        case 0:
        case 1:
            f.type = BlankStatementForm::Half;
            break;
        case 15:
        case 16:
            f.type = BlankStatementForm::Half;
            f.remarks = true;
            break;
        case 2:
        case 3:
            f.type = BlankStatementForm::Full;
            f.lineRows = true;
            break;
        case 7:
        case 8:
            f.type = BlankStatementForm::Full;
            break;
        // Kinds 18 to 21 differ from 2 and 3 only in the variant number; 19 and 20 share one.
        case 21:
            f.type = BlankStatementForm::Full;
            f.variant = 4;
            f.lineRows = true;
            break;
        case 18:
            f.type = BlankStatementForm::Full;
            f.variant = 2;
            f.lineRows = true;
            break;
        case 19:
        case 20:
            f.type = BlankStatementForm::Full;
            f.variant = 3;
            f.lineRows = true;
            break;
        default:
            break;
    }
    return f;
}

void printBlankStatementForm(PrnOutput* target) {
    if (msgAsk(QStringLiteral("빈 A4용지에 거래명세표 양식을 인쇄하는 기능입니다.\r\n\r\n"
                              "인쇄매수가 많을 경우 양식지를 구매하는 편이 훨씬 경제적입니다.\r\n\r\n"
                              "정말로 인쇄하시겠습니까?"),
               QString(), true) != MsgYes)
        return;
    const QString printer = statementSettingText(stmtset::printer).trimmed();
    // The installed printer matters only when no target is given; a caller's own output skips this
    // check.
    if (target == nullptr && !StatementRun::printerCanTakeJob(printer)) {
        msgInfo(QStringLiteral("시스템에 설치된 프린터를 찾을 수 없습니다."));
        return;
    }
    const int kind = int(statementSettingValue(stmtset::layout));
    const int codeKind = int(statementSettingValue(stmtset::codeKind));
    // The settings hold centimetres and the job takes inches: 1.27 becomes 0.5.
    const double left = statementSettingValue(stmtset::marginLeft) / 2.54;
    const double top = statementSettingValue(stmtset::marginTop) / 2.54;
    const BlankStatementForm f = blankStatementFormFor(kind);
    if (f.type == BlankStatementForm::None) {
        // refused before a job starts, so that no empty sheet comes out
        msgInfo(
            QStringLiteral("해당양식은 빈양식인쇄를 지원하지 않습니다.\r\n\r\n"
                           "A4반장(일반)과 A4전체양식만 지원됩니다."));
        return;
    }
    prnInit(target, printer, left, top, 1, 5);
    // The forms want the margin in their own units, 12 to the inch across and 6 down, so 0.5 inch
    // is passed as 6 and 3. All code kinds from 1 up look the same to the full-page form.
    if (f.type == BlankStatementForm::Half)
        printFormDealListA4Half(left * 12, top * 6, f.remarks, 0);
    else
        printFormDealListA4All(left * 12, top * 6, codeKind >= 1, f.variant, f.lineRows);
    prnEndDoc();
    prnEnd();
}
