// The estimate window's printing: "인쇄 F7" and "납품서(&P)" through the drawn page or a report
// layout, and the print options.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "common/AppState.h"
#include "common/Dates.h"
#include "common/Settings.h"
#include "common/Val.h"
#include "common/messages.h"
#include "controls/DateControls.h"
#include "controls/HCText.h"
#include "controls/ucFindBox.h"
#include "controls/windows/ModalOver.h"
#include "db/DbErrorText.h"
#include "db/MainDb.h"
#include "estimates/EstimateGrid.h"
#include "estimates/EstimateLayout.h"
#include "estimates/EstimatePrint.h"
#include "estimates/EstimateReportRun.h"
#include "estimates/EstimateReportValues.h"
#include "estimates/FrmSlip_esti.h"
#include "estimates/FrmSlip_esti_prnopt.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadHelpers.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnPrinters.h"
#include "print/engine/PrnSeal.h"
#include "print/engine/preview/FrmPrintPreview.h"
#include "print/engine/preview/PrepareMailView.h"
#include "services/Lookups.h"
#include "settings/SettingsLoaders.h"

namespace {
const QString kForm = QStringLiteral("Form FrmSlip_esti");

// The default is text because it goes through the same conversion as a saved value. The keys are
// UTF-8 literals and need fromUtf8 to match the Korean names in the settings.
int formSetting(const char* key, const char* def) {
    return int(
        val(getSetting(QStringLiteral("Config_Form"), QString::fromUtf8(key), QString::fromUtf8(def))));
}
int configSetting(const char* key, const char* def) {
    return int(val(getSetting(QStringLiteral("Config"), QString::fromUtf8(key), QString::fromUtf8(def))));
}

// The query may throw DbError. It reaches PrintEsti_Direct through printData and is caught there.
QVariantMap officeRow(int office) {
    return recordRowMap(mainDb().query(QStringLiteral("SELECT * FROM office WHERE code = ?"), {office}), 0);
}

}  // namespace

// Printing needs a stored estimate. Both print paths call this first, so lines that exist only on
// the screen are not printed.
bool FrmSlip_esti::estimateShown() {
    if (!code().isEmpty()) return true;
    msgInfo(QStringLiteral("등록된 견적 내역이 없습니다. 견적 내역을 등록하신 후 인쇄를 하세요."));
    return false;
}

// The report layout is used when the setting is 1, or for kind 0 under business type 2. With the
// setting at 0 and business type 2, kind 1 still goes to the drawn page.
void FrmSlip_esti::printEstimate(int kind) {
    const bool report =
        formSetting("견적서양식종류", "0") == 1 || (kind == 0 && appState().options.businessType() == 2);
    if (report)
        PrintEsti_Crysral(kind);
    else
        PrintEsti_Direct(kind);
}

// No result is read from the dialog: it saves its choices to the settings, and each print reads
// them again.
void FrmSlip_esti::openPrintOptions() {
    FrmSlip_esti_prnopt dlg(this);
    showModalOver(&dlg, this);
}

// Collects everything the drawn page needs from the screen, so the drawing itself does not touch
// the widgets. It can throw DbError because the office row is read from the database.
EstimatePrintData FrmSlip_esti::printData(int kind) {
    using namespace esticol;
    EstimatePrintData d;
    d.kind = kind;
    d.code = code();
    d.customerName = getCustName(fbCust->code(), false);
    d.customerTel = pnlInfo[0]->text();
    d.customerFax = pnlInfo[1]->text();
    d.title = htField[3]->text();
    d.refer = htField[0]->text();
    d.amountText = htField[4]->text();
    d.words = lblHanKum->text();
    d.estimateDate = hdField[0]->text();
    d.deliveryDate = hdField[1]->text();
    d.payTerms = cboField[0]->currentText();
    d.validity = cboField[1]->currentText();
    d.memo = txtBigo->toPlainText();
    d.vatKind = chosenVat();
    d.vatHide = chkVatHide->isChecked();
    d.office = officeRow(appState().loginOffice);
    // The order here fixes the meaning of gridWidths by position; changing it would give the
    // widths to the wrong columns on paper.
    const int cols[kEstimatePrintCols] = {Name, Spec, Unit, Qty, Price, Amount, Vat, Total, Remark};
    // A hidden column gets width 0, which is how hiding the VAT columns reaches the printed page.
    for (int i = 0; i < kEstimatePrintCols; ++i)
        d.gridWidths[size_t(i)] = spList->colHidden(cols[i]) ? 0 : spList->colWidth(cols[i]);
    // The last grid row is the input row and is left out: with maxRows() at 5, rows 1 to 4 are
    // printed. An empty grid gives no lines.
    for (int r = 1; r < spList->maxRows(); ++r) {
        EstimatePrintLine l;
        l.name = getSpreadText(*spList, Name, r);
        l.spec = getSpreadText(*spList, Spec, r);
        l.unit = getSpreadText(*spList, Unit, r);
        l.remark = getSpreadText(*spList, Remark, r);
        l.productCode = getSpreadText(*spList, PCode, r);
        l.qty = spList->getNumber(Qty, r);
        l.price = spList->getNumber(Price, r);
        l.amount = spList->getNumber(Amount, r);
        l.vat = spList->getNumber(Vat, r);
        l.total = spList->getNumber(Total, r);
        d.lines.push_back(l);
    }
    return d;
}

