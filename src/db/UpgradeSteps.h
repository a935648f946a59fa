#pragma once
// The numbered steps of the structure upgrade, 2 to 69. Each step belongs to the version of the
// same number and runs when the stored version calls for it. Every change throws DbError when a
// statement fails; the driver runs all of them in one transaction (Upgrade.h).
#include <QString>

#include "db/SchemaMain.h"

class Connection;

// The version this program's structure has.
inline constexpr int UpgradeTargetVersion = CurrentDbVersion;

// Thrown when the user declines the repair a step needs; the driver then rolls everything back.
struct UpgradeDeclined {};

struct UpgradeRun {
    Connection& db;
    int storedVersion;
    // Blocks for DB_UPDATE_LOG.log written by the promissory-note repair, appended after commit.
    QString noteRepairLog;
};

// True when step `step` runs for a database of the stored version.
bool upgradeStepApplies(int step, int storedVersion);
// Runs every step that the stored version calls for, in ascending order.
void runUpgradeSteps(UpgradeRun& run);
// Runs one step.
void runUpgradeStep(UpgradeRun& run, int step);

// Makes a table that a step creates, with its keys and first rows; an existing table is left as
// it is.
void createUpgradeTable(Connection& db, const QString& table);
