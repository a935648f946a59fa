/*
 * Shows the notes of one side, 1 for received and any other value for issued, with filters above
 * the grid. The side is fixed at construction and decides the captions, the columns, the states on
 * offer and which signals are wired. The constructor builds the controls first, then sets their
 * defaults and lays out the grid. A query takes a snapshot of the controls through currentFilter,
 * reads the notes and turns them into grid rows.
 */
#include "reports/money/FrmRPT_billnote.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/AppState.h"
#include "common/widgets/ComboHelpers.h"
#include "common/widgets/ComboKeys.h"
#include "common/widgets/MdiChild.h"
#include "common/widgets/WindowPlace.h"
#include "controls/HCTerm.h"
#include "controls/HCText.h"
#include "controls/windows/WindowRegistry.h"
#include "db/MainDb.h"
#include "grid/SpreadDesign.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadListSetup.h"
#include "reports/money/MoneyGridFill.h"
#include "reports/money/MoneyListRows.h"

namespace {
ReportSpec noteSpec(int side) {
    return {
        {side == 1 ? QStringLiteral("FrmRPT_billnote") : QStringLiteral("FrmRPT_billnote_pay"),
         side == 1 ? QStringLiteral("받을어음 현황") : QStringLiteral("지급어음 현황"), QString(), QString()},
        15300,
        9195};
}
}  // namespace

// The public constructor gives the received list; FrmRPT_billnote_pay reaches the issued one by
// passing 0 to the protected constructor.
FrmRPT_billnote::FrmRPT_billnote(QWidget* parent) : FrmRPT_billnote(1, parent) {}

FrmRPT_billnote::FrmRPT_billnote(int side, QWidget* parent)
    : ReportFrame(noteSpec(side), parent), m_side(side) {
    // Must come first: it creates the controls filled below and already needs m_side, which the
    // initializer list has set.
    build();
    // The item data, not the position, is the kind that goes into the filter, so entries can be
    // reordered without changing a query.
    cboType->addItem(QStringLiteral("전체"), 0);
    cboType->addItem(QStringLiteral("어음"), 1);
    cboType->addItem(QStringLiteral("당좌"), 2);
    cboType->addItem(QStringLiteral("가계"), 3);
    hmDate->ToDay();
    // Starts on the maturity date. The change from index 0 also fires the handler wired in build,
    // which shows the period box.
    cboDateType->setCurrentIndex(1);
    cboStatus->setCurrentIndex(0);
    SpreadGrid& g = *spList;
    commonSpreadDesign(g, true, true, true, true, true);
    // The received list has 13 headings and the issued one 11, as it lacks the two handling
    // columns. The first six headings agree, so the same Amount and DealDate positions can serve
    // both sides below.
    g.setMaxCols(notecol::count(side));
    if (side == 1)
        setSpreadColumns(g, {{"거래일자", 10},
                             {"만기일자", 10},
                             {"발행일자", 10},
                             {"어음번호", 12},
                             {"액면가", 12},
                             {"상태", 6},
                             {"처리일자", 10},
                             {"처리내역", 16},
                             {"거래처명", 12},
                             {"지급은행", 10},
                             {"발행인", 9},
                             {"배서인", 9},
                             {"비고", 12}});
    else
        setSpreadColumns(g, {{"거래일자", 10},
                             {"만기일자", 10},
                             {"발행일자", 10},
                             {"어음번호", 12},
                             {"액면가", 12},
                             {"상태", 6},
                             {"거래처명", 14},
                             {"지급은행", 12},
                             {"발행인", 10},
                             {"배서인", 10},
                             {"비고", 16}});
    setNumberCell(g, notecol::Amount, appState().options.amountDecimals(), true, -1, true);
    g.setColMerge(notecol::DealDate, SpreadMerge::Always);
    finishLoading();
}

FrmRPT_billnote::~FrmRPT_billnote() = default;

FrmRPT_billnote_pay::FrmRPT_billnote_pay(QWidget* parent) : FrmRPT_billnote(0, parent) {}

