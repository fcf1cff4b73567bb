#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

// Every test program runs inside one offscreen application, so widgets, timers and sockets work, in the
// program's Korean locale.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
