#pragma once

#include <QTextStream>

namespace ruzedor::cli {

// The one line on a terminal that shows how far the keyboard is read or written; redrawn in place
// and cleared when the work ends. Shows nothing when the stream is not a terminal.
class ProgressLine {
public:
    ProgressLine(QTextStream& stream, bool isTerminal);

    void show(int done, int planned);
    void clear();

private:
    QTextStream& stream_;
    bool isTerminal_;
    bool shown_ = false;
};

} // namespace ruzedor::cli
