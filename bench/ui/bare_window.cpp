// The yardstick of the start-up benchmark: a bare Qt Widgets window of the application's size,
// timed the same way (the start-up probe prints one line after the first frame, then the program
// ends), so that the benchmark can tell what the application adds to what Qt itself costs.
#include "ui/shell/startup_probe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication application(argc, argv);
    ruzedor::ui::StartupProbe startupProbe(sinceMain);
    QWidget window;
    window.resize(1300, 890);
    window.show();
    startupProbe.windowShown();
    return QApplication::exec();
}
