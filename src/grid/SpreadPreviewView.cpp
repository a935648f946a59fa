/*
 * Shows the pages of a print document in a scrolling area and works out how large and how many of
 * them appear. A change of document, zoom, page or size ends in relayout(), which sizes the inner
 * widget from pixelsPerPoint() and grid(); its paintEvent() asks the same two methods again, so
 * sizing and drawing agree. Page images are cached by page number and pixel size, and setDoc()
 * empties that cache because neither tells one document from another.
 */
#include "grid/SpreadPreviewView.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <map>

#include "grid/SpreadPrintDoc.h"

namespace {
constexpr int kGap = 12;  // pixels around and between pages
}

// A text's position is the zoom type that previewZoomOf() decodes, so an entry moved here needs
// the same move there.
QStringList previewZoomTexts() {
    return {QStringLiteral("200%"),       QStringLiteral("150%"),       QStringLiteral("100%"),
            QStringLiteral("75%"),        QStringLiteral("50%"),        QStringLiteral("25%"),
            QStringLiteral("10%"),        QStringLiteral("Page Width"), QStringLiteral("Page Height"),
            QStringLiteral("Whole Page"), QStringLiteral("Two Pages"),  QStringLiteral("Three Pages"),
            QStringLiteral("Four Pages"), QStringLiteral("Six Pages")};
}

// Types 0..6 index the percentages, 7..9 are the fitted views and 10..13 index the page grids:
// type 12 takes multi[2], giving 2 across and 2 down, four pages.
std::optional<SpreadPreviewZoom> previewZoomOf(int zoomType) {
    static const int percents[] = {200, 150, 100, 75, 50, 25, 10};
    static const int multi[][2] = {{2, 1}, {3, 1}, {2, 2}, {3, 2}};
    SpreadPreviewZoom z;
    if (zoomType >= 0 && zoomType <= 6) {
        z.view = SpreadPreviewZoom::Percent;
        z.percent = percents[zoomType];
    } else if (zoomType == 7) {
        z.view = SpreadPreviewZoom::PageWidth;
    } else if (zoomType == 8) {
        z.view = SpreadPreviewZoom::PageHeight;
    } else if (zoomType == 9) {
        z.view = SpreadPreviewZoom::WholePage;
    } else if (zoomType >= 10 && zoomType <= 13) {
        z.view = SpreadPreviewZoom::Multiple;
        z.across = multi[zoomType - 10][0];
        z.down = multi[zoomType - 10][1];
    } else {
        return std::nullopt;
    }
    return z;
}

// The widget inside the scroll area: draws the shown pages, each rendered once per size.
class SpreadPreviewView::Pages : public QWidget {
public:
    explicit Pages(SpreadPreviewView* view) : QWidget(view), m_view(view) {}
    void clearCache() { m_cache.clear(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(128, 128, 128));
        const SpreadPrintDoc* doc = m_view->doc();
        if (!doc) return;
        const double ppp = m_view->pixelsPerPoint();
        const QSize pagePx(qRound(doc->paperSize().width() * ppp), qRound(doc->paperSize().height() * ppp));
        const auto [across, down] = m_view->grid();
        // Pages fill the places row by row from the current page, and places past the last page
        // stay grey. With 2 x 2 places and page 5 of 6 current, k = 0 and 1 draw pages 5 and 6 and
        // k = 2 ends the loop.
        for (int k = 0; k < across * down; ++k) {
            const int page = m_view->currentPage() + k;
            if (page > doc->pageCount()) break;
            const QPoint at(kGap + (k % across) * (pagePx.width() + kGap),
                            kGap + (k / across) * (pagePx.height() + kGap));
            auto it = m_cache.find(page);
            // insert_or_assign replaces an image of an outdated size, so the map holds one image
            // per page at most.
            if (it == m_cache.end() || it->second.size() != pagePx)
                it = m_cache.insert_or_assign(page, doc->pageImage(page, ppp)).first;
            p.fillRect(QRect(at + QPoint(3, 3), pagePx), QColor(64, 64, 64));
            p.drawImage(at, it->second);
        }
    }

private:
    SpreadPreviewView* m_view;
    std::map<int, QImage> m_cache;
};

