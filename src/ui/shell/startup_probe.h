#pragma once

#include <QElapsedTimer>
#include <QObject>

namespace ruzedor::ui {

// Start-up timings for the start-up benchmark. When RUZEDOR_STARTUP_PROBE is set, it prints one line
// to standard output with the milliseconds from entering main to the application object, the
// shown window, the first paint and the end of that frame, and the peak resident memory in KiB,
// then ends the program. Otherwise it does nothing.
class StartupProbe : public QObject {
    Q_OBJECT
public:
    // sinceMain was started first thing in main.
    explicit StartupProbe(QElapsedTimer sinceMain, QObject* parent = nullptr);

    static bool requested();
    void windowShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double elapsedMs() const;
    void report();

    QElapsedTimer sinceMain_;
    bool active_ = false;
    double application_ = -1;
    double window_ = -1;
    double firstPaint_ = -1;
};

} // namespace ruzedor::ui
