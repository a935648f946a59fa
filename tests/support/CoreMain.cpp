// GoogleTest entry for the test programs of the GUI-free layers: a QCoreApplication, and no
// program presenter (a test that shows messages installs a RecordingPresenter).
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "support/GateRun.h"
#include "support/SanitizerDefaults.h"

int main(int argc, char** argv) {
    // the .xls reading helper of this build, unless the caller named one
    if (qEnvironmentVariableIsEmpty("ZORIM_XLS_READER")) qputenv("ZORIM_XLS_READER", ZORIM_XLS_READER);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    gate_run::beforeRun();
    return gate_run::afterRun(RUN_ALL_TESTS());
}
