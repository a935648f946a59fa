/*
 * Builds the common body of a report window and routes its buttons, keys and filter controls to
 * the hooks a derived window supplies. A query passes through runOnce, which refuses re-entry and
 * calls runQuery with the grid frozen; the list form of that work is runList, which empties the
 * grid, reads, and then either reports or fills. The loading flag starts true and is lowered by
 * finishLoading, and together with visibility it keeps the option and combo handlers from
 * emptying, querying or storing while the window is being set up.
 */
#include "reports/ReportFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/AppState.h"
#include "common/LayoutFile.h"
#include "common/Settings.h"
#include "common/Twips.h"
#include "common/messages.h"
#include "controls/HCCombo.h"
#include "controls/ucFindBox.h"
#include "controls/windows/WindowRegistry.h"
#include "db/Connection.h"
#include "db/DbErrorText.h"
#include "grid/SpreadExport.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "grid/cFpPreview.h"
#include "services/ServiceSql.h"

namespace {
constexpr int kMinWidthTwips = 4635;
constexpr int kMinHeightTwips = 5000;
int px(int twips) { return twipsToPixelsX(twips); }

// The hourglass and the grid's redraw off for one query.
class QueryScope {
public:
    explicit QueryScope(SpreadGrid& g) : m_g(g) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_g.setRedraw(false);
    }
    // Being a destructor, this also runs when the query throws, so neither the wait cursor nor the
    // frozen grid outlives it.
    ~QueryScope() {
        m_g.setRedraw(true);
        QApplication::restoreOverrideCursor();
    }
    QueryScope(const QueryScope&) = delete;
    QueryScope& operator=(const QueryScope&) = delete;

private:
    SpreadGrid& m_g;
};
}  // namespace

QString noResultText() { return QStringLiteral("검색된 결과가 없습니다."); }

// The Korean particle follows windowWord directly, so pass the bare noun. The text ends by asking
// whether to skip this message from now on.
QString productCardNoteText(const QString& windowWord) {
    return QStringLiteral("상품정보 수정내용은 ") + windowWord +
           QStringLiteral(
               "에 바로 적용되지 않고, 다시 열때부터 적용됩니다.\r\n\r\n다음부터 이 메시지를 생략할까요?");
}

ReportFrame::ReportFrame(const ReportSpec& spec, QWidget* parent)
    : FormWindow(spec.form, parent), m_spec(spec) {
    setMinimumSize(px(kMinWidthTwips), px(kMinHeightTwips));
    resize(px(spec.widthTwips), px(spec.heightTwips));
    btnQuery = commandButton(QStringLiteral("조회 F5  "), QStringLiteral("btnQuery"), this);
    btnPrint = commandButton(QStringLiteral("인쇄 F7  "), QStringLiteral("btnPrint"), this);
    btnExcel = commandButton(QStringLiteral("엑셀 F8  "), QStringLiteral("btnExcel"), this);
    btnClose = commandButton(QStringLiteral("닫기 &C   "), QStringLiteral("btnClose"), this);
    pnlList = frame().named(new QWidget(this), QStringLiteral("pnlList"));
    spList = frame().named(new SpreadGrid(pnlList), QStringLiteral("spList"));
    auto* listBox = new QVBoxLayout(pnlList);
    listBox->setContentsMargins(2, 2, 2, 2);
    listBox->addWidget(spList);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    m_panels = new QVBoxLayout;
    m_panels->setSpacing(0);
    all->addLayout(m_panels);
    all->addWidget(pnlList, 1);

    connect(btnQuery, &QPushButton::clicked, this, &ReportFrame::query);
    connect(btnPrint, &QPushButton::clicked, this, [this] { printList(); });
    connect(btnExcel, &QPushButton::clicked, this, &ReportFrame::exportList);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    // The target is looked up when the key is pressed, so setFindTarget may be called after
    // construction; without a target F3 does nothing.
    frame().addKey(QKeySequence(Qt::Key_F3), [this] {
        if (m_findTarget) m_findTarget->setFocus();
    });
    frame().addKey(QKeySequence(Qt::Key_F5), [this] { query(); });
    frame().addKey(QKeySequence(Qt::Key_F7), [this] { printList(); });
    frame().addKey(QKeySequence(Qt::Key_F8), [this] { exportList(); });
    connectSpreadListGrid(this, *spList, true);
    // Runs at the first show, when m_placedByLayout must already be known, so finishLoading has to
    // come before it.
    frame().onFirstShow([this] {
        // centred in the main window's inner width at the top, unless the layout file placed it
        if (m_placedByLayout) return;
        QWidget* frameWidget = this;
        QWidget* area = parentWidget();
        // Inside an MDI area the subwindow is what moves, and the area's width is the one to
        // centre in. With an area 1000 wide and a frame 700 wide, x is 150; a frame wider than the
        // area is held at 0.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(area)) {
            frameWidget = sub;
            area = static_cast<QWidget*>(sub->mdiArea());
        }
        if (area && !frameWidget->isWindow())
            frameWidget->move(qMax(0, (area->width() - frameWidget->width()) / 2), 0);
    });
}

ReportFrame::~ReportFrame() = default;

void ReportFrame::addPanel(QWidget* panel) { m_panels->addWidget(panel); }

void ReportFrame::finishLoading() {
    m_placedByLayout = readFormPosition(layoutFilePath(objectName())).has_value();
    frame().loadLayout();
    m_loading = false;
}

// Returns false when the call was dropped because runQuery is still on the stack, so query()
// leaves the focus alone in that case.
bool ReportFrame::runOnce() {
    if (m_querying) return false;
    m_querying = true;
    {
        // The inner block ends the scope before the flag is cleared, so redraw and cursor are back
        // by the time query() moves the focus.
        QueryScope scope(*listGrid());
        runQuery();
    }
    m_querying = false;
    return true;
}

