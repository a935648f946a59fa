/*
 * Prints an estimate through a parsed layout: loading turns the stored rows into maps, then
 * drawing walks the layout's items and sends them to the print engine. All texts pass through one
 * filler that swaps placeholders for values and holds the current page and estimate line, so the
 * drawing loop must update it before a text is filled. Items outside the band repeat on each page,
 * while cells are drawn once per estimate line. A separate routine copies the bundled layout files
 * into a folder.
 */
#include "estimates/EstimateLayout.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "common/AppState.h"
#include "common/NumberFormat.h"
#include "common/Val.h"
#include "db/Connection.h"
#include "print/engine/PrintEngine.h"
#include "print/engine/PrnWon.h"

namespace {
// Each name serves both as the resource name and as the file name in the target folder, so the two
// must stay the same.
const QStringList kLayoutFiles = {QStringLiteral("견적서.rpt"), QStringLiteral("견적서규격무.rpt"),
                                  QStringLiteral("납품서.rpt"), QStringLiteral("납품서규격무.rpt"),
                                  QStringLiteral("견적서_BrenikCS.rpt")};

// An empty form prints the value as it is. Any form other than qty and price, not just amount,
// ends at the last return and takes the amount decimals.
QString formatted(const QVariant& v, const QString& form, const NamedValues& values) {
    if (form.isEmpty()) return v.toString();
    const double x = val(v);
    if (form == QLatin1String("qty"))
        return formatAmount(x, int(val(namedValue(values, QStringLiteral("QntDecNum")))), true, true);
    if (form == QLatin1String("price"))
        return formatAmount(x, int(val(namedValue(values, QStringLiteral("PriDecNum")))), true, true);
    return formatAmount(x, appState().options.amountDecimals(), true, false);
}

// Keeps a reference to the data, which must outlive it. While line is null, {no} and the columns
// of an estimate line print as empty text.
struct Filler {
    const EstimateLayoutData& d;
    int page = 1, pages = 1;
    const QVariantMap* line = nullptr;
    int no = 0;

    // Text between matches is copied unchanged, and inserted values are not searched for further
    // placeholders. On page 2 of 3, "{page}/{pages}" becomes "2/3".
    QString fill(const QString& text) const {
        QString out;
        int last = 0;
        for (auto it = estimateLayoutPlaceholder().globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            out += text.mid(last, m.capturedStart() - last);
            out += value(m.captured(1), m.captured(2));
            last = m.capturedEnd();
        }
        out += text.mid(last);
        // Runs after the values are in, so a "\" that comes from the database is converted like
        // one typed in the layout.
        return prnWonText(out);
    }
    // The page marks are tested before the named values, so a named value called page, pages or no
    // is never reached. A form has effect only on table columns. The column is lowered to match
    // the keys made by recordRowMap.
    QString value(const QString& name, const QString& form) const {
        if (name == QLatin1String("page")) return QString::number(page);
        if (name == QLatin1String("pages")) return QString::number(pages);
        if (name == QLatin1String("no")) return line ? QString::number(no) : QString();
        const int dot = name.indexOf(QLatin1Char('.'));
        if (dot < 0) return namedValue(d.values, name);
        const QString table = name.left(dot), col = name.mid(dot + 1).toLower();
        const QVariantMap* row = table == QLatin1String("estimate_m") ? &d.head
                                 : table == QLatin1String("customer") ? &d.customer
                                 : table == QLatin1String("office")   ? &d.office
                                                                      : line;
        return row ? formatted(row->value(col), form, d.values) : QString();
    }
};

// The height is passed apart from the item because a cell has none of its own: it follows from the
// band slot.
void drawText(const EstimateLayoutItem& it, double y, const QString& text) {
    printTextAbs(it.x, y, text, 0, it.size, it.bold, QString(), it.align);
}

}  // namespace

