/*
 * Shows the printed pages of the current run's grid with a toolbar for paging, zoom, printing and
 * set-up. Pages are laid out when the window is shown and again after a dialog closes, each time
 * as a new document built from the grid and its settings. The view owns the page position; the
 * label and the paging buttons are derived from it. The print dialog reports success through
 * m_bPrintedOK, which closes the preview.
 */
#include "grid/FrmSPPrint_Preview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "grid/FrmSPPrint_PageSetup.h"
#include "grid/FrmSPPrint_PrintDlg.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadPreviewView.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrintDoc.h"
#include "grid/SpreadPrintSettings.h"

FrmSPPrint_Preview::FrmSPPrint_Preview(QWidget* parent)
    : QDialog(parent), m_view(new SpreadPreviewView(this)) {
    setObjectName(QStringLiteral("FrmSPPrint_Preview"));
    setWindowTitle(QStringLiteral("스프레드 인쇄 미리보기"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // Has to run before the layout takes m_toolbar and before DisableButton looks for a button.
    SetupToolbar();
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(m_toolbar);
    lay->addWidget(m_view, 1);
    resize(900, 700);
    connect(m_view, &SpreadPreviewView::pageChanged, this, &FrmSPPrint_Preview::UpdatePageCount);

    m_bPrintedOK = false;
    DisableButton(4);
    // A zoom type without a matching zoom leaves the view at its own setting.
    if (auto z = previewZoomOf(printRun().zoomType)) m_view->setZoom(*z);
}

FrmSPPrint_Preview::~FrmSPPrint_Preview() = default;

void FrmSPPrint_Preview::SetupToolbar() {
    m_toolbar = new QWidget(this);
    m_toolbar->setObjectName(QStringLiteral("fpSpread1"));
    // A plain child widget does not paint its own background, so the grey palette below would not
    // show without this.
    m_toolbar->setAutoFillBackground(true);
    QPalette pal = m_toolbar->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    m_toolbar->setPalette(pal);
    auto* row = new QHBoxLayout(m_toolbar);
    row->setContentsMargins(4, 2, 4, 2);
    auto make = [&](const char* caption, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(style()->standardIcon(icon), QString::fromLatin1(caption), m_toolbar);
        b->setObjectName(QStringLiteral("btn") + QString::fromLatin1(caption));
        b->setToolTip(QString::fromLatin1(caption));
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    btnNext = make("Next", QStyle::SP_ArrowForward);
    btnPrevious = make("Previous", QStyle::SP_ArrowBack);
    btnZoom = make("Zoom", QStyle::SP_FileDialogContentsView);
    btnPrint = make("Print", QStyle::SP_DialogSaveButton);
    btnSetup = make("Setup", QStyle::SP_FileDialogDetailedView);
    row->addSpacing(12);
    lblPages = new QLabel(m_toolbar);
    lblPages->setObjectName(QStringLiteral("lblPages"));
    lblPages->setMinimumWidth(120);
    row->addWidget(lblPages);
    row->addStretch(1);
    btnClose = make("Close", QStyle::SP_DialogCloseButton);

    connect(btnNext, &QPushButton::clicked, this, &FrmSPPrint_Preview::nextPage);
    connect(btnPrevious, &QPushButton::clicked, this, &FrmSPPrint_Preview::previousPage);
    connect(btnZoom, &QPushButton::clicked, this, [this] {
        m_view->toggleZoom();
        // A zoom change can alter how many pages are visible at once, which moves the point where
        // Next must stop.
        refreshButtons();
    });
    connect(btnPrint, &QPushButton::clicked, this, &FrmSPPrint_Preview::openPrintDialog);
    connect(btnSetup, &QPushButton::clicked, this, &FrmSPPrint_Preview::openPageSetup);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Columns without a button give null, and DisableButton and EnableButton then do nothing.
QPushButton* FrmSPPrint_Preview::button(int col) const {
    switch (col) {
        case 2:
            return btnNext;
        case 4:
            return btnPrevious;
        case 6:
            return btnZoom;
        case 8:
            return btnPrint;
        case 10:
            return btnSetup;
        case 16:
            return btnClose;
        default:
            return nullptr;
    }
}

void FrmSPPrint_Preview::DisableButton(int col) {
    if (QPushButton* b = button(col)) b->setEnabled(false);
}

void FrmSPPrint_Preview::EnableButton(int col) {
    if (QPushButton* b = button(col)) b->setEnabled(true);
}

int FrmSPPrint_Preview::currentPage() const { return m_view->currentPage(); }
int FrmSPPrint_Preview::printedPages() const { return m_view->pageCount(); }

// Runs on each page change of the view and also records the page in the grid's print settings,
// when there is a grid.
void FrmSPPrint_Preview::UpdatePageCount() {
    lblPages->setText(QStringLiteral("Page %1 of %2").arg(currentPage()).arg(printedPages()));
    if (SpreadGrid* g = printRun().grid) spreadPrintSettings(g).currentPage = currentPage();
}

void FrmSPPrint_Preview::setZoomType(int zoomType) {
    if (auto z = previewZoomOf(zoomType)) {
        m_view->setZoom(*z);
        refreshButtons();
    }
}

// Next stays on until the last page is in view. With 5 pages and 2 shown the limit is 5 - 2 + 1 =
// 4: page 3 can still advance, page 4 already shows 4 and 5. A single page never enables it.
void FrmSPPrint_Preview::refreshButtons() {
    const int page = currentPage(), count = printedPages(), shown = m_view->pagesShown();
    btnPrevious->setEnabled(page > 1);
    btnNext->setEnabled(count > 1 && page < count - shown + 1);
}

// The old document was laid out with earlier settings, so a new one is built. Without a grid the
// view gets a null document. Buttons and label are updated here as well, because the page count
// may change while the current page does not.
void FrmSPPrint_Preview::refreshPages() {
    SpreadGrid* g = printRun().grid;
    m_view->setDoc(g ? std::make_shared<const SpreadPrintDoc>(g) : nullptr);
    refreshButtons();
    UpdatePageCount();
}

// Layout waits until the window is shown, so settings changed after construction are still picked
// up.
void FrmSPPrint_Preview::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    refreshPages();
}

// Moves by the number of pages shown: with two in view, page 1 is followed by page 3.
void FrmSPPrint_Preview::nextPage() {
    const int shown = m_view->pagesShown();
    if (currentPage() < printedPages()) m_view->setCurrentPage(currentPage() + shown);
    refreshButtons();
}

void FrmSPPrint_Preview::previousPage() {
    if (currentPage() > 1) m_view->setCurrentPage(currentPage() - m_view->pagesShown());
    refreshButtons();
}

void FrmSPPrint_Preview::openPrintDialog() {
    FrmSPPrint_PrintDlg dlg(this);
    const int r = dlg.exec();
    // The flag decides, not the result of exec(). If nothing was printed, the pages are laid out
    // again, since option clicks in the dialog change the settings at once, even when it is then
    // closed.
    if (m_bPrintedOK) {
        accept();
        return;
    }
    Q_UNUSED(r);
    refreshPages();
}

void FrmSPPrint_Preview::openPageSetup() {
    FrmSPPrint_PageSetup dlg(this);
    dlg.exec();
    // Needed after Cancel too, because the header and footer editor inside the set-up dialog may
    // already have changed the settings.
    refreshPages();
}
