#pragma once
// The rights hook asked before a window opens or a guarded function runs.
#include <QString>

// Keys of the maintenance functions that ask the hook (backup, restore and update).
inline const QString kRightBackup = QStringLiteral("FrmTool_Backup");
inline const QString kRightRestore = QStringLiteral("FrmTool_Restore");
inline const QString kRightUpdate = QStringLiteral("FrmTool_Update");

// True when the logged-in user may use the right named by key (compared case-insensitively).
// The price-hiding rights "BUYPRICEHIDE" and "SALESUMHIDE" answer false; the administrator-only
// rights refuse every user but "00" with a notice. "ScheduleClosed" answers whether the personal
// schedule of the user in text (the logged-in user when empty) is closed to others; with mode 1
// or 2 it opens or closes the logged-in user's. The further values are accepted and ignored.
bool passAuthority(const QString& key, const QString& caption = QString(), int mode = 0,
                   const QString& text = QString(), bool flag = true, int number = 0, bool flag2 = false);

// "관리자만 사용할 수 있는 기능입니다.": the refusal of an administrator-only right.
QString adminOnlyRightText();

// True when key names a right kept for the administrator.
bool isAdminOnlyRight(const QString& key);
