#pragma once
// The page view of the print preview: shows one or several pages of a grid
// print at a zoom, and switches between that view and a close-up.
#include <QScrollArea>
#include <memory>
#include <optional>

class SpreadPrintDoc;

struct SpreadPreviewZoom {
    enum View { WholePage = 0, Percent = 2, PageWidth = 3, PageHeight = 4, Multiple = 5 };
    View view = PageHeight;
    int percent = 100;
    int across = 1, down = 1;
};

// The texts of the zoom types 0..13, as the page set-up list shows them.
QStringList previewZoomTexts();
// The view of a zoom type; none outside 0..13.
std::optional<SpreadPreviewZoom> previewZoomOf(int zoomType);

class SpreadPreviewView : public QScrollArea {
    Q_OBJECT
public:
    explicit SpreadPreviewView(QWidget* parent = nullptr);
    ~SpreadPreviewView() override;

    void setDoc(std::shared_ptr<const SpreadPrintDoc> doc);
    const SpreadPrintDoc* doc() const { return m_doc.get(); }
    int pageCount() const;

    void setZoom(const SpreadPreviewZoom& zoom);
    SpreadPreviewZoom zoom() const { return m_zoom; }
    // Switches between the chosen view and a close-up of the current page at 100%.
    void toggleZoom();
    bool zoomedIn() const { return m_zoomedIn; }

    int currentPage() const { return m_page; }
    void setCurrentPage(int page);
    // Pages shown at once.
    int pagesShown() const;
    // Pixels per point of the pages as now shown.
    double pixelsPerPoint() const;
    // Pages across and down as now shown.
    std::pair<int, int> grid() const;

signals:
    void pageChanged(int page);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    class Pages;
    Pages* m_pages;
    std::shared_ptr<const SpreadPrintDoc> m_doc;
    SpreadPreviewZoom m_zoom;
    bool m_zoomedIn = false;
    int m_page = 1;
    void relayout();
};
