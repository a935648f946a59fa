#pragma once
// A shown grid in a window of its own, and typing into it as a person does.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <memory>

#include "grid/SpreadGrid.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

struct GridWindow {
    QWidget form;
    SpreadGrid* grid;
    // Holds the grid's model to Qt's contract for every row inserted, removed or changed: a
    // breach stops the test.
    std::unique_ptr<QAbstractItemModelTester> modelTester;
    explicit GridWindow(int cols = 5, int rows = 0, const char* name = "FrmTest") {
        form.setObjectName(QString::fromLatin1(name));
        grid = new SpreadGrid(&form);
        grid->setObjectName(QStringLiteral("spList"));
        modelTester = std::make_unique<QAbstractItemModelTester>(
            grid->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        grid->setMaxCols(cols);
        grid->setMaxRows(rows);
        form.resize(800, 500);
        grid->resize(780, 480);
        form.show();
        QApplication::setActiveWindow(&form);
        grid->setFocus();
    }
    SpreadGrid& g() { return *grid; }
    QWidget* editor() const { return grid->viewport()->findChild<QLineEdit*>(); }
    // Types text into the active cell and, with enter, commits it with Enter.
    void type(const QString& text, bool enter = true) {
        for (QChar ch : text) {
            QWidget* target = grid->isEditing() && editor() ? editor() : static_cast<QWidget*>(grid);
            QTest::keyClick(target, ch.toLatin1());
        }
        if (enter) key(Qt::Key_Return);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* target = grid->isEditing() && editor() ? editor() : static_cast<QWidget*>(grid);
        QTest::keyClick(target, k, m);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Fills rows from a table of texts, one string list per row.
    void fill(const std::vector<QStringList>& rows) {
        grid->setMaxRows(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < rows[size_t(r)].size(); ++c) grid->setText(c + 1, r + 1, rows[size_t(r)][c]);
    }
    QStringList column(int c) const {
        QStringList l;
        for (int r = 1; r <= grid->maxRows(); ++r) l << grid->getText(c, r);
        return l;
    }
};