// Shared by both print paths: draw fills the preview's paper, and the result says whether the user
// confirmed printing there. If preparing the mail view fails, the error is shown and the preview
// still opens.
bool FrmSlip_esti::previewPages(const std::function<void(PrnOutput*)>& draw) {
    FrmPrintPreview pv(this);
    try {
        PrepareMailView(mainDb(), pv, fbCust->code(),
                        QStringLiteral("[") + appState().companyName + QStringLiteral("]견적서"));
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("PrintEsti_Direct"), kForm);
    }
    draw(pv.picPaper());
    showModalOver(&pv, this);
    // Read while pv still exists. prnEnd then closes the preview drawing, so a following print has
    // to call prnInit again.
    const bool ok = pv.PrnOK();
    prnEnd();
    return ok;
}

void FrmSlip_esti::PrintEsti_Direct(int kind) {
    if (!estimateShown()) return;
    const EstimatePrintSettings s = loadEstimatePrintSettings();
    if (!prnPrinterCanTakeJob(s.printer)) {
        msgInfo(QStringLiteral("시스템에 설치된 프린터를 찾을 수 없습니다."));
        return;
    }
    const QString path = getStampImagePath(3);
    // The seal image is loaded again only when its path differs from the last one, and the loaded
    // image is kept in m_seal between prints.
    if (path != m_sSealPath) {
        m_sSealPath = path;
        prnLoadSealImage(path, m_seal, QStringLiteral("FrmSlip_esti"));
    }
    EstimatePrintData d;
    try {
        d = printData(kind);
    } catch (const DbError& e) {
        showTrappedError(e, QStringLiteral("PrintEsti_Direct"), kForm);
        return;
    }
    // A failure here is shown but does not stop the print, unlike a failure in printData above,
    // which leaves nothing to draw.
    if (s.printBarcode == 1) {
        try {
            fillEstimateBarcodes(mainDb(), d);
        } catch (const DbError& e) {
            showTrappedError(e, QStringLiteral("PrintEsti_Data"), kForm);
        }
    }
    // One routine draws both the preview and the job, so what was previewed is what gets printed.
    // It begins with prnInit because each run needs its own output set up.
    const auto pass = [&](PrnOutput* out) {
        prnInit(out, s.printer, s.marginLeft, s.marginTop, 1, kScaleCentimetres);
        drawEstimateDocument(d, s, m_seal);
    };
    if (!previewPages(pass)) return;
    // The null output selects the real job instead of a preview paper. prnEndDoc finishes the
    // document before prnEnd closes the drawing.
    pass(nullptr);
    prnEndDoc();
    prnEnd();
}

// Gathers settings and screen values, lets buildEstimateReport turn them into a file, a selection
// and values, and hands that job to runEstimateReport.
void FrmSlip_esti::PrintEsti_Crysral(int kind) {
    if (!estimateShown()) return;
    const ProgramOptions& o = appState().options;
    EstimateReportInput in;
    in.kind = kind;
    in.businessType = o.businessType();
    in.printSpec = formSetting("견적서규격인쇄", "1");
    in.printBarcode = formSetting("견적서바코드인쇄", "0");
    in.dateForm = configSetting("견적년월만인쇄", "0");
    in.printNumber = configSetting("견적번호인쇄", "1");
    in.useSites = o.useConstructionSites();
    in.code = code();
    in.words = lblHanKum->text();
    in.amountText = htField[4]->text();
    in.vatKind = chosenVat();
    in.vatHide = chkVatHide->isChecked();
    in.vatRounding = o.vatRoundingSetting();
    in.qtyDecimals = o.qtyDecimals();
    in.priceDecimals = o.priceDecimals();
    in.amountDecimals = o.amountDecimals();
    in.estimateDate = hdField[0]->text();
    in.deliveryDate = hdField[1]->text();
    in.person = fbUser->text();
    in.siteName = fbConst->text();
    EstimateReportJob job;
    try {
        // The site's contact data is read only when sites are in use, the business type is 2 and a
        // site is chosen. siteFound is set only if the row exists.
        if (in.useSites && in.businessType == 2 && !fbConst->code().isEmpty()) {
            const Recordset rs =
                mainDb().query(QStringLiteral("SELECT charge2, con_tel, con_fax FROM constrt WHERE code = ?"),
                               {fbConst->code().toLongLong()});
            if (rs.rowCount() > 0) {
                in.siteFound = true;
                in.sitePerson = rs.value(0, 0).toString();
                in.siteTel = rs.value(0, 1).toString();
                in.siteFax = rs.value(0, 2).toString();
            }
        }
        const EstimateReportRequest req = buildEstimateReport(in);
        job.path = QDir(appState().rptFolder).filePath(req.file);
        job.selection = req.selection;
        job.values = req.values;
        // The same key is given to the margin dialog in FrmSlip_esti_prnopt::openMargins; the two
        // must stay equal or margins set there would not reach the report.
        job.setting = loadCRPTSetting(QStringLiteral("FrmSlip_esti0"));
        // The runner supplies the drawing and this window supplies the preview, which reports back
        // whether printing was confirmed.
        const EstimateReportOutcome out = runEstimateReport(
            mainDb(), job,
            [this](const std::function<void(PrnOutput*)>& draw) { return previewPages(draw); });
        if (out.failed)
            showTrappedError(out.number, out.description, QStringLiteral("PrintEsti_Crysral"), kForm);
    } catch (const DbError& e) {
        // An exception can leave previewPages before its own prnEnd, so the drawing is closed here
        // before the message is shown.
        prnEnd();
        showTrappedError(e, QStringLiteral("PrintEsti_Crysral"), kForm);
    }
}
