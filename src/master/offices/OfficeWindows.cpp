/*
 * Ties window names to factories, so that other code can open the office, user and account windows
 * by name without including their classes.
 */
#include "master/offices/OfficeWindows.h"

#include "controls/windows/PickerProtocol.h"
#include "controls/windows/WindowRegistry.h"
#include "master/offices/FrmAcnt_save.h"
#include "master/offices/FrmAcnt_sel.h"
#include "master/offices/FrmLUser_admin.h"
#include "master/offices/FrmLUser_save.h"
#include "master/offices/FrmLUser_sel.h"
#include "master/offices/FrmOffice_admin.h"
#include "master/offices/FrmOffice_save.h"
#include "master/offices/FrmOffice_sel.h"

// Each lambda constructs a new window without a parent when it is called. The names are the keys
// for opening a window, so a changed name must be changed at its callers too; the user save and
// picker windows take theirs from shared constants. Call this before any of these windows is
// opened by name.
void registerOfficeWindows() {
    WindowRegistry& r = windowRegistry();
    r.registerWindow(QStringLiteral("FrmOffice_admin"), [] { return new FrmOffice_admin; });
    r.registerWindow(QStringLiteral("FrmOffice_save"), [] { return new FrmOffice_save; });
    r.registerWindow(QStringLiteral("FrmOffice_sel"), [] { return new FrmOffice_sel; });
    r.registerWindow(QStringLiteral("FrmLUser_admin"), [] { return new FrmLUser_admin; });
    r.registerWindow(wn::UserSave, [] { return new FrmLUser_save; });
    r.registerWindow(wn::UserPicker, [] { return new FrmLUser_sel; });
    r.registerWindow(QStringLiteral("FrmAcnt_sel"), [] { return new FrmAcnt_sel; });
    r.registerWindow(QStringLiteral("FrmAcnt_save"), [] { return new FrmAcnt_save; });
}
