#pragma once
// Address labels on sheets of 2 x 8 labels (Latech LPT-2101): where each label goes and how it
// is printed through the print engine, in millimetres from the page's corner.
#include <QList>
#include <QPointF>
#include <QString>

struct DmAddressee {
    QString name, addr1, addr2, zip, tel;
};

struct DmPrintSettings {
    int startPos = 1;  // 1 .. 16, the first label used on the first sheet
    double topMm = 0;
    double leftMm = 0;
    bool printTel = true;
};

inline constexpr int kDmLabelsAcross = 2;
inline constexpr int kDmLabelsPerSheet = 16;
inline constexpr double kDmPitchX = 102.06;
inline constexpr double kDmPitchY = 33.86;
inline constexpr int kDmNameBytes = 27;

// The sheet model of the combo box: its caption and item data.
inline const QString kDmSheetModel = QStringLiteral("레이테크(Latech) LPT-2101 (2x8)");

// The origin of the label at position index p (0 .. 15) of a sheet, margins included.
QPointF dmLabelOrigin(int p, double topMm, double leftMm);
// The zip code spread over seven places filled from the right, one blank between places.
QString dmSpreadZip(const QString& zip);
// The number at the start of a margin text (0 when there is none).
double dmLeadingNumber(const QString& text);

// Prints the labels on the printer (one page per sheet); false when no addressee was given.
bool printDmLabels(const QList<DmAddressee>& rows, const DmPrintSettings& s, const QString& printerName);