void ReportFrame::query() {
    if (runOnce() && listGrid()->maxRows() > 0) listGrid()->setFocus();
}

void ReportFrame::queryInPlace() { runOnce(); }

void ReportFrame::exportList() {
    exportToExcelFile(*listGrid(), QStringLiteral("Sheet1"), true, false, false, true, true);
}

void ReportFrame::emptyList() { listGrid()->setMaxRows(0); }

// Two signals share the work: toggled fires on any change of state, including setChecked, while
// clicked comes only from a click. Restoring the stored value therefore runs apply but writes
// nothing back.
void ReportFrame::bindOption(QCheckBox* box, const QString& key, bool def,
                             const std::function<void(bool)>& apply, bool emptyOnChange) {
    connect(box, &QCheckBox::toggled, this, [this, apply, emptyOnChange](bool on) {
        if (apply) apply(on);
        if (emptyOnChange && isVisible() && !m_loading) emptyList();
    });
    connect(box, &QCheckBox::clicked, this, [this, box, key] {
        if (isVisible() && !m_loading)
            saveSetting(QStringLiteral("Config"), key,
                        box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    const QString stored =
        getSetting(QStringLiteral("Config"), key, def ? QStringLiteral("1") : QStringLiteral("0"));
    // Only the exact text "1" counts as on; any other stored text restores the box as off.
    const bool on = stored == QLatin1String("1");
    // setChecked emits toggled only when the state changes, so a box already in the stored state
    // needs apply called directly. Either way it runs once: with "1" stored, an unchecked box gets
    // there through the signal, a checked one through the last branch.
    if (box->isChecked() != on)
        box->setChecked(on);
    else if (apply)
        apply(on);
}

void ReportFrame::emptiesOnChange(HCCombo* combo) {
    connect(combo, &HCCombo::click, this, [this] {
        if (isVisible() && !m_loading) emptyList();
    });
}

void ReportFrame::queriesOnChange(HCCombo* combo) {
    connect(combo, &HCCombo::click, this, [this] {
        if (isVisible() && !m_loading) queryInPlace();
    });
}

void ReportFrame::emptiesOnFind(ucFindBox* box) {
    // Unlike the combo handlers, this empties the list whatever the signal's argument says, and
    // without checking visibility or the loading flag.
    connect(box, &ucFindBox::afterFind, this, [this](bool) { emptyList(); });
}

bool ReportFrame::printGrid(const QString& centre, int orientation, double left, double right, double top,
                            double bottom, const QString& title) {
    return fpPreviewInstance().SpreadPreview(
        listGrid(), objectName(), title.isEmpty() ? windowTitle() : title, appState().companyName, centre,
        orientation, left, right, top, bottom, true, 1, QString(), false);
}

void ReportFrame::noticeEmpty() {
    if (isVisible()) showFloatMsg(noResultText(), 500);
}

// Wraps step and form in a local ListRun, so the other fields keep their defaults: no rows means
// the floating notice and no fill. A read that must change step or cancel needs the overload
// taking a ListRun.
bool ReportFrame::runList(SpreadGrid& g, const std::function<bool()>& read,
                          const std::function<void(int)>& fill, const QString& step, const QString& form) {
    ListRun run;
    run.step = step;
    run.form = form;
    return runList(g, read, fill, run);
}

bool ReportFrame::runList(SpreadGrid& g, const std::function<bool()>& read,
                          const std::function<void(int)>& fill, ListRun& run) {
    // Taken before the grid is emptied, since the row would be lost with the rows. A fill can pass
    // it to keptRow: row 7 before and 5 rows now gives 1, row 3 gives 3.
    const int active = g.activeRow();
    g.setMaxRows(0);
    bool any = false;
    try {
        // Only DbError is handled here; any other exception leaves runList, with the grid as the
        // read left it.
        any = read();
    } catch (const DbError& e) {
        // the failure shown, the list left empty without a total row
        g.setMaxRows(0);
        // (another PC holding the books is told in Korean, as a read: db/DbErrorText.h)
        if (run.step.isEmpty())
            svc::showStatementFailure(e);
        else
            showTrappedError(e, run.step, run.form);
        return false;
    }
    // A cancelled run ends silently, even with fillWhenEmpty set. Otherwise the user is told, and
    // only fillWhenEmpty lets control go on to fill, with any rows the read wrote still in place.
    if (!any) {
        if (run.cancelled || !run.fillWhenEmpty) g.setMaxRows(0);
        if (run.cancelled) return false;
        if (run.emptyBox.isEmpty())
            noticeEmpty();
        else
            msgInfo(run.emptyBox);
        if (!run.fillWhenEmpty) return false;
    }
    fill(active);
    return true;
}

void ReportFrame::openProductCard(const QString& code, const QString& noteKey, const QString& windowWord) {
    if (!code.trimmed().isEmpty()) {
        windowRegistry().open(QStringLiteral("FrmProd_save"),
                              {2, QString(), QVariant::fromValue<QObject*>(nullptr), code});
        // The setting is tested first, so once "1" is stored under noteKey the question is no
        // longer asked.
        if (getSetting(QStringLiteral("MSGSKIP"), noteKey) != QLatin1String("1") &&
            msgAsk(productCardNoteText(windowWord)) == 6)
            saveSetting(QStringLiteral("MSGSKIP"), noteKey, QStringLiteral("1"));
    }
    spList->setFocus();
}

void ReportFrame::closeEvent(QCloseEvent* e) {
    // The window's own closing step runs before the base class handles the event, so it still
    // finds the window as it was.
    closing();
    FormWindow::closeEvent(e);
}