EstimateLayoutData loadEstimateLayoutData(Connection& db, const QString& code, const NamedValues& values) {
    EstimateLayoutData d;
    d.values = values;
    d.head = recordRowMap(db.query(QStringLiteral("SELECT * FROM estimate_m WHERE code = ?"), {code}), 0);
    // The customer and office are found through the head's ccode and ocode, so without a head only
    // the named values are returned.
    if (d.head.isEmpty()) return d;
    d.customer = recordRowMap(db.query(QStringLiteral("SELECT * FROM customer WHERE code = ?"),
                                       {d.head.value(QStringLiteral("ccode"))}),
                              0);
    d.office = recordRowMap(db.query(QStringLiteral("SELECT * FROM office WHERE code = ?"),
                                     {d.head.value(QStringLiteral("ocode"))}),
                            0);
    const Recordset rs =
        db.query(QStringLiteral("SELECT *, amount + vat AS total FROM estimate_d WHERE mcode = ?"
                                " ORDER BY Seq"),
                 {code});
    for (int r = 0; r < rs.rowCount(); ++r) d.lines.push_back(recordRowMap(rs, r));
    return d;
}

void drawEstimateLayout(const EstimateLayout& lay, const EstimateLayoutData& data) {
    Filler fill{data};
    const int n = int(data.lines.size());
    const int perPage = std::max(lay.bandRows, 1);
    // Rounds up in whole numbers: 25 lines at 12 rows give (25 - 1) / 12 + 1 = 3 pages, 24 lines
    // give 2. It is set before anything is drawn because {pages} may stand on the first page.
    fill.pages = lay.bandRows > 0 && n > 0 ? (n - 1) / perPage + 1 : 1;
    const auto pageItems = [&] {
        for (const EstimateLayoutItem& it : lay.items) {
            switch (it.kind) {
                case EstimateLayoutItem::Text:
                    drawText(it, it.y, fill.fill(it.text));
                    break;
                case EstimateLayoutItem::Lines: {
                    double outY = 0;
                    QString t = fill.fill(it.text);
                    // Reduces all breaks to "\n" before expanding them, else an existing "\r\n"
                    // would become "\r\r\n".
                    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                        .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
                    printTextLinesAbs(it.x, it.y, t, it.maxLines, it.bytes, 0, it.size, it.bold, outY);
                    break;
                }
                case EstimateLayoutItem::Line:
                case EstimateLayoutItem::Box:
                    printLineAbs(it.x, it.y, it.x2, it.y2, it.width, 0, it.kind == EstimateLayoutItem::Line,
                                 0, false);
                    break;
                // Cell and End items depend on the band slot and are drawn further down.
                default:
                    break;
            }
        }
    };
    pageItems();
    int slot = 0;
    for (int i = 0; i < n && lay.bandRows > 0; ++i) {
        if (slot == perPage) {
            prnNewPage();
            ++fill.page;
            slot = 0;
            pageItems();
        }
        fill.line = &data.lines[size_t(i)];
        fill.no = i + 1;
        const double y = lay.bandY + slot * lay.bandStep;
        for (const EstimateLayoutItem& it : lay.items)
            if (it.kind == EstimateLayoutItem::Cell) drawText(it, y, fill.fill(it.text));
        ++slot;
    }
    fill.line = nullptr;
    // slot is now the first free row of the last page. A full page has no room, so the end text is
    // left out; without any lines it lands on the band's first row.
    if (lay.bandRows > 0 && slot < perPage)
        for (const EstimateLayoutItem& it : lay.items)
            if (it.kind == EstimateLayoutItem::End)
                printTextAbs(it.x, lay.bandY + slot * lay.bandStep, fill.fill(it.text), 0, it.size, false,
                             QString(), 0);
}

// When two columns share a name the later one stays, so the total appended by the line query wins
// over a stored column of that name.
QVariantMap recordRowMap(const Recordset& rs, int row) {
    QVariantMap m;
    if (row >= rs.rowCount()) return m;
    for (int c = 0; c < rs.columnCount(); ++c) m.insert(rs.columns().at(c).toLower(), rs.value(row, c));
    return m;
}

void writeEstimateLayouts(const QString& folder) {
    Q_INIT_RESOURCE(EstimateLayouts);  // the resources of a static library
    QDir().mkpath(folder);
    for (const QString& name : kLayoutFiles) {
        const QString target = QDir(folder).filePath(name);
        // A layout already in the folder is kept, so changes made to it survive.
        if (QFile::exists(target)) continue;
        QFile::copy(QStringLiteral(":/estimates/RPT/") + name, target);
        // Files copied out of Qt resources are read-only; the owner's write permission lets the
        // layout be edited.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }
}
