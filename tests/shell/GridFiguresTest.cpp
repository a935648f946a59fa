// Every grid of every window a menu entry opens, at the window's opening size: each column that
// holds an amount, a price, a quantity or a balance, filled with the widest values its field
// stores (12-digit amounts, 7-digit quantities, negative and positive), on each of its tabs,
// shows each figure as the grid's own cell painter draws it whole or as "###", never with digits
// missing. The way each column shows its widest figure is listed.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTabBar>
#include <iostream>

#include "AdminDay.h"
#include "MenuWindowWalk.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "support/PaintedCell.h"
#include "support/RecordingPresenter.h"

namespace {

// The captions of a column, every header row.
QString captionOf(const SpreadGrid& g, int col) {
    // Row 0 is read even when the grid reports no header rows. A header of "매출" over "금액" gives
    // "매출/금액", so the patterns in fieldOf() can match a word of either row, and simplified() turns
    // line breaks inside a caption into single blanks.
    QStringList parts;
    for (int hr = 0; hr < std::max(1, g.colHeaderRows()); ++hr) parts << g.headerText(col, hr);
    return parts.join(QLatin1Char('/')).simplified();
}

enum class Field { None, Amount, Quantity };

// The order of the tests decides: the exclusions come first, so "입금일자" is None although it
// contains "입금". The patterns ending in $ match only at the end of the joined caption, that is, in
// its last header row.
Field fieldOf(const SpreadGrid& g, int col, const QString& caption) {
    static const QRegularExpression other(QStringLiteral("코드|번호|일자|일$|정보|방법|은행|차량"));
    static const QRegularExpression quantity(QStringLiteral("수량|재고|입고|출고|발주량|적정량|내품수|매수"));
    static const QRegularExpression amount(QStringLiteral(
        "금액|단가|가격|잔액|합계|공급가|세액|부가세|원가|판매가|매출가|매입가|입금|출금|미수|미불|"
        "이익|할인|총액|액$|이월|수입|지출|운임|수수료|영수"));
    if (other.match(caption).hasMatch()) return Field::None;
    if (quantity.match(caption).hasMatch()) return Field::Quantity;
    if (amount.match(caption).hasMatch()) return Field::Amount;
    // A caption that no list knows is judged by its cell type in row 1. A number with at most two
    // decimals counts as an amount, anything else is left out.
    const SpreadCellType t = g.cellType(col, 1);
    if (t.kind == SpreadCellKind::Number && t.decimals <= 2) return Field::Amount;
    return Field::None;
}

// The widest values the field stores, within the cell's bounds: the negative and the positive.
QList<double> widestOf(Field f, const SpreadCellType& t) {
    // Seven nines for a quantity, twelve for an amount. None never gets here, since the caller
    // skips such columns first.
    const double most = f == Field::Quantity ? 9999999.0 : 999999999999.0;
    if (t.kind != SpreadCellKind::Number) return {-most, most};
    // A cell with a minimum of 0 yields 0 instead of the negative value, and a maximum of 99999
    // yields five digits. The caller then passes over both as too short to judge.
    return {std::max(t.minValue, -most), std::min(t.maxValue, most)};
}

QString figureText(double v) { return QLocale::c().toString(v, 'f', 0).replace(QLatin1Char(','), QString()); }

// The C locale leaves out group separators by default, so they are switched on here: 9999999
// becomes "9,999,999".
QString withSeparators(double v) {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(v, 'f', 0);
}

struct Outcome {
    QStringList fits, widened, stepped, marked;
};

// TearDown() runs before the members are destroyed, so the main database is closed while its
// folder object still exists.
struct GridFiguresFixture : ::testing::Test {
    TestFolder folder;
    RecordingPresenter presenter;
    Outcome outcome;
    void SetUp() override { openAdminDay(folder); }
    void TearDown() override { mainDb().close(); }

