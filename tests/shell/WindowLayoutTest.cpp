// Every window a menu entry opens, at its opening size on the test's 1600x1000 screen: it lies
// inside the screen (an MDI child inside the MDI area), no two sibling controls cover each other,
// no caption is wider than its control, no text box too narrow to type in, every grid's column
// captions drawn whole, and the columns of fixed-width contents hold them whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyleOptionFrame>
#include <QTest>
#include <iostream>

#include "AdminDay.h"
#include "MenuWindowWalk.h"
#include "controls/DateBox.h"
#include "controls/HCText.h"
#include "controls/InputRules.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "grid/SpreadGrid.h"
#include "shell/FrmMain.h"
#include "shell/MainMenu.h"
#include "support/GridMouse.h"
#include "support/ModalAnswer.h"
#include "support/RecordingPresenter.h"

namespace {

// Contents of a fixed width that a column shows whole: window, grid, column caption, widest text.
struct FixedColumn {
    const char* window;
    const char* grid;
    const char* caption;
    const char* text;
};
const FixedColumn kFixedColumns[] = {
    {"FrmPrn_tax", "spList", "발행일", "2026-12-17"},
    {"FrmPrn_tax", "spList", "거래일자", "2026-12-17"},
    {"FrmPrn_sale", "spList", "거래번호", "261217000100"},
    {"FrmRPT_ledger", "spList", "규  격", "AB12345678"},
    {"FrmRPT_baln", "spList", "사업자등록번호", "220-88-12345"},
    {"FrmPrn_sale", "spList", "거래처", "000003 부산중앙상사"},
    {"FrmRPT_ledger", "spList", "상  품  명", "한빛 세탁세제 3kg"},
};

// Columns that lie inside the grid's view at the window's opening size: window, grid, caption.
struct ShownColumn {
    const char* window;
    const char* grid;
    const char* caption;
};
const ShownColumn kShownColumns[] = {{"FrmRPT_baln", "spList", "잔액"}};

// The narrowest text box a word can be typed into and read back.
constexpr int kLeastBoxChars = 4;

// Grids that show all their columns at the window's opening size: window, grid.
const std::pair<const char*, const char*> kWholeGrids[] = {{"FrmTool_SCED", "spList"},
                                                           {"FrmInvnBase_spr", "spList"}};

QString plain(QString caption) {
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return caption;
}

QString nameOf(const QWidget* w) {
    QString n = w->objectName();
    if (n.isEmpty()) n = QString::fromLatin1(w->metaObject()->className());
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) n += QStringLiteral(" \"") + b->text() + '"';
    if (auto* l = qobject_cast<const QLabel*>(w)) n += QStringLiteral(" \"") + l->text() + '"';
    return n;
}

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A widget that lays out controls of the window (not the parts inside a control of its own).
bool holdsControls(const QWidget* w, const QWidget* form) {
    if (w == form) return true;
    const QByteArray cls = w->metaObject()->className();
    return cls == "QWidget" || cls == "QFrame" || cls == "QGroupBox";
}

struct Layout {
    QStringList faults;

