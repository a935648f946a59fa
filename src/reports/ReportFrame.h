#pragma once
// What every report window shares: the result grid spList in its panel below the window's own
// filter panels, the frame buttons and keys (F5 query, F7 print, F8 export, F3 to a chosen
// control), the query run with the hourglass and the grid's redraw off, print and preview under
// the window's name, export, column widths saved at each change, the grid menu, the options
// (check boxes restored under the loading flag, stored only by clicks while the window is
// visible), filters that empty the result, the empty-result notice and the product card.
#include <QString>
#include <functional>

#include "controls/FormFrame.h"

class HCCombo;
class QCheckBox;
class QPushButton;
class QVBoxLayout;
class SpreadGrid;
class ucFindBox;

// What a list run tells and how (see ReportFrame::runList). The read may change it as it goes:
// step names the part it reads next, cancelled says it stopped after telling why itself.
struct ListRun {
    // A failed read: the trapped-error box naming step and form; the statement box without a step.
    QString step;
    QString form;
    // No rows: this text in an information box instead of the floating notice.
    QString emptyBox;
    // No rows: the fill still runs after the notice (a list with its total row alone).
    bool fillWhenEmpty = false;
    // Set by the read that answers no rows because it stopped: nothing more is shown.
    bool cancelled = false;
};

struct ReportSpec {
    FormSpec form;
    int widthTwips = 11115;
    int heightTwips = 9195;
};

class ReportFrame : public FormWindow {
    Q_OBJECT
public:
    explicit ReportFrame(const ReportSpec& spec, QWidget* parent = nullptr);
    ~ReportFrame() override;

    QWidget* pnlList = nullptr;
    SpreadGrid* spList = nullptr;
    QPushButton* btnQuery = nullptr;  // "조회 F5  "
    QPushButton* btnPrint = nullptr;  // "인쇄 F7  "
    QPushButton* btnExcel = nullptr;  // "엑셀 F8  "
    QPushButton* btnClose = nullptr;  // "닫기 &C   "

    // The query (btnQuery, F5): the hourglass and the grid's redraw off around the window's own
    // query; a query asked while one runs is dropped. Afterwards the focus goes to a filled grid.
    void query();
    // The query run by a choice in a filter control: the focus stays on that control.
    void queryInPlace();
    // Spreadsheet export of spList (btnExcel, F8).
    void exportList();
    // Empties the shown result.
    void emptyList();
    bool loading() const { return m_loading; }

protected:
    // The grid that queries, prints and exports: spList unless the window shows another.
    virtual SpreadGrid* listGrid() const { return spList; }
    // The window's own query, print and closing step.
    virtual void runQuery() = 0;
    virtual void printList() = 0;
    virtual void closing() {}

    // A panel above the grid, in the order added.
    void addPanel(QWidget* panel);
    // F3 puts the focus there.
    void setFindTarget(QWidget* w) { m_findTarget = w; }
    // Ends the load: the layout file applied and the loading flag down; call last in the load.
    void finishLoading();

    // A check-box option under Config/key ("0" or "1"): restored now, stored by a click while
    // the window is visible; apply runs on every change of state, emptyOnChange empties a shown
    // result after a change while visible.
    void bindOption(QCheckBox* box, const QString& key, bool def, const std::function<void(bool)>& apply = {},
                    bool emptyOnChange = true);
    // A choice or a product search that empties the result (the choice only while visible).
    void emptiesOnChange(HCCombo* combo);
    void emptiesOnFind(ucFindBox* box);
    // A choice that runs the query (only while visible).
    void queriesOnChange(HCCombo* combo);

    // Prints spList through the preview under the window's name, with its caption as title,
    // the company name left and centre as the centre header.
    // A title given replaces the caption.
    bool printGrid(const QString& centre, int orientation, double left, double right, double top,
                   double bottom, const QString& title = QString());
    // The floating notice of a query that found nothing (while visible).
    void noticeEmpty();
    // The run of a list query: g emptied, then read gathers the rows and says whether there are
    // any. A DbError from read ends the run in the statement-failure box, or in the trapped-error
    // box naming step and form when a step is given; no rows end it in the empty notice. Otherwise
    // fill writes the rows, given the row active before the run. True when fill ran.
    bool runList(SpreadGrid& g, const std::function<bool()>& read,
                 const std::function<void(int active)>& fill, const QString& step = QString(),
                 const QString& form = QString());
    // The same as run tells it: run.step is taken when the read fails, run.cancelled when it
    // answers no rows. The grid is emptied again after a failure, a stop or no rows (a read may
    // write rows as they come), except for no rows when the fill runs when empty.
    bool runList(SpreadGrid& g, const std::function<bool()>& read,
                 const std::function<void(int active)>& fill, ListRun& run);
    // The row to make active after a query: the one before when it still exists, else the first.
    static int keptRow(int before, int rows) { return before >= 1 && before <= rows ? before : 1; }
    // The product card of code in edit mode, then the note under MSGSKIP/noteKey naming
    // windowWord; the focus back on the grid.
    void openProductCard(const QString& code, const QString& noteKey, const QString& windowWord);

    void closeEvent(QCloseEvent* e) override;

private:
    QVBoxLayout* m_panels = nullptr;
    QWidget* m_findTarget = nullptr;
    ReportSpec m_spec;
    bool m_loading = true;
    bool m_placedByLayout = false;
    bool m_querying = false;
    bool runOnce();
};

// The notice of a query without result.
QString noResultText();
// The note after the product card.
QString productCardNoteText(const QString& windowWord);
