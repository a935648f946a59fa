#include "messaging/mail/MailWindows.h"

#include <QApplication>

#include "controls/windows/WindowRegistry.h"
#include "messaging/mail/FrmEmailLogin.h"

void registerMailWindows() {
    // picture, sender's name and address, receiver's name and address, subject
    windowRegistry().registerOpener(QStringLiteral("FrmEmailLogin"), [](const QVariantList& a) {
        FrmEmailLogin login(QApplication::activeWindow());
        login.setMail(a.value(0).toString(), a.value(1).toString(), a.value(2).toString(),
                      a.value(3).toString(), a.value(4).toString(), a.value(5).toString());
        login.exec();
        return QVariant(login.LoginSucceeded);
    });
}