SpreadPreviewView::SpreadPreviewView(QWidget* parent) : QScrollArea(parent), m_pages(new Pages(this)) {
    setWidget(m_pages);
    // relayout() sets the size of the inner widget; a resizable widget would be stretched by the
    // scroll area instead.
    setWidgetResizable(false);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Dark);
}

SpreadPreviewView::~SpreadPreviewView() = default;

void SpreadPreviewView::setDoc(std::shared_ptr<const SpreadPrintDoc> doc) {
    m_doc = std::move(doc);
    m_pages->clearCache();
    // A shorter document pulls the current page back to its last page, or to 1 when it has none,
    // without emitting pageChanged.
    if (m_page > pageCount()) m_page = std::max(1, pageCount());
    relayout();
}

int SpreadPreviewView::pageCount() const { return m_doc ? m_doc->pageCount() : 0; }

void SpreadPreviewView::setZoom(const SpreadPreviewZoom& zoom) {
    m_zoom = zoom;
    // Choosing a zoom ends the close-up, which would otherwise hide the choice.
    m_zoomedIn = false;
    relayout();
}

void SpreadPreviewView::toggleZoom() {
    m_zoomedIn = !m_zoomedIn;
    relayout();
}

void SpreadPreviewView::setCurrentPage(int page) {
    // The upper bound is held at 1 or more because std::clamp needs low <= high. Clamping before
    // the comparison makes a request beyond the last page, while already there, count as no
    // change, and a pageChanged handler that sets the same page again cannot loop.
    page = std::clamp(page, 1, std::max(1, pageCount()));
    if (page == m_page) return;
    m_page = page;
    relayout();
    emit pageChanged(m_page);
}

int SpreadPreviewView::pagesShown() const {
    if (m_zoomedIn || m_zoom.view != SpreadPreviewZoom::Multiple) return 1;
    return m_zoom.across * m_zoom.down;
}

std::pair<int, int> SpreadPreviewView::grid() const {
    if (pagesShown() == 1) return {1, 1};
    return {m_zoom.across, m_zoom.down};
}

double SpreadPreviewView::pixelsPerPoint() const {
    const double screen = logicalDpiX() / 72.0;
    if (!m_doc) return screen;
    const QSizeF paper = m_doc->paperSize();
    // This is the space without scroll bars, so a bar that appears or goes does not alter the
    // scale.
    const QSize vp = maximumViewportSize();
    const double fitW =
        std::max(1, vp.width() - 2 * kGap - style()->pixelMetric(QStyle::PM_ScrollBarExtent)) / paper.width();
    const double fitH = std::max(1, vp.height() - 2 * kGap) / paper.height();
    if (m_zoomedIn) return screen;
    switch (m_zoom.view) {
        case SpreadPreviewZoom::Percent:
            return screen * m_zoom.percent / 100.0;
        case SpreadPreviewZoom::PageWidth:
            return fitW;
        case SpreadPreviewZoom::PageHeight:
            return fitH;
        case SpreadPreviewZoom::WholePage:
            return std::min(fitW, fitH);
        case SpreadPreviewZoom::Multiple: {
            // There is one gap more than pages: 2 across in 1236 pixels leave 1200 after 3 gaps of
            // 12, or 600 a page if width is the tighter limit. relayout() adds up to the same 12 +
            // 2 * (600 + 12) = 1236.
            const double w =
                std::max(1, vp.width() - (m_zoom.across + 1) * kGap) / (paper.width() * m_zoom.across);
            const double h =
                std::max(1, vp.height() - (m_zoom.down + 1) * kGap) / (paper.height() * m_zoom.down);
            return std::min(w, h);
        }
    }
    return screen;
}

void SpreadPreviewView::relayout() {
    if (!m_doc) {
        m_pages->resize(1, 1);
        return;
    }
    const double ppp = pixelsPerPoint();
    const QSize pagePx(qRound(m_doc->paperSize().width() * ppp), qRound(m_doc->paperSize().height() * ppp));
    const auto [across, down] = grid();
    m_pages->resize(kGap + across * (pagePx.width() + kGap), kGap + down * (pagePx.height() + kGap));
    // Resizing to an unchanged size repaints nothing, so a mere change of page or document needs
    // this call.
    m_pages->update();
}

void SpreadPreviewView::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    relayout();
}