    // The grids shown on each tab of the window, one tab after the other.
    QStringList look(QWidget* form) {
        // The tab already in front is looked at first, then each other enabled one is brought
        // forward. The set of columns done is shared by all of them, so a grid seen again on a
        // later tab is not judged twice.
        QStringList faults;
        QSet<QString> done;
        lookAtShownGrids(form, faults, done);
        for (QTabBar* tabs : form->findChildren<QTabBar*>()) {
            if (!tabs->isVisibleTo(form)) continue;
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == tabs->currentIndex() || !tabs->isTabEnabled(i)) continue;
                tabs->setCurrentIndex(i);
                // The new page is shown and laid out before visibility and column widths are read
                // from it.
                QApplication::processEvents();
                lookAtShownGrids(form, faults, done);
            }
        }
        return faults;
    }

    void lookAtShownGrids(QWidget* form, QStringList& faults, QSet<QString>& done) {
        for (SpreadGrid* g : form->findChildren<SpreadGrid*>()) {
            if (!g->isVisibleTo(form) || g->width() <= 0 || g->maxCols() == 0) continue;
            // The negative value goes into row 1 and the positive one into row 2, so both rows
            // must exist.
            if (g->maxRows() < 2) g->setMaxRows(2);
            for (int c = 1; c <= g->maxCols(); ++c) {
                // Column widths and hiding count columns from 0, texts and cell types from 1,
                // hence c - 1 here.
                if (g->isColumnHidden(c - 1) || g->columnWidth(c - 1) <= 4) continue;
                const QString caption = captionOf(*g, c);
                const Field field = fieldOf(*g, c, caption);
                if (field == Field::None) continue;
                // The name is also the key for what is done: columns of one grid that share a
                // caption are judged once, by the first of them.
                const QString where = form->objectName() + QLatin1Char(' ') + g->objectName() +
                                      QLatin1Char(' ') + (caption.isEmpty() ? QString::number(c) : caption);
                if (done.contains(where)) continue;
                done << where;
                const SpreadCellType t = g->cellType(c, 1);
                // Taken before any text is set, to tell afterwards whether the column was widened
                // for its figure.
                const int own = g->columnWidth(c - 1);
                int worst = 0;  // 0 whole, 1 smaller, 2 marked
                int row = 0;
                for (double v : widestOf(field, t)) {
                    ++row;
                    const bool number = t.kind == SpreadCellKind::Number || t.kind == SpreadCellKind::Percent;
                    g->setText(c, row, number ? figureText(v) : withSeparators(v));
                    const QString full = g->getText(c, row);
                    if (full.count(QRegularExpression(QStringLiteral("[0-9]"))) < 7) continue;
                    const PaintedCell shown = paintedCell(*g, c, row);
                    // Text that is accepted but differs from the full figure must be the mark.
                    // Only whole text is compared by type size, with 0.01 point allowed for
                    // rounding.
                    if (!shownWholeOrMarked(full, shown.text))
                        faults << QStringLiteral("%1: %2 shown \"%3\"").arg(where, full, shown.text);
                    else if (shown.text != full)
                        worst = 2;
                    else if (shown.points < g->fontSize(c, row) - 0.01)
                        worst = std::max(worst, 1);
                }
                if (row == 0) continue;
                // Widened is reported only if both values stand whole in full size. If one of them
                // also needed a smaller type, the column counts as stepped.
                if (worst == 0 && g->columnWidth(c - 1) > own) worst = -1;
                (worst == 0    ? outcome.fits
                 : worst == -1 ? outcome.widened
                 : worst == 1  ? outcome.stepped
                               : outcome.marked)
                    << where;
            }
        }
    }
};

TEST_F(GridFiguresFixture, EveryFigureOfEveryMenuWindowsGridIsShownWholeOrMarked) {
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    QStringList faults;
    const int opened = walkMenuWindows(
        m, [this](QWidget* w) { return look(w); }, faults);
    std::cout << opened << " windows opened\n";
    const std::pair<const char*, const QStringList*> lists[] = {
        {"whole at their own width", &outcome.fits},
        {"whole in a widened column", &outcome.widened},
        {"whole in a smaller type", &outcome.stepped},
        {"as ###", &outcome.marked}};
    for (const auto& [name, list] : lists)
        std::cout << name << " (" << list->size() << "):\n  " << list->join("\n  ").toStdString() << '\n';
    // Without these floors, a walk that opened no window or recognised no column would pass with
    // an empty fault list.
    EXPECT_GT(opened, 40);
    EXPECT_GT(outcome.fits.size() + outcome.widened.size() + outcome.stepped.size() + outcome.marked.size(),
              100);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

}  // namespace