    void checkCaptions(const QWidget* w) {
        const QFontMetrics fm(w->font());
        int need = 0, room = w->width();
        QString text;
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->wordWrap() || l->textFormat() == Qt::RichText || l->text().contains('<') ||
                l->text().contains('\n'))
                return;
            text = plain(l->text());
            need = fm.horizontalAdvance(text);
            room = l->contentsRect().width() - 2 * l->margin() - l->indent();
        } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
            text = static_cast<const QAbstractButton*>(w)->text();
            need = w->sizeHint().width();
        } else if (auto* b = qobject_cast<const QPushButton*>(w)) {
            text = plain(b->text());
            need = fm.horizontalAdvance(text) + (b->icon().isNull() ? 0 : b->iconSize().width() + 4) + 4;
        } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
            if (!e->isReadOnly() && e->contentsRect().width() < kLeastBoxChars * fm.averageCharWidth())
                faults << QStringLiteral("%1 is %2 px wide").arg(nameOf(w)).arg(e->contentsRect().width());
            if (e->echoMode() != QLineEdit::Normal) return;
            text = e->text();
            const QMargins m = e->textMargins();
            need = fm.horizontalAdvance(text) + m.left() + m.right() + 4;
            room = e->contentsRect().width();
        }
        if (!text.trimmed().isEmpty() && need > room)
            faults << QStringLiteral("%1 needs %2 px, has %3").arg(nameOf(w)).arg(need).arg(room);
    }

    void checkChildren(const QWidget* parent, const QWidget* form) {
        QList<const QWidget*> shown;
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || !w->isVisibleTo(form) || w->width() <= 0 || w->height() <= 0) continue;
            shown << w;
        }
        if (holdsControls(parent, form)) {
            for (int i = 0; i < shown.size(); ++i)
                for (int j = i + 1; j < shown.size(); ++j)
                    if (shown[i]->geometry().intersects(shown[j]->geometry()))
                        faults << QStringLiteral("%1 covers %2 (%3)")
                                      .arg(nameOf(shown[i]), nameOf(shown[j]),
                                           rectText(shown[i]->geometry()) + QStringLiteral(" / ") +
                                               rectText(shown[j]->geometry()));
        }
        for (const QWidget* w : shown) {
            checkCaptions(w);
            if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w)) continue;
            checkChildren(w, form);
        }
    }

    void checkWholeGrids(const QWidget* form) {
        for (const auto& [window, grid] : kWholeGrids) {
            if (form->objectName() != QLatin1String(window)) continue;
            auto* g = form->findChild<SpreadGrid*>(QLatin1String(grid));
            if (!g) continue;
            int shown = 0;
            for (int c = 0; c < g->model()->columnCount(); ++c)
                if (!g->isColumnHidden(c)) shown += g->columnWidth(c);
            if (shown > g->viewport()->width())
                faults << QStringLiteral("%1 shows %2 px of its %3 px of columns")
                              .arg(QLatin1String(grid))
                              .arg(g->viewport()->width())
                              .arg(shown);
        }
    }

    // Column captions of the first header row drawn whole: wrapped within the column, no more
    // lines than the header row holds.
    void checkHeaders(const QWidget* form) {
        for (const SpreadGrid* g : form->findChildren<SpreadGrid*>()) {
            if (!g->isVisibleTo(form) || g->width() <= 0 || g->colHeaderRows() != 1) continue;
            const QFontMetrics fm(g->gridFont());
            const int rowHeight = g->horizontalHeader()->height();
            for (int c = 1; c <= g->maxCols(); ++c) {
                if (g->isColumnHidden(c - 1) || g->columnWidth(c - 1) <= 4) continue;
                const QString caption = g->getText(c, 0);
                if (caption.trimmed().isEmpty()) continue;
                const QRect room(0, 0, g->columnWidth(c - 1) - 4, rowHeight);
                const QRect need = fm.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, caption);
                if (need.height() > rowHeight || need.width() > room.width())
                    faults << QStringLiteral("%1: caption %2 needs %3x%4 px, has %5x%6")
                                  .arg(nameOf(g), caption)
                                  .arg(need.width())
                                  .arg(need.height())
                                  .arg(room.width())
                                  .arg(rowHeight);
            }
        }
    }

    void checkShownColumns(const QWidget* form) {
        for (const ShownColumn& c : kShownColumns) {
            if (form->objectName() != QLatin1String(c.window)) continue;
            auto* g = form->findChild<SpreadGrid*>(QLatin1String(c.grid));
            const int col = g ? columnOfCaption(*g, QString::fromUtf8(c.caption)) : 0;
            if (col == 0) {
                faults << QStringLiteral("no column %1").arg(QString::fromUtf8(c.caption));
                continue;
            }
            const int right = g->columnViewportPosition(col - 1) + g->columnWidth(col - 1);
            if (g->isColumnHidden(col - 1) || right > g->viewport()->width())
                faults << QStringLiteral("column %1 ends at %2 px of the %3 px shown")
                              .arg(QString::fromUtf8(c.caption))
                              .arg(right)
                              .arg(g->viewport()->width());
        }
    }

    void checkFixedColumns(const QWidget* form) {
        for (const FixedColumn& c : kFixedColumns) {
            if (form->objectName() != QLatin1String(c.window)) continue;
            auto* g = form->findChild<SpreadGrid*>(QLatin1String(c.grid));
            if (!g) {
                faults << QStringLiteral("no grid %1").arg(QLatin1String(c.grid));
                continue;
            }
            const int col = columnOfCaption(*g, QString::fromUtf8(c.caption));
            if (col == 0) {
                faults << QStringLiteral("no column %1").arg(QString::fromUtf8(c.caption));
                continue;
            }
            const int need = QFontMetrics(g->gridFont()).horizontalAdvance(QString::fromUtf8(c.text));
            const int room = g->columnWidth(col - 1) - 4;  // the cell's text margins
            if (need > room)
                faults << QStringLiteral("column %1 needs %2 px for %3, has %4")
                              .arg(QString::fromUtf8(c.caption))
                              .arg(need)
                              .arg(QString::fromUtf8(c.text))
                              .arg(room);
        }
    }
};

