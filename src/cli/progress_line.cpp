/*
 * Redraws one terminal line in place by erasing it before each new text, and erases it when asked.
 */
#include "cli/progress_line.h"

#include "config/operations/progress_text.h"

#include <QString>

namespace ruzedor::cli {

ProgressLine::ProgressLine(QTextStream& stream, bool isTerminal)
    : stream_(stream)
    , isTerminal_(isTerminal) {}

void ProgressLine::show(const link::ProgressReport& report) {
    if (!isTerminal_)
        return;
    //% "Communicating with Ruzedor. Do not disconnect the USB cable."
    stream_ << "\r\033[K" << qtTrId("common.loadingMessage") << ' ' << config::progressText(report);
    // The text has no newline, so only the flush makes it appear at once.
    stream_.flush();
    shown_ = true;
}

void ProgressLine::clear() {
    if (!shown_)
        return;
    stream_ << "\r\033[K";
    stream_.flush();
    shown_ = false;
}

} // namespace ruzedor::cli
