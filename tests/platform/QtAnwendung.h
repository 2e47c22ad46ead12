// One QApplication for the widget tests of this program, created on first use.
#pragma once
#include <QApplication>

inline void QtAnwendungSicherstellen()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_platform";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives until the program ends
}