struct LayoutFixture : ::testing::Test {
    TestFolder folder;
    RecordingPresenter presenter;
    void SetUp() override { openAdminDay(folder); }
    void TearDown() override { mainDb().close(); }
};

// What is wrong with the window's place and controls; empty when nothing is.
QStringList faultsOf(QWidget* form, const FrmMain& m) {
    Layout l;
    QWidget* frame = form;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) frame = sub;
    const QRect room =
        frame->isWindow() ? form->screen()->availableGeometry() : m.mdiArea()->viewport()->rect();
    const QRect placed = frame->isWindow() ? frame->frameGeometry() : frame->geometry();
    if (!room.contains(placed))
        l.faults << QStringLiteral("lies at %1,%2 %3x%4 outside %5x%6")
                        .arg(placed.x())
                        .arg(placed.y())
                        .arg(placed.width())
                        .arg(placed.height())
                        .arg(room.width())
                        .arg(room.height());
    l.checkChildren(form, form);
    l.checkFixedColumns(form);
    l.checkShownColumns(form);
    l.checkWholeGrids(form);
    l.checkHeaders(form);
    return l.faults;
}

TEST_F(LayoutFixture, EveryMenuWindowOpensWhollyOnTheScreenWithNothingCovered) {
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    const QRect screen = m.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(m.frameGeometry()));
    QStringList faults;
    const int opened = walkMenuWindows(
        m, [&m](QWidget* w) { return faultsOf(w, m); }, faults);
    std::cout << opened << " windows opened\n";
    EXPECT_GT(opened, 40);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// What a line edit needs to show text unscrolled and the room it has, as QLineEdit lays it out:
// inside its frame and text margins, two pixels each side, the cursor and the glyphs' overhang.
std::pair<qreal, int> textNeedAndRoom(const QLineEdit* e, const QString& text) {
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->rect();
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    const QRect r =
        e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).marginsRemoved(e->textMargins());
    const QFontMetricsF fm(e->font());
    const qreal overhang = std::max(0.0, -fm.minLeftBearing()) + std::max(0.0, -fm.minRightBearing());
    return {fm.horizontalAdvance(text) + 1 + overhang, r.width() - 2 * 2};
}

// The date boxes of a window filled with a date, its number boxes of a set length with their
// widest number; those whose text does not fit them.
QStringList boxFaultsOf(QWidget* form, int& dates, int& numbers) {
    QStringList faults;
    for (DateBox* d : form->findChildren<DateBox*>()) {
        if (!d->isVisibleTo(form) || d->width() <= 0) continue;
        ++dates;
        d->setBoxText(QStringLiteral("2026-12-28"));
        const auto [need, room] = textNeedAndRoom(d, d->displayText());
        if (need > room)
            faults << QStringLiteral("%1 (%2) needs %3 px for %4, has %5")
                          .arg(nameOf(d->parentWidget()), nameOf(d))
                          .arg(need)
                          .arg(d->displayText())
                          .arg(room);
    }
    for (HCText* t : form->findChildren<HCText*>()) {
        if (!t->isVisibleTo(form) || t->width() <= 0 || t->acceptType() != AcceptNumber ||
            t->maxLength() <= 0 || t->locked())
            continue;
        ++numbers;
        const int digits = t->maxLength() - (t->decPlace() > 0 ? t->decPlace() + 1 : 0);
        t->setText(
            QString(std::max(1, digits), QLatin1Char('9')) +
            (t->decPlace() > 0 ? QLatin1Char('.') + QString(t->decPlace(), QLatin1Char('9')) : QString()));
        const QString shown = t->txtBox()->text();
        const auto [need, room] = textNeedAndRoom(t->txtBox(), shown);
        if (need > room)
            faults << QStringLiteral("%1 needs %2 px for %3, has %4")
                          .arg(nameOf(t))
                          .arg(need)
                          .arg(shown)
                          .arg(room);
    }
    return faults;
}

