#include "grid/SpreadLayout.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include "common/AppState.h"
#include "common/IniFile.h"
#include "common/messages.h"
#include "grid/SpreadGrid.h"
#include "grid/SpreadHelpers.h"

namespace {

// Values are read into a buffer of 10 characters: the first 9 count, trimmed.
QString readLimited(const IniFile& ini, const QString& section, const QString& key) {
    return ini.value(section, key).left(9).trimmed();
}

bool isNumeric(const QString& t) {
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}


}  // namespace

QString formIniPath(const QString& fileName) {
    return QDir(appState().programFolder).filePath(QStringLiteral("FormIni/") + fileName + QStringLiteral(".ini"));
}

QString spreadGridKey(const SpreadGrid& g, int index) {
    return index < 0 ? g.objectName() : g.objectName() + u'_' + QString::number(index);
}

void loadSpreadIni(SpreadGrid& g, const QString& path, int index) {
    IniFile ini(path);
    if (!ini.loaded()) return;
    const QString key = spreadGridKey(g, index);
    for (int c = 1; c <= g.maxCols(); ++c) {
        QString v = readLimited(ini, key + QStringLiteral("_ColsWidth"), QString::number(c));
        if (isNumeric(v)) g.setColWidth(c, textLeadingNumber(v));
    }
    double fs = textLeadingNumber(readLimited(ini, key + QStringLiteral("_General"), QStringLiteral("FontSize")));
    if (fs > 0) g.setGridFontSize(fs);
    double rh = textLeadingNumber(readLimited(ini, key + QStringLiteral("_General"), QStringLiteral("RowHeight")));
    if (rh > 0) {
        g.setRowHeight(-1, rh);
        g.setRowHeight(0, rh + 2);
    }
}

void loadFormSpreadsIni(QWidget* form, const QString& fileSuffix) {
    const QString path = formIniPath(form->objectName() + fileSuffix);
    if (!QFile::exists(path)) return;
    for (SpreadGrid* g : form->findChildren<SpreadGrid*>()) loadSpreadIni(*g, path, -1);
}

void saveSpreadColWidth(QWidget* form, SpreadGrid& g, int col, const QString& fileSuffix, int index) {
    if (!g.isVisible()) return;
    IniFile ini(formIniPath(form->objectName() + fileSuffix));
    ini.setValue(spreadGridKey(g, index) + QStringLiteral("_ColsWidth"), QString::number(col),
                 QString::number(g.colWidth(col)));
    ini.save();
}

void saveSpreadIniGn(QWidget* form, SpreadGrid& g, const QString& keyName, const QString& value,
                     const QString& fileSuffix) {
    IniFile ini(formIniPath(form->objectName() + fileSuffix));
    ini.setValue(spreadGridKey(g, -1) + QStringLiteral("_General"), keyName, value);
    if (!ini.save())
        showTrappedError(75, QStringLiteral("Path/File access error"), QStringLiteral("SaveSpreadIni_Gn"),
                         QStringLiteral("Module modFormIni"));
}

void delFormIni(const QString& fileName) {
    const QString path = formIniPath(fileName);
    if (QFile::exists(path) && !QFile::remove(path))
        showTrappedError(75, QStringLiteral("Path/File access error"), QStringLiteral("DelFormIni"),
                         QStringLiteral("Module modFormIni"));
}

void hideReportColumns(QWidget* form, SpreadGrid& g, bool hidden, const QString& fileSuffix) {
    IniFile ini(formIniPath(form->objectName() + fileSuffix));
    if (!ini.loaded()) return;
    const QString section = g.objectName() + QStringLiteral("_RPTCOL");
    for (int c = 0; c <= g.maxCols(); ++c) {
        if (!ini.value(section, QString::number(c), QStringLiteral("1")).startsWith(u'0')) continue;
        if (c == 0) g.setRowHeadersShow(!hidden);
        else g.setColHidden(c, hidden);
    }
}
