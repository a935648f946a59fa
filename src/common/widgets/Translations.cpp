/*
 * Sets up Korean for Qt's own texts and for the default locale, in two independent steps.
 */
#include "common/widgets/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installKoreanTranslations(QCoreApplication& app) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool any = false;
    for (const char* file : {"qtbase_ko", "qtserialport_ko"}) {
        // The application owns an installed translator; one that fails to load is deleted at once,
        // and a single success is enough for true.
        auto* t = new QTranslator(&app);
        if (t->load(QString::fromLatin1(file), folder) && QCoreApplication::installTranslator(t))
            any = true;
        else
            delete t;
    }
    return any;
}

void useKoreanLocale() { QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea)); }
