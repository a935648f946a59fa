// GoogleTest entry for the widget test programs: a QApplication and the Qt presenter, as the
// program runs with.
#include <gtest/gtest.h>

#include <QApplication>

#include "common/widgets/QtPresenter.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    installQtPresenter();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
