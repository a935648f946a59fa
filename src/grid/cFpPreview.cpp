/*
 * Prints a grid either at once or through a modal preview, after filling the shared print run and
 * the grid's print settings. SetAppName writes to the same run and belongs before SpreadPreview,
 * which shows a message while the name is empty.
 */
#include "grid/cFpPreview.h"

#include <QApplication>
#include <memory>

#include "common/messages.h"
#include "grid/FrmSPPrint_Preview.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadPrint.h"
#include "grid/SpreadPrintSettings.h"
#include "grid/SpreadPrinter.h"

namespace {
std::unique_ptr<cFpPreview> g_instance;
}

// After a release the next call makes a new object.
cFpPreview& fpPreviewInstance() {
    if (!g_instance) g_instance = std::make_unique<cFpPreview>();
    return *g_instance;
}

void releaseFpPreviewInstance() { g_instance.reset(); }

cFpPreview::cFpPreview() = default;

cFpPreview::~cFpPreview() {
    // Dialogs opened from the preview are its children and go with it.
    delete m_preview.data();
}

void cFpPreview::SetAppName(const QString& sName) { printRun().appName = sName; }

// The active window becomes the parent and may destroy the preview first; the QPointer then turns
// null and a new one is made.
FrmSPPrint_Preview* cFpPreview::previewWindow() {
    if (!m_preview) m_preview = new FrmSPPrint_Preview(QApplication::activeWindow());
    return m_preview;
}

bool cFpPreview::SpreadPreview(SpreadGrid* grid, const QString& sRegKey, const QString& sTitle,
                               const QString& sHeadLeft, const QString& sHeadCenter, int printOT,
                               double fLeft, double fRight, double fTop, double fBottom, bool bPrintFoot,
                               int iPrintScalingMethod, const QString& sPrintFootText, bool bSkipPreview) {
    if (!grid) return false;
    SpreadPrintRun& run = printRun();
    run.grid = grid;
    run.scaling = iPrintScalingMethod;
    SpreadPrintSettings& s = spreadPrintSettings(grid);
    s.scalingMethod = iPrintScalingMethod != 0 ? 1 : 0;
    if (run.appName.isEmpty()) msgPlain(QStringLiteral("사용 프로그램이 설정되지 않았습니다."));
    run.regKey = sRegKey;
    applyPrintSetup(grid, sTitle, sHeadLeft, sHeadCenter, printOT, fLeft, fRight, fTop, fBottom, bPrintFoot,
                    sPrintFootText);
    bool ok = false;
    const int zoom = storedPrintValue(QStringLiteral("PrintZoomType"), QStringLiteral("8")).toInt(&ok);
    // A stored text that is no number falls back to 8.
    run.zoomType = ok ? zoom : 8;

    if (bSkipPreview) {
        s.printType = SpreadPrintType::All;
        return printSpread(grid);
    }
    FrmSPPrint_Preview* w = previewWindow();
    w->exec();
    // Read before the delete, since the flag lives in the window.
    const bool printed = w->m_bPrintedOK;
    delete m_preview.data();
    return printed;
}
