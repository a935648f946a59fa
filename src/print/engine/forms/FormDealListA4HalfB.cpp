#include "print/engine/forms/FormDealListA4HalfB.h"

#include "common/AppState.h"
#include "db/Connection.h"
#include "db/MainDb.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/forms/FormHalfParts.h"

namespace {
constexpr double kStripTop = 3.936, kHalfBFrameBottom = 4.75;

std::vector<FormStroke> strokes() {
    std::vector<FormStroke> s = halfTopStrokes(kHalfBFrameBottom, 6.05, kHalfBFrameBottom);
    for (int i = 2; i <= 16; i += 2) {
        const double y = 2.08 + 0.116 * i;  // 2.312 ... 3.936, the last the top of the approval strip
        s.push_back({0, y, kHalfWidth, y, 3});
    }
    s.push_back({0.4375, 4.17, 3.125, 4.17, 3});  // under the approval headings
    for (double x : {0.4375, 1.3375, 2.2375, 5.25, 5.65})
        s.push_back({x, kStripTop, x, kHalfBFrameBottom, 3});
    s.push_back({3.125, 1.65625, 3.125, kHalfBFrameBottom, 3});  // item / unit, down through the strip
    for (double x : {4.375, 5.25, 6.25}) s.push_back({x, 1.65625, x, kStripTop, 3});
    return s;
}

std::vector<FormText> texts(bool supplierCopy, const QString& footer) {
    std::vector<FormText> t = {{2.75, -0.05, 20, true, QStringLiteral("거 래 명 세 표")}};
    if (supplierCopy)
        t.push_back({6.125, -0.15625, 10, true, QStringLiteral("(공급자 보관용)")});
    else
        t.push_back({5.75, -0.15625, 10, true, QStringLiteral("(공급받는자 보관용)")});
    t.push_back({0.09375, 0.09375, 10, true, QStringLiteral("일자")});
    addColumn(t, 5.28125, {0.05, 0.16875}, 10, true, {"공급받는자", "TEL"});
    const std::vector<FormText> party = halfPartyTexts();
    t.insert(t.end(), party.begin(), party.end());
    addHalfHeadings(t);
    t.push_back({0.0625, 3.7615, 10, true, QStringLiteral("             합            계")});
    addRow(t, {0.6875, 1.5625, 2.4375}, 3.99, 10, true, {"담당자", "차  장", "이  사"});
    addColumn(t, 0.075, {4.0935, 4.4685}, 10, true, {" 출", " 고"});
    addColumn(t, 3.2, {4.0935, 4.4685}, 10, true, {" 비", " 고"});
    addColumn(t, 5.325, {4.0935, 4.281, 4.4685}, 10, true, {" 인", " 수", " 자"});
    t.push_back({3.9625, 4.76, 10, false, footer});
    return t;
}
}  // namespace

QString statementFooterLine(const QString& name, const QString& tel, const QString& fax) {
    QStringList parts;
    if (!name.trimmed().isEmpty()) parts << name.trimmed();
    if (!tel.trimmed().isEmpty()) parts << QStringLiteral("TEL:") + tel.trimmed();
    if (!fax.trimmed().isEmpty()) parts << QStringLiteral("FAX:") + fax.trimmed();
    return parts.join(QStringLiteral("  "));
}

QString officeFooterLine(Connection& db, int officeCode) {
    if (!db.isOpen()) return {};
    try {
        const Recordset rs =
            db.query(QStringLiteral("SELECT compname, telno1, fax FROM office WHERE code = ?"), {officeCode});
        if (rs.rowCount() == 0) return {};
        return statementFooterLine(rs.text(0, 0), rs.text(0, 1), rs.text(0, 2));
    } catch (const DbError&) {
        return {};
    }
}

void printFormDealListA4HalfBSub(double left, double top, int colour, bool supplierCopy,
                                 const QString& footer) {
    drawFormStrokes(strokes(), left, top, colour);
    drawFormTexts(texts(supplierCopy, footer), left, top, colour);
}

void printFormDealListA4HalfB(double left12, double top6) {
    printFormDealListA4HalfB(left12, top6, officeFooterLine(mainDb(), appState().loginOffice));
}

void printFormDealListA4HalfB(double left12, double top6, const QString& footer) {
    if (!beginFormSheet("Print_Form_DealList_A4Half_B", 5)) return;
    const double l = left12 / 12 + 0.5, t = top6 / 6 + 0.40875;
    printFormDealListA4HalfBSub(l, t, kFormRed, true, footer);
    prnFormLine(l, t + 5.3125, l + kHalfWidth, t + 5.3125, 3, kFormBlack, false, 0);
    printFormDealListA4HalfBSub(l, t + 5.84, kFormBlue, false, footer);
    endFormSheet();
}
