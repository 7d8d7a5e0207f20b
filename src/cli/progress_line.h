#pragma once

#include "keyboard_link/operation_progress.h"

#include <QTextStream>

namespace ruzedor::cli {

// The one line on a terminal that shows what is done to the keyboard and how far it has come, in
// the phases the window shows; redrawn in place and cleared when the work ends. Shows nothing
// when the stream is not a terminal.
class ProgressLine {
public:
    ProgressLine(QTextStream& stream, bool isTerminal);

    void show(const link::ProgressReport& report);
    void clear();

private:
    QTextStream& stream_;
    bool isTerminal_;
    bool shown_ = false;
};

} // namespace ruzedor::cli
