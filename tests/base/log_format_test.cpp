/*
 * Compares the complete output of the log formatter, with its colour sequences and line feeds,
 * against literal strings. Fixed times stand in for the real clock, which makes whole records
 * comparable. The record tests cover colours and the order of lines, and the stack tests cover
 * which frames are kept and how they are renumbered.
 */
#include "base/log_format.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

namespace ruzedor::logging {
namespace {

using namespace std::chrono_literals;

const QDateTime eventTime(QDate(2024, 5, 1), QTime(14, 3, 22, 481));
constexpr auto sinceStart = 5s + 112233us;
// Must agree with the two constants above: 14:03:22.481 is the event's time of day, and 5 s plus
// 112233 us is the part in brackets.
const QString stamp = QStringLiteral("14:03:22.481 (+0:00:05.112233)");

struct LevelCase {
    Level level;
    const char* label;
    const char* colourStart; // empty: no colour sequences at all
};

class RecordLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(RecordLevelTest, MainLineIsWrappedInTheLevelsColour) {
    const QString line =
        stamp + QLatin1Char(' ') + QLatin1String(GetParam().label) + QStringLiteral(" hello");
    const QString colour = QLatin1String(GetParam().colourStart);
    // Without a colour the reset sequence must be missing too. With one, the reset stands before
    // the line feed, so the colour does not run into the next line.
    const QString expected =
        colour.isEmpty() ? line + QLatin1Char('\n') : colour + line + QStringLiteral("\x1b[0m\n");
    // The two empty fields are the error text and the stack trace, which leaves the main line
    // alone.
    EXPECT_EQ(formatRecord({GetParam().level, QStringLiteral("hello"), {}, {}}, eventTime, sinceStart),
              expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, RecordLevelTest,
                         ::testing::Values(LevelCase{Level::trace, "[TRACE]", "\x1b[38;5;244m"},
                                           LevelCase{Level::debug, "[DEBUG]", ""},
                                           LevelCase{Level::info, "[INFO]", "\x1b[38;5;12m"},
                                           LevelCase{Level::warning, "[WARN]", "\x1b[38;5;208m"},
                                           LevelCase{Level::error, "[ERROR]", "\x1b[38;5;196m"},
                                           LevelCase{Level::fatal, "[FATAL]", "\x1b[38;5;199m"}));

// An elapsed time and the full stamp expected for it at one fixed time of day.
struct StampCase {
    std::chrono::microseconds elapsed;
    const char* expected;
};

class TimeStampTest : public ::testing::TestWithParam<StampCase> {};

TEST_P(TimeStampTest, ElapsedTimeHasUnpaddedHoursAndSixFractionDigits) {
    EXPECT_EQ(formatTimeStamp(QDateTime(QDate(2024, 1, 2), QTime(9, 5, 7, 3)), GetParam().elapsed),
              QString::fromLatin1(GetParam().expected));
}

// Hours run on past a day instead of wrapping, so 36 h stays 36. Minutes and seconds are padded to
// two digits and the fraction to six, so 1 us shows as .000001.
INSTANTIATE_TEST_SUITE_P(Elapsed, TimeStampTest,
                         ::testing::Values(StampCase{0us, "09:05:07.003 (+0:00:00.000000)"},
                                           StampCase{1h + 2min + 3s + 1us, "09:05:07.003 (+1:02:03.000001)"},
                                           StampCase{36h + 59min + 59s + 999999us,
                                                     "09:05:07.003 (+36:59:59.999999)"}));

// A raw trace as one text and the lines that should remain of it; an empty list means that no
// frame is left.
struct StackCase {
    const char* name;
    const char* trace;
    std::vector<const char*> lines;
};

class StackLinesTest : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackLinesTest, RenumbersFramesAndDropsTheLoggersOwn) {
    QStringList expected;
    for (const char* line : GetParam().lines) {
        expected.append(QString::fromLatin1(line));
    }
    EXPECT_EQ(formatStackLines(QString::fromLatin1(GetParam().trace)), expected);
}

// In boostFormat the first three frames and the blank line go, so frames 3 and 10 become #0 and
// #1. In onlyLoggerFrames the second frame has no logger name and is dropped for its source path.
// The std::function wrappers are dropped even though they name no source file. Frames without
// numbers are given some.
INSTANTIATE_TEST_SUITE_P(
    Traces, StackLinesTest,
    ::testing::Values(
        StackCase{"boostFormat",
                  " 0# boost::stacktrace::basic_stacktrace<>::init(unsigned long) at /usr/include/b.hpp:5\n"
                  " 1# ruzedor::logging::captureStackTrace() at /src/diagnostics/stack_trace.cpp:12\n"
                  " 2# ruzedor::logging::log(...) in /opt/ruzedor-tool\n"
                  " 3# ruzedor::link::open() at /src/keyboard_link/hid.cpp:40\n"
                  "\n"
                  "10# main in /opt/ruzedor-tool\n",
                  {"#0   ruzedor::link::open() at /src/keyboard_link/hid.cpp:40",
                   "#1   main in /opt/ruzedor-tool"}},
        StackCase{"hashFirstFormat",
                  "#0      main (file:///app/main.dart:3:4)\n#1      _start (dart:core)",
                  {"#0   main (file:///app/main.dart:3:4)", "#1   _start (dart:core)"}},
        StackCase{"unnumbered", "first frame\nsecond frame", {"#0   first frame", "#1   second frame"}},
        StackCase{"onlyLoggerFrames", " 0# ruzedor::logging::log()\n 1# x at /src/base/log.cpp:3", {}},
        StackCase{
            "plumbingWithoutSourceFile",
            " 0# std::function<QString ()>::operator()() const in /opt/ruzedor-tool\n"
            " 1# std::_Function_handler<void (), F>::_M_invoke(std::_Any_data const&) in /opt/ruzedor-tool\n"
            " 2# ruzedor::link::open() in /opt/ruzedor-tool\n",
            {"#0   ruzedor::link::open() in /opt/ruzedor-tool"}},
        StackCase{"empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StackLinesLimitTest, KeepsTheFirstEightFrames) {
    QString trace;
    QStringList expected;
    for (int i = 0; i < 12; ++i) {
        // arg() replaces both %1 markers, so number and name agree: " 3# frame3".
        trace += QStringLiteral(" %1# frame%1\n").arg(i);
        if (i < 8) {
            expected.append(QStringLiteral("#%1   frame%1").arg(i));
        }
    }
    EXPECT_EQ(formatStackLines(trace), expected);
}

// Each line of the error and of the stack gets its own colour start and reset. The logger's own
// frame is dropped first, so readLayer() moves from 1 to #0.
TEST(RecordLinesTest, ErrorLinesThenStackLinesThenMainLine) {
    const LogRecord record{Level::error, QStringLiteral("Read failed"),
                           QStringLiteral("HID Exception:\nbroken pipe"),
                           QStringLiteral(" 0# ruzedor::logging::log()\n 1# readLayer() at layers.cpp:7\n")};
    const QString red = QStringLiteral("\x1b[38;5;196m");
    const QString reset = QStringLiteral("\x1b[0m\n");
    EXPECT_EQ(formatRecord(record, eventTime, sinceStart),
              red + QStringLiteral("HID Exception:") + reset + red + QStringLiteral("broken pipe") + reset +
                  red + QStringLiteral("#0   readLayer() at layers.cpp:7") + reset + red + stamp +
                  QStringLiteral(" [ERROR] Read failed") + reset);
}

// The trace holds a frame that would otherwise be kept, so its absence comes from the empty error
// text.
TEST(RecordLinesTest, StackTraceWithoutErrorIsNotWritten) {
    const LogRecord record{Level::info, QStringLiteral("Done"), {}, QStringLiteral(" 0# main")};
    EXPECT_EQ(formatRecord(record, eventTime, sinceStart),
              QStringLiteral("\x1b[38;5;12m") + stamp + QStringLiteral(" [INFO] Done\x1b[0m\n"));
}

// Unlike the error text, a message of two lines is not split: one colour start and one reset
// enclose both.
TEST(RecordLinesTest, MessageLineFeedsStayInsideTheMainLine) {
    const LogRecord record{Level::warning, QStringLiteral("first\nsecond"), {}, {}};
    EXPECT_EQ(formatRecord(record, eventTime, sinceStart),
              QStringLiteral("\x1b[38;5;208m") + stamp + QStringLiteral(" [WARN] first\nsecond\x1b[0m\n"));
}

} // namespace
} // namespace ruzedor::logging
