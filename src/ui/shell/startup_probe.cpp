#include "ui/shell/startup_probe.h"

#include <cstdio>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <sys/resource.h>

namespace ruzedor::ui {

StartupProbe::StartupProbe(QElapsedTimer sinceMain, QObject* parent)
    : QObject(parent)
    , sinceMain_(sinceMain)
    , active_(requested()) {
    if (!active_) {
        return;
    }
    application_ = elapsedMs();
    QCoreApplication::instance()->installEventFilter(this);
}

bool StartupProbe::requested() {
    return qEnvironmentVariableIsSet("RUZEDOR_STARTUP_PROBE");
}

void StartupProbe::windowShown() {
    if (active_) {
        window_ = elapsedMs();
    }
}

bool StartupProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && firstPaint_ < 0) {
        firstPaint_ = elapsedMs();
        // The frame is finished once control is back in the event loop.
        QTimer::singleShot(0, this, &StartupProbe::report);
    }
    return QObject::eventFilter(watched, event);
}

double StartupProbe::elapsedMs() const {
    return static_cast<double>(sinceMain_.nsecsElapsed()) / 1e6;
}

void StartupProbe::report() {
    // The peak resident memory so far: the program ends right after this, so it is the run's own.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("startup-probe application-ms=%.1f window-ms=%.1f first-paint-ms=%.1f painted-ms=%.1f "
                "peak-kb=%ld\n",
                application_, window_, firstPaint_, elapsedMs(), usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

} // namespace ruzedor::ui
