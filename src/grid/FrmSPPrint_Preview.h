#pragma once
// Print preview of the current print run's grid: page through the printed pages,
// switch the zoom, open the print and page set-up dialogs.
#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class SpreadPreviewView;
class SpreadPrintDoc;

class FrmSPPrint_Preview : public QDialog {
    Q_OBJECT
public:
    explicit FrmSPPrint_Preview(QWidget* parent = nullptr);
    ~FrmSPPrint_Preview() override;

    // Set by the print dialog once it printed.
    bool m_bPrintedOK = false;

    void SetupToolbar();
    // Toolbar buttons by their toolbar column: 2 Next, 4 Previous, 6 Zoom, 8 Print, 10 Setup, 16 Close.
    void DisableButton(int col);
    void EnableButton(int col);
    void UpdatePageCount();
    void setZoomType(int zoomType);

    // Lays the pages out again from the grid's print settings (after a dialog changed them).
    void refreshPages();
    SpreadPreviewView* view() const { return m_view; }
    int currentPage() const;
    int printedPages() const;

    QPushButton* btnNext = nullptr;
    QPushButton* btnPrevious = nullptr;
    QPushButton* btnZoom = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnSetup = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblPages = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    SpreadPreviewView* m_view;
    QWidget* m_toolbar = nullptr;
    QPushButton* button(int col) const;
    void refreshButtons();
    void nextPage();
    void previousPage();
    void openPrintDialog();
    void openPageSetup();
};
