#pragma once
// The one grid print object of the program: every list and report window prints
// its grid with SpreadPreview, under its own grid key (by convention its name).
#include <QPointer>
#include <QString>

#include "grid/FrmSPPrint_Preview.h"

class SpreadGrid;

class cFpPreview {
public:
    cFpPreview();
    ~cFpPreview();  // closes the print windows
    cFpPreview(const cFpPreview&) = delete;
    cFpPreview& operator=(const cFpPreview&) = delete;

    // Prints grid with the set-up stored under sRegKey (defaults: the orientation
    // printOT, 1 portrait or 2 landscape, and the margins in inches), the standard
    // header (sTitle, sHeadLeft, sHeadCenter) and footer (sPrintFootText, then page
    // and print date when bPrintFoot). iPrintScalingMethod 0 does not offer fitting
    // to the page. With bSkipPreview all pages print at once; otherwise the preview
    // opens. True when the grid was printed.
    bool SpreadPreview(SpreadGrid* grid, const QString& sRegKey, const QString& sTitle,
                       const QString& sHeadLeft, const QString& sHeadCenter, int printOT, double fLeft,
                       double fRight, double fTop, double fBottom, bool bPrintFoot, int iPrintScalingMethod,
                       const QString& sPrintFootText, bool bSkipPreview);
    // The settings application name of the stored set-ups (the program title).
    void SetAppName(const QString& sName);

    // The preview window, made when there is none.
    FrmSPPrint_Preview* previewWindow();
    // The preview window while one exists.
    FrmSPPrint_Preview* currentPreview() const { return m_preview; }

private:
    QPointer<FrmSPPrint_Preview> m_preview;
};

// The shared print object, made on first use.
cFpPreview& fpPreviewInstance();
// Releases the shared print object at program end (closes its windows).
void releaseFpPreviewInstance();
