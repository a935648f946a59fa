#pragma once
// A picker over a fixed list whose second field is the name, for the find box and find driver
// tests. Shown (several matches), it notes where, takes the record chooseOnShow (none for -1)
// and closes.
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "controls/windows/PickerProtocol.h"

struct ListPicker : QWidget, FindPicker {
    static inline QStringList records;
    static inline int chooseOnShow = -1;
    static inline int shown = 0, searches = 0;
    static inline QString lastText, lastParam;
    static inline QWidget* parentOnShow = nullptr;
    static inline QPoint posOnShow;
    QStringList matches;
    QString result;

    static void reset() {
        records.clear();
        chooseOnShow = -1;
        shown = searches = 0;
        lastText.clear();
        lastParam.clear();
        parentOnShow = nullptr;
        posOnShow = QPoint();
    }
    int FindRecords(const QString& text, const QString& param) override {
        ++searches;
        lastText = text;
        lastParam = param;
        matches.clear();
        for (const QString& r : records)
            if (splitRecord(r).value(1).contains(text)) matches << r;
        if (matches.size() == 1) result = matches.first();
        return int(matches.size());
    }
    QString Result() const override { return result; }
    void showEvent(QShowEvent*) override {
        ++shown;
        parentOnShow = parentWidget();
        posOnShow = pos();
        QTimer::singleShot(0, this, [this] {
            if (chooseOnShow >= 0) result = matches.value(chooseOnShow);
            close();
        });
    }
};
