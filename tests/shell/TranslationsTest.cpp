// Qt's standard buttons and dialogs speak Korean once the translations are in.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>

#include "common/widgets/Translations.h"

TEST(Translations, StandardButtonsAndFileDialogAreKorean) {
    ASSERT_TRUE(installKoreanTranslations(*qApp));
    // Built after the translators are installed, since the buttons take their texts when they are
    // made.
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Ok)->text(), QStringLiteral("확인"));
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("취소"));
    QFileDialog files;
    // Only Qt's own dialog has child labels to read; a native one would offer none.
    files.setOption(QFileDialog::DontUseNativeDialog);
    QStringList labels;
    for (QLabel* l : files.findChildren<QLabel*>()) labels << l->text();
    EXPECT_FALSE(labels.contains(QStringLiteral("Look in:")));
    EXPECT_FALSE(labels.contains(QStringLiteral("File &name:")));
    // The translators belong to the application, which outlives this test; left installed, they
    // would turn later tests in the same process Korean. findChildren returns its own list, so
    // deleting inside the loop does not disturb it.
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

TEST(Translations, ThePrintDialogIsKorean) {
    ASSERT_TRUE(installKoreanTranslations(*qApp));
    QPrinter printer;
    QPrintDialog dialog(&printer);
    // show() returns at once, where exec() would wait for an answer.
    dialog.show();
    // The title goes in first, so texts.first() below is the title.
    QStringList texts{dialog.windowTitle()};
    for (QLabel* l : dialog.findChildren<QLabel*>()) texts << l->text();
    for (QGroupBox* g : dialog.findChildren<QGroupBox*>()) texts << g->title();
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) texts << b->text();
    for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    dialog.hide();
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    // The texts are copies, so removing the translators beforehand does not change them.
    EXPECT_NE(texts.first(), QStringLiteral("Print"));
    EXPECT_FALSE(texts.contains(QStringLiteral("Pages")));
}
