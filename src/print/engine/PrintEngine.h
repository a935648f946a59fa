#pragma once
// The print engine: the drawing layer of every printed document. One job at a time, on the
// printer (a PDF file when the PC has no printer or the job's printer is "PDF") or on a surface
// lent by the caller (the paper of the page preview). Three coordinate systems:
// - the character grid of jobs in inches: x in columns of 1/15 inch, y in lines of 1/6 inch, both
//   from the margins; lines join cell centres; a text coordinate of 0 keeps the current position;
// - absolute positions in the job's scale units plus the margins;
// - form positions in scale units without margins.
// On a preview surface only page 1 is drawn, texts are never bold and pen widths are halved.
#include <QImage>
#include <QString>
#include <memory>

#include "print/engine/PrnOutput.h"

struct PrnJob {
    PrnOutput* prnOutput = nullptr;
    int prnToPrinter = 0;  // 1 printer, 0 preview surface
    qint16 prnPageNo = 0;
    double prnLeftMargin = 0;
    double prnTopMargin = 0;
    QString prnSavedPrinter;                    // the printer current before the job switched printers
    std::unique_ptr<PrnOutput> ownedOutput;     // the printer output the engine made for the job
    QString docName = QStringLiteral("Zorim");  // title of the printer jobs
    // Texts of the statement forms, set by the statement printing before it draws a page.
    QString statementTitle;
    QString supplierCopyCaption;
    QString recipientCopyCaption;
};

// The job state (one for the program).
PrnJob& prnJob();
// The surface is going away: the job lets go of it.
void prnForgetOutput(PrnOutput* output);
// The PDF file the next job without a printer writes ("" = a new file in the program folder's
// "PDF" folder); it is used once.
void prnSetPdfFile(const QString& path);
// The PDF file of the last job that wrote one.
QString prnLastPdfFile();
// The paper of the next job on the printer (A4 unless set); it is used once.
void prnSetJobPage(const PrnPageSize& page);
// A preprinted-paper layout of the next job: when that job goes to the PDF file printer, the
// notice after it says that the form is not printed on this paper and names blank, the paper
// kind that prints it. Used once.
void prnSetJobPreprinted(const QString& paper, const QString& blank);

// Job control
void prnInit(PrnOutput* surface, const QString& printerName, double leftMargin, double topMargin, int copies,
             int scaleMode);
void prnNewPage();
// The caller's end of the document on the printer (sends it); false on a preview or without a job.
bool prnEndDoc();
void prnEnd();
void prnSelectPrinter(const QString& deviceName);
int prnSetScaleMode(int scaleMode);

// Fonts and measuring
void prnSetFont(int size, int boldMode);
void prnSetFontEx(const QString& fontName, int fontSize, qint32 colour);
double prnTextWidth(const QString& text);
double prnTextHeight(const QString& text);

// Character grid (jobs in inches)
void prnMoveTo(double y, double x);
void prnText(double y, double x, const QString& text, int fontSize = 0, bool bold = false, int align = 0,
             double rightX = 0);
// Up to two lines of bytesPerLine; a trailing count (" 외 6건") is never broken.
void prnTextTwoLines(const QString& text, int bytesPerLine, double y, double x);
void prnTextLines(const QString& text, double y, double x, int maxLines = 0);
void prnLine(double y1, double x1, double y2, double x2, int width = 1, qint32 colour = 0, bool box = false);
void prnPicture(const QImage& picture, double y, double x, double width, double height);

// Absolute positions (margins added)
void printTextAbs(double x, double y, const QString& text, qint32 colour = 0, int fontSize = 0,
                  bool bold = false, const QString& fontName = QString(), int align = 0);
void printTextLinesAbs(double x, double y, const QString& text, int maxLines, int bytesPerLine, qint32 colour,
                       double fontSize, bool bold, double& outY, bool centred = false);
void printTextFitAbs(const QString& text, int bytesPerLine, double y, double x, bool bold = false,
                     int fontSize = 0, double boxWidth = 0);
void printLineAbs(double x1, double y1, double x2 = -1, double y2 = -1, int width = 1, qint32 colour = 0,
                  bool lineOnly = true, int drawStyle = 0, bool filled = false);
void printPictureAbs(const QImage& picture, double x, double y, double width, double height);

// Form positions (no margins)
void prnFormLine(double x1, double y1, double x2, double y2, int width, qint32 colour, bool lineOnly = false,
                 int drawStyle = 0);
// A text given the height of its line step or box (scale units, 0 none) is drawn at the largest
// size up to fontSize, in half points, whose line fits that height.
void prnFormText(double x, double y, const QString& text, qint32 colour, int fontSize, bool bold,
                 double height = 0);
// The size prnFormText draws text at with the output's font: fontSize when the line fits height.
double prnFittedFontSize(const QString& text, double fontSize, double height);

// The pen width on a preview: half, rounded to the even neighbour, at least 1.
int previewPenWidth(int width);
