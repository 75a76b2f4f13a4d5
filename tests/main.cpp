// One QApplication for the whole test process, headless unless a test run
// asks for a real display.
#include "platform/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VexaQtApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