void FrmRPT_billnote::build() {
    auto& f = frame();
    const bool recv = m_side == 1;
    pnlTop = new QFrame(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFrameShape(QFrame::StyledPanel);
    htNoteNo = f.named(new HCText(pnlTop), QStringLiteral("htNoteNo"));
    htNoteNo->setMinimumWidth(120);
    cboDateType = f.named(new QComboBox(pnlTop), QStringLiteral("cboDateType"));
    // The position becomes the filter's dateKind: 0 ignores the period, 1 is maturity, 2 the deal
    // date and 3 the issue date. The handling date is appended as 4 for received notes, so the
    // shared positions stay the same on both sides.
    cboDateType->addItems({QStringLiteral("기간무시"), QStringLiteral("만기일자:"),
                           QStringLiteral("거래일자:"), QStringLiteral("발행일자:")});
    if (recv) cboDateType->addItem(QStringLiteral("처리일자:"));
    hmDate = f.named(new HCTerm(pnlTop), QStringLiteral("hmDate"));
    hmDate->setMinimumWidth(hmDate->sizeHint().width());
    cboStatus = f.named(new QComboBox(pnlTop), QStringLiteral("cboStatus"));
    // The state also travels as a position, so it has a different meaning per side: for issued
    // notes 0 is all, 1 waiting and 2 matured.
    if (recv)
        cboStatus->addItems(receivableStateTexts());
    else
        cboStatus->addItems({QStringLiteral("전체"), QStringLiteral("대기"), QStringLiteral("만기")});
    cboType = f.named(new QComboBox(pnlTop), QStringLiteral("cboType"));
    // receivables: the state moves on with the keys; payables: the kind drops its list
    if (recv) useComboKeys(cboStatus);
    useComboKeys(cboType, !recv);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(4, 3, 4, 3);
    for (QWidget* w :
         std::initializer_list<QWidget*>{new QLabel(QStringLiteral("어음번호:"), pnlTop), htNoteNo,
                                         cboDateType, hmDate, new QLabel(QStringLiteral("상태:"), pnlTop),
                                         cboStatus, new QLabel(QStringLiteral("종류:"), pnlTop), cboType})
        top->addWidget(w);
    top->addStretch();
    // These buttons come from the base class; adding them to this layout makes pnlTop their
    // parent.
    for (QWidget* w : std::initializer_list<QWidget*>{btnQuery, btnPrint, btnExcel, btnClose})
        top->addWidget(w);
    addPanel(pnlTop);
    // For issued notes pnlTop1 and the btnProc entries stay null, so code that touches them has to
    // check the side first.
    if (recv) {
        pnlTop1 = new QFrame(this);
        pnlTop1->setObjectName(QStringLiteral("pnlTop1"));
        pnlTop1->setFrameShape(QFrame::StyledPanel);
        auto* procs = new QHBoxLayout(pnlTop1);
        procs->setContentsMargins(4, 3, 4, 3);
        const char* captions[] = {"만기입금    ", "할인입금    ", "부도처리    "};
        const char* windows[] = {"FrmSlip_bill_due", "FrmSlip_bill_dc", "FrmSlip_bill_budo"};
        for (int i = 0; i < 3; ++i) {
            btnProc[i] =
                commandButton(QString::fromUtf8(captions[i]), QStringLiteral("btnProc_%1").arg(i), pnlTop1);
            procs->addWidget(btnProc[i]);
            // The same index pairs caption and window, so btnProc_1 brings up FrmSlip_bill_dc. The
            // handler keeps its own copy of the name because the local array is gone by the time
            // of a click.
            const QString name = QLatin1String(windows[i]);
            connect(btnProc[i], &QPushButton::clicked, this, [this, name] { bringUp(name); });
        }
        procs->addStretch();
        addPanel(pnlTop1);
    } else {
        setFindTarget(hmDate);
    }

    // Keeps handlers from querying while the window is hidden or still being set up.
    auto live = [this] { return isVisible() && !loading(); };
    connect(cboDateType, &QComboBox::currentIndexChanged, this, [this](int i) { hmDate->setVisible(i > 0); });
    // a choice queries and the combo keeps the keys (Enter, Left and Right move on from it)
    connect(cboType, &QComboBox::activated, this, [this, live] {
        if (live()) queryInPlace();
    });
    if (recv) {
        connect(cboStatus, &QComboBox::activated, this, [this, live] {
            if (live()) queryInPlace();
        });
        connect(htNoteNo, &HCText::keyPress, this, [this, live](int& key) {
            if (key == 13 && live()) query();
        });
    } else {
        // For issued notes a number takes over the search: leaving the field with text in it
        // disables the state and date choices, and leaving it blank enables them again. Spaces
        // alone count as blank.
        connect(htNoteNo, &HCText::lostFocus, this, [this] {
            const bool none = htNoteNo->text().trimmed().isEmpty();
            cboStatus->setEnabled(none);
            cboDateType->setEnabled(none);
        });
    }
}

// Looks among the loaded forms first, ignoring case, so a second click focuses the open window
// instead of making another. If the registry gives no window for the name, nothing happens.
void FrmRPT_billnote::bringUp(const QString& name) {
    for (QWidget* w : loadedForms())
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0) {
            formFocus(w);
            return;
        }
    if (QWidget* w = windowRegistry().create(name)) openBeside(w, this);
}

NoteListFilter FrmRPT_billnote::currentFilter() const {
    NoteListFilter f;
    f.side = m_side;
    f.noteNo = htNoteNo->text();
    // Date kind and state are combo positions while the kind below is item data, so reordering the
    // first two combos changes what is queried. The period is passed even for dateKind 0, leaving
    // it to the reader to ignore it.
    f.dateKind = cboDateType->currentIndex();
    f.dateFrom = hmDate->Text1();
    f.dateTo = hmDate->Text2();
    f.state = cboStatus->currentIndex();
    f.today = today().toString(QStringLiteral("yyyy-MM-dd"));
    f.office = appState().loginOffice;
    f.kind = cboType->currentData().toInt();
    return f;
}

void FrmRPT_billnote::runQuery() {
    SpreadGrid& g = *spList;
    // One snapshot serves reading and row building, so both judge the states by the same day even
    // if midnight falls between them.
    const NoteListFilter f = currentFilter();
    std::vector<NoteListRecord> notes;
    // nothing found still shows the total row; a failure shows neither
    ListRun run;
    run.fillWhenEmpty = true;
    // The first callback fills notes and reports whether there are any; the second shows them.
    // Both hold locals by reference, so they must run before runList returns.
    runList(
        g,
        [&] {
            notes = readNoteList(mainDb(), f);
            return !notes.empty();
        },
        [&](int) {
            fillMoneyRows(g, buildNoteRows(notes, m_side, f.today));
            g.setActiveCell(1, 1);
        },
        run);
}

// The period is added when a date kind is chosen. With the period ignored on the received list the
// text is "( 기간무시, 받을어음 )".
QString FrmRPT_billnote::printCentre() const {
    QString head = QStringLiteral("( ") + cboDateType->currentText();
    if (cboDateType->currentIndex() > 0)
        head += QStringLiteral(": ") + hmDate->Text1() + QStringLiteral(" ~ ") + hmDate->Text2();
    return head + (m_side == 1 ? QStringLiteral(", 받을어음") : QStringLiteral(", 지급어음")) +
           QStringLiteral(" )");
}

void FrmRPT_billnote::printList() { printGrid(printCentre(), 1, 0.2, 0.2, 0.5, 0.5); }
