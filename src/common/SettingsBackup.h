#pragma once
// Backup of the per-PC settings at exit: DBS/환경설정_YYYYMMDD_HHMM.mdb (a text file holding one
// encoded line per write), written only when the settings differ from the newest backup, five kept.
// Only the program's own settings, its print set-up, the named shared sections (메인배경, 양식인쇄
// of Zorim공통) and ZorimSMS are copied; no key that holds a password or token.
#include <QDateTime>
#include <QString>

QString regBackupFolder();
QString regBackupFileName(const QDateTime& at);
// YYYYMMDDHHMM of a backup file name as a number; 0 when there are no digits there.
qint64 getRegBackupStamp(const QString& fileName);
// The settings text of the ";"-separated applications; "" when none of them has settings.
QString regLogWrite(const QString& appList);
QString joinTab(const QString& a, const QString& b);
// True for a setting name that holds a secret (never backed up).
bool isSecretSettingName(const QString& name);
// Appends one encoded line to the file.
bool writeRegBackup(const QString& path, const QString& text);
// The decoded first line of the file; false when it cannot be read or decoded.
bool readRegBackup(const QString& path, QString& text);
// Writes a new backup when needed; appList receives the full list used. Nothing when skip.
void regBackUP(QString& appList, bool skip = false, const QDateTime& now = QDateTime::currentDateTime());