// The windows a menu window opens by a button, looked at too: window, button.
const std::pair<const char*, const char*> kOpenedByButton[] = {{"FrmSlip_recv", "btnListRecv"}};

TEST_F(LayoutFixture, EveryDateAndNumberBoxHoldsItsWidestText) {
    FrmMain m;
    m.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    QStringList faults;
    int inner = 0, dates = 0, numbers = 0;
    const int opened = walkMenuWindows(
        m,
        [&](QWidget* w) {
            QStringList found = boxFaultsOf(w, dates, numbers);
            for (const auto& [window, button] : kOpenedByButton) {
                if (w->objectName() != QLatin1String(window)) continue;
                auto* b = w->findChild<QAbstractButton*>(QLatin1String(button));
                if (!b) {
                    found << QStringLiteral("no button %1").arg(QLatin1String(button));
                    continue;
                }
                auto modal = answerNextModal<QWidget>([&](QWidget* d) {
                    ++inner;
                    for (const QString& f : boxFaultsOf(d, dates, numbers))
                        found << d->objectName() + QStringLiteral(": ") + f;
                    d->close();
                });
                QTest::mouseClick(b, Qt::LeftButton);
            }
            return found;
        },
        faults);
    EXPECT_GT(opened, 40);
    EXPECT_EQ(inner, int(std::size(kOpenedByButton)));
    std::cout << dates << " date boxes, " << numbers << " number boxes\n";
    EXPECT_GT(dates, 20);
    EXPECT_GT(numbers, 5);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The schedule opened beside other windows, where the MDI area places it among them, lies
// wholly inside the area at the place it keeps, its month whole; in a main window too small for
// it, it is made smaller so that it still lies inside the area.
TEST_F(LayoutFixture, TheScheduleOpensWhollyInsideTheAreaBesideOtherWindows) {
    struct Case {
        QSize main;       // the main window's size; empty: as it opens
        bool monthWhole;  // room enough for the whole month
    } cases[] = {{QSize(), true}, {QSize(900, 560), false}};
    QSize whole;  // the schedule's size where it has room
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main.isEmpty() ? std::string("as it opens") : "main window 900x560");
        FrmMain m;
        m.startUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
        if (!c.main.isEmpty()) {
            m.showNormal();
            m.resize(c.main);
            ASSERT_TRUE(QTest::qWaitFor([&] { return m.size() == c.main; }, 5000));
        }
        for (const char* entry : {"mnuBuyer", "mnuSLedger", "mnuNonDeposite", "mnuCharge"}) {
            auto modal = answerModalIfShown<QWidget>([](QWidget* w) { w->close(); });
            m.runCommand(QString::fromLatin1(entry));
            QApplication::processEvents();
        }
        ASSERT_GE(m.mdiArea()->subWindowList().size(), 3);
        m.runCommand("mnuSchedule");
        QWidget* w = m.loadedWindow("FrmTool_SCED");
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_NE(frame, nullptr);
        const QRect room = m.mdiArea()->viewport()->rect();
        // the small area is smaller than the schedule where it has room: it has to shrink
        if (!c.monthWhole) ASSERT_FALSE(whole.boundedTo(room.size()) == whole) << whole.height();
        // the place it keeps once the area has placed it and every queued move has run
        QRect placed;
        (void)QTest::qWaitFor(
            [&] {
                const QRect now = frame->geometry();
                const bool still = now == placed;
                placed = now;
                return still && room.contains(now);
            },
            2000);
        EXPECT_TRUE(room.contains(frame->geometry()))
            << rectText(frame->geometry()).toStdString() << " in " << rectText(room).toStdString();
        if (c.monthWhole) {
            whole = frame->size();
            const QStringList faults = faultsOf(w, m);
            EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        }
        m.runCommand("mnuAllWinClose");
    }
}

}  // namespace
