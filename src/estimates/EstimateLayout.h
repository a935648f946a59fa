#pragma once
// The program's own report layouts of estimates and delivery notes (the RPT folder's
// "견적서.rpt", "납품서.rpt", ...): UTF-8 text files whose first line is "ZORIM-LAYOUT 1", then one
// item a line, positions in centimetres from the page's top-left corner:
//   margins <top> <left>                           the layout's own margins
//   text <x> <y> <size> <flags> <text>             flags: l, c or r (alignment), b (bold), "-" none
//   lines <x> <y> <size> <max lines> <bytes> <text>  wrapped at bytes, split at line breaks
//   line <x1> <y1> <x2> <y2> <width>, box <x1> <y1> <x2> <y2> <width>
//   band <y> <step> <rows>                         the estimate's lines, rows a page
//   cell <x> <size> <flags> <text>                 a text of each line of the band
//   end <x> <size> <text>                          after the last line when the page has room
// Texts hold placeholders: {name} a named value, {estimate_m.col}, {customer.col}, {office.col},
// in cells {estimate_d.col} (":qty", ":price" or ":amount" formats a number) and {no}; {page}
// and {pages}. A "\" prints as the won sign. Lines starting with "#" are comments.
#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

#include "estimates/EstimateReportValues.h"

class QRegularExpression;

class Connection;
class Recordset;

struct EstimateLayoutItem {
    enum Kind { Text, Lines, Line, Box, Cell, End };
    Kind kind = Text;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    int size = 10, width = 1, maxLines = 0, bytes = 0;
    int align = 0;  // 0 left, 1 centred, 2 right
    bool bold = false;
    QString text;
};

struct EstimateLayout {
    double marginTop = 1, marginLeft = 1;
    double bandY = 0, bandStep = 0.8;
    int bandRows = 0;  // 0: the layout has no band
    std::vector<EstimateLayoutItem> items;
};

// The layout of the file; nullopt with why when the file is missing or no such layout.
std::optional<EstimateLayout> readEstimateLayout(const QString& path, QString& why);
// The text of a layout file; a number out of its field's range is refused with its line.
std::optional<EstimateLayout> parseEstimateLayout(const QString& text, QString& why);
// A placeholder of a layout text: "{name}" or "{name:form}".
const QRegularExpression& estimateLayoutPlaceholder();

// What a layout prints of one estimate.
struct EstimateLayoutData {
    QVariantMap head, customer, office;
    std::vector<QVariantMap> lines;
    NamedValues values;
};
// The estimate code's rows (empty maps when it is not stored). Throws DbError.
EstimateLayoutData loadEstimateLayoutData(Connection& db, const QString& code, const NamedValues& values);

// A row of rs as column (lower case) -> value; empty when rs has no such row.
QVariantMap recordRowMap(const Recordset& rs, int row);

// Draws every page on the job now started (scale mode centimetres).
void drawEstimateLayout(const EstimateLayout& layout, const EstimateLayoutData& data);

// Writes the layouts kept with the program into folder, each only when the folder lacks it.
void writeEstimateLayouts(const QString& folder);
