// GoogleTest entry for the test programs of the GUI-free layers: a QCoreApplication, and no
// program presenter (a test that shows messages installs a RecordingPresenter).
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
