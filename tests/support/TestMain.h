#pragma once

#include "platform/Application.h"

#include <QTest>

// Runs a test class inside the program's own application object, so that errors
// escaping a handler reach the same error box as in the program.
#define LESSON_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        Application application(argc, argv);                                                       \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
