#pragma once
// Program start and exit: data folder, database, system lock, structure upgrade,
// report database and settings; and the release of all of it at the end.
#include <QString>

class QLockFile;

class Startup {
public:
    // True when another instance of the program runs for this user.
    static bool anotherInstanceRunning();
    // The one-instance lock's file, named after the operating system's user.
    static QString instanceLockPath();
    // Gives the one-instance lock up once the program has ended its work.
    static void releaseInstanceLock();
    // DbPassword from the configuration (Config/DbPassword); the start sets it before initApp.
    static void loadDbPassword();
    // Every initialisation step; true when the program may go on to the login.
    bool initApp();
    // Releases in order what the start opened; safe before the login and after a failure.
    void destroyApp();
    // Set by the structure upgrade when the database is newer than the program.
    bool reinstallNeeded() const { return m_reinstallNeeded; }

private:
    bool locateDataFolder();
    bool m_reinstallNeeded = false;
    bool m_rptOpen = false;
};
