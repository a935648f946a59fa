/*
 * Points the shared application state and the settings folder into a new temporary directory while
 * a TestFolder lives.
 */
#pragma once
// A temporary folder for one test, removed afterwards.
#include <QTemporaryDir>

#include "common/AppState.h"
#include "common/Settings.h"

struct TestFolder {
    QTemporaryDir dir;
    TestFolder() {
        // Must come first: a reset after the assignments could undo them.
        resetAppState();
        appState().programFolder = dir.path();
        appState().dbFolder = dir.filePath(QStringLiteral("DBS"));
        setSettingsFolderForTests(dir.filePath(QStringLiteral("settings")));
    }
    // This body runs before dir is destroyed, so the settings path is dropped while the folder
    // still exists.
    ~TestFolder() { setSettingsFolderForTests(QString()); }
    QString path(const QString& name = QString()) const {
        return name.isEmpty() ? dir.path() : dir.filePath(name);
    }
};
