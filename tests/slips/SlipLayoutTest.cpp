// The slip window at its opening size in the main window's area of a 1600x1000 screen, every
// link offered: no two shown controls of one parent overlap, every caption fits its control, the
// summary grid's headers fit their columns on one line, and the purchase-list button stands with
// the report buttons.
#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "SlipLinksFixture.h"
#include "common/widgets/MdiChild.h"
#include "shell/Fonts.h"
#include "slips/SlipLinks.h"

namespace {

QString shown(const QString& caption) {
    QString t = caption.trimmed();
    t.remove(QLatin1Char('&'));
    return t;
}

// The shown children of w that the layout places (not the floating boxes over the grid).
QList<QWidget*> placed(QWidget* w) {
    QList<QWidget*> out;
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible() && !c->isWindow() && c->objectName() != QLatin1String("fraProduct") &&
            c->objectName() != QLatin1String("MonthView1"))
            out << c;
    return out;
}

QString nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return QString::fromLatin1(w->metaObject()->className());
}

struct SlipLayoutTest : SlipLinksTest {
    FakeLinks links;
    QMdiArea area;
    FrmSlip_sale* slip = nullptr;

    void SetUp() override {
        SlipLinksTest::SetUp();
        installKoreanFontSubstitutes();
        for (const QString& n : {sliplink::Statement, sliplink::TaxInvoice, sliplink::BuyTaxInvoice,
                                 sliplink::Ledger, sliplink::Analysis, sliplink::Sms})
            links.add(n);
        appState().options.usePoints.set(true);  // the longest summary header
    }
    void TearDown() override {
        appState().options.usePoints.set(false);
        SlipLinksTest::TearDown();
    }
    void openIn(int side) {
        area.resize(1600, 1000);
        area.show();
        slip = new FrmSlip_sale;
        slip->InitForm(side, QStringLiteral("S00001"), QStringLiteral("한빛상사"), QStringLiteral("2024-03"),
                       QString());
        QMdiSubWindow* frame = addMdiChild(&area, slip);
        frame->move(0, 0);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        settle();
    }
    // Every pair of overlapping siblings and every control narrower than its caption, under w.
    void collect(QWidget* w, QStringList& faults) {
        const QList<QWidget*> kids = placed(w);
        for (int i = 0; i < kids.size(); ++i)
            for (int j = i + 1; j < kids.size(); ++j)
                if (kids[i]->geometry().intersects(kids[j]->geometry()))
                    faults << nameOf(kids[i]) + QStringLiteral(" x ") + nameOf(kids[j]);
        for (QWidget* c : kids) {
            // a button's caption with the style's least margins (a check box's with its box)
            if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().trimmed().isEmpty()) {
                const int need = b->fontMetrics().horizontalAdvance(shown(b->text())) +
                                 (qobject_cast<QPushButton*>(b) ? 12 : 20);
                if (b->width() < need)
                    faults << nameOf(b) + QStringLiteral(" cut: %1 < %2").arg(b->width()).arg(need);
            } else if (auto* l = qobject_cast<QLabel*>(c);
                       l && !l->text().isEmpty() && l->pixmap().isNull()) {
                if (l->contentsRect().width() < l->fontMetrics().horizontalAdvance(shown(l->text())))
                    faults << nameOf(l) + QStringLiteral(" cut");
            }
            if (!qobject_cast<SpreadGrid*>(c)) collect(c, faults);
        }
    }
};

TEST_F(SlipLayoutTest, AtItsOpeningSizeNothingOverlapsAndEveryCaptionFits) {
    for (int side : {1, 0}) {
        SCOPED_TRACE(side);
        openIn(side);
        EXPECT_LE(slip->width(), 1600);
        QStringList faults;
        collect(slip, faults);
        EXPECT_EQ(faults, QStringList()) << faults.join(QStringLiteral("; ")).toStdString();
        // the summary grid: each header on one line within its column, every column in sight
        SpreadGrid& sum = *slip->spSum;
        const QFontMetrics fm = sum.horizontalHeader()->fontMetrics();
        int columns = 0;
        for (int c = 1; c <= sum.maxCols(); ++c) {
            const QString head = sum.getText(c, 0);
            EXPECT_GE(sum.horizontalHeader()->sectionSize(c - 1), fm.horizontalAdvance(head) + 6)
                << head.toStdString();
            columns += sum.horizontalHeader()->sectionSize(c - 1);
        }
        EXPECT_LE(columns, sum.viewport()->width()) << "a column of the totals out of sight";
        EXPECT_GE(sum.horizontalHeader()->height(), fm.height());
        // the purchase list stands with the report buttons
        ASSERT_TRUE(slip->btnBuyList->isVisible());
        EXPECT_EQ(slip->btnBuyList->parentWidget(), slip->btnPrnSale->parentWidget());
        EXPECT_EQ(slip->btnBuyList->y(), slip->btnPrnSale->y());
        EXPECT_EQ(slip->btnBuyList->text(), QStringLiteral("매입현황"));
        // the telephone button with its mark, whole (the caption check above), and without a function
        EXPECT_EQ(slip->btnTel->text(), QStringLiteral("☏전화"));
        EXPECT_FALSE(slip->btnTel->isEnabled());
        // a picture to look at (scripts/screenshot-windows.sh slips)
        if (const QString shots = qEnvironmentVariable("ZORIM_SCREENSHOT_DIR"); !shots.isEmpty())
            slip->parentWidget()->grab().save(
                QDir(shots).filePath(side == 1 ? QStringLiteral("slip-design-size.png")
                                               : QStringLiteral("slip-design-size-buy.png")),
                "PNG");
        delete slip->parentWidget();
    }
}

}  // namespace
