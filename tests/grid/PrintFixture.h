#pragma once
// Grids to print and reading back printed PDF files.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "grid/SpreadGrid.h"

// A grid of rows x cols with "R0001".. in column 1 and "c<col>r<row>" elsewhere, rows of rowHeight points.
inline std::unique_ptr<SpreadGrid> printGrid(int rows, int cols = 3, double rowHeight = 20) {
    auto g = std::make_unique<SpreadGrid>();
    g->setMaxCols(cols);
    g->setMaxRows(rows);
    g->setRowHeight(-1, rowHeight);
    g->setRowHeight(0, rowHeight);
    for (int c = 1; c <= cols; ++c) {
        g->setText(c, 0, QStringLiteral("Head%1").arg(c));
        g->setColWidth(c, 10);
    }
    for (int r = 1; r <= rows; ++r) {
        g->setText(1, r, QStringLiteral("R%1").arg(r, 4, 10, QLatin1Char('0')));
        for (int c = 2; c <= cols; ++c) g->setText(c, r, QStringLiteral("c%1r%2").arg(c).arg(r));
    }
    return g;
}

inline int pdfPageCount(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(30000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of each page of a PDF file.
inline QStringList pdfPageTexts(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar(0x0c));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}
