/*
 * Keeps window and grid layouts as sections of INI files. Each read or write opens its own IniFile
 * on the path, and a write sets its values and saves at once, so nothing is held here between
 * calls. The path comes from the form name and suffix, a grid's sections from its key plus
 * _ColsWidth, _General or _RPTCOL; a value is found again only with the same names. Layout numbers
 * are read through cut9 and layoutNumber, so a damaged entry counts as a missing one.
 */
#include "common/LayoutFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRectF>

#include "common/AppState.h"
#include "common/IniFile.h"
#include "common/messages.h"

namespace {
QString cut9(const QString& v) { return v.left(9).trimmed(); }

// Seven significant digits: 1234.5678 is stored as "1234.568", which fits the 9 characters that
// cut9 keeps on reading.
QString numberText(double v) { return QString::number(v, 'g', 7); }  // single precision

bool writeValue(const QString& path, const QString& section, const QString& key, const QString& value) {
    IniFile ini(path);
    ini.setValue(section, key, value);
    return ini.save();
}
}  // namespace

QString formIniFolder() { return QDir(appState().programFolder).filePath(QStringLiteral("FormIni")); }

QString layoutFilePath(const QString& formName, const QString& suffix) {
    return QDir(formIniFolder()).filePath(formName + suffix + QStringLiteral(".ini"));
}

// Index 0 is a group member too: ("Grid", 0) gives "Grid_0", and only a negative index gives the
// bare name.
QString gridKey(const QString& gridName, int index) {
    return index < 0 ? gridName : gridName + QLatin1Char('_') + QString::number(index);
}

// The default goes through cut9 as well, so a default longer than 9 characters comes back
// shortened.
QString readLayoutValue(const QString& path, const QString& section, const QString& key, const QString& def) {
    return cut9(IniFile(path).value(section, key, def));
}

// "12.5" gives 12.5, but "12pt" and an empty text give nullopt, not 0, so callers can tell a
// missing entry from a stored zero.
std::optional<double> layoutNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// Each field is read on its own: a file without the section still gives a FormPosition, with its
// fields empty, so callers must test each one before use.
std::optional<FormPosition> readFormPosition(const QString& path) {
    if (!QFileInfo::exists(path)) return std::nullopt;
    const IniFile ini(path);
    const QString s = QStringLiteral("FormPosition");
    FormPosition p;
    p.left = layoutNumber(cut9(ini.value(s, QStringLiteral("Left"))));
    p.top = layoutNumber(cut9(ini.value(s, QStringLiteral("Top"))));
    p.width = layoutNumber(cut9(ini.value(s, QStringLiteral("Width"))));
    p.height = layoutNumber(cut9(ini.value(s, QStringLiteral("Height"))));
    if (auto st = layoutNumber(cut9(ini.value(s, QStringLiteral("WindowState")))))
        p.windowState = static_cast<int>(*st);
    return p;
}

bool writeFormPosition(const QString& path, int windowState, const std::optional<QRectF>& r) {
    IniFile ini(path);
    const QString s = QStringLiteral("FormPosition");
    ini.setValue(s, QStringLiteral("WindowState"), QString::number(windowState));
    // Without a rectangle the four place keys are not set here; only WindowState is.
    if (r) {
        ini.setValue(s, QStringLiteral("Left"), numberText(r->left()));
        ini.setValue(s, QStringLiteral("Top"), numberText(r->top()));
        ini.setValue(s, QStringLiteral("Width"), numberText(r->width()));
        ini.setValue(s, QStringLiteral("Height"), numberText(r->height()));
    }
    return ini.save();
}

GridLayout readGridLayout(const QString& path, const QString& key, int columnCount) {
    GridLayout g;
    if (!QFileInfo::exists(path)) return g;
    const IniFile ini(path);
    const QString widths = key + QStringLiteral("_ColsWidth");
    // A column without a numeric width gets no entry, so the map can have gaps.
    for (int c = 1; c <= columnCount; ++c)
        if (auto w = layoutNumber(cut9(ini.value(widths, QString::number(c))))) g.columnWidths.insert(c, *w);
    const QString general = key + QStringLiteral("_General");
    // Missing, non-numeric and negative sizes all end as 0, the mark for the grid's default.
    g.fontSize = layoutNumber(cut9(ini.value(general, QStringLiteral("FontSize")))).value_or(0);
    g.rowHeight = layoutNumber(cut9(ini.value(general, QStringLiteral("RowHeight")))).value_or(0);
    if (g.fontSize < 0) g.fontSize = 0;
    if (g.rowHeight < 0) g.rowHeight = 0;
    return g;
}

// A failed save is only answered as false; unlike saveSpreadIni_Gn, no box is shown.
bool saveSpreadColWidth(const QString& formName, const QString& key, int col, double width,
                        const QString& suffix) {
    return writeValue(layoutFilePath(formName, suffix), key + QStringLiteral("_ColsWidth"),
                      QString::number(col), numberText(width));
}

// The value is stored as given, but readGridLayout takes only its first 9 characters.
bool saveSpreadIni_Gn(const QString& formName, const QString& key, const QString& keyName,
                      const QString& value, const QString& suffix) {
    const QString path = layoutFilePath(formName, suffix);
    if (writeValue(path, key + QStringLiteral("_General"), keyName, value)) return true;
    showTrappedError(75, QStringLiteral("Path/File access error"), QStringLiteral("SaveSpreadIni_Gn"),
                     QStringLiteral("Module modFormIni"));
    return false;
}

// fileName must already include the suffix but not ".ini". A file that does not exist counts as
// deleted.
bool delFormIni(const QString& fileName) {
    const QString path = QDir(formIniFolder()).filePath(fileName + QStringLiteral(".ini"));
    if (!QFileInfo::exists(path)) return true;
    if (QFile::remove(path)) return true;
    showTrappedError(75, QStringLiteral("Path/File access error"), QStringLiteral("DelFormIni"),
                     QStringLiteral("Module modFormIni"));
    return false;
}

QSet<int> reportHiddenColumns(const QString& formName, const QString& gridName, int columnCount,
                              const QString& suffix) {
    QSet<int> hidden;
    const QString path = layoutFilePath(formName, suffix);
    if (!QFileInfo::exists(path)) return hidden;
    const IniFile ini(path);
    const QString section = gridName + QStringLiteral("_RPTCOL");
    // Column 0 is included here, unlike in readGridLayout. Only the first character decides, and a
    // column without an entry counts as printed.
    for (int c = 0; c <= columnCount; ++c)
        if (ini.value(section, QString::number(c), QStringLiteral("1")).left(1) == QLatin1String("0"))
            hidden.insert(c);
    return hidden;
}

// To read the flag back, call reportHiddenColumns with an empty suffix.
bool saveReportColumn(const QString& formName, const QString& gridName, int col, bool printed) {
    return writeValue(layoutFilePath(formName), gridName + QStringLiteral("_RPTCOL"), QString::number(col),
                      printed ? QStringLiteral("1") : QStringLiteral("0"));
}
