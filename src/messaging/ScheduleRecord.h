#pragma once
// One schedule entry (a row of schedules) and the share scope a window works in.
#include <QString>

struct ScheduleRecord {
    qint64 seq = 0;  // 0 = not yet stored
    int ocode = 0;   // 0 = all offices
    QString sdate;   // "YYYY-MM-DD"
    QString stime;   // "HH:MM" or ""
    QString note;
    bool hidden = false;  // closed
    int cyclic = 0;       // RepeatKind
    QString charge;       // user code of a personal entry, "" for a shared one
    QString gubun;        // category, "" none
};

// Which entries a window shows and touches, and how a new entry is stamped.
enum class ShareType { AllOffices = 0, Office = 1, Personal = 2 };

struct ShareScope {
    ShareType type = ShareType::Office;
    int officeCode = 1;  // the logged-in user's office
    QString loginUser;   // the logged-in user
    QString shownUser;   // personal entries of this user (the calendar's chosen user)
};

// The category filter of a list: all entries, or those of one category ("" = without one).
struct CategoryFilter {
    bool all = true;
    QString gubun;
};
