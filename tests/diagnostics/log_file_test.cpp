/*
 * Runs the application logger against a temporary folder and reads the resulting day file back as
 * text. The fixture gives each sink it starts a clock moved by hand, so whole lines can be
 * compared, time stamps included. It also remembers those sinks and removes them on teardown,
 * since they are registered with the logger and not owned by the test alone. The last tests cover
 * the error hooks: one inspects captured records, the other lets a forked child die and reads the
 * file it left behind.
 */
#include "base/log.h"
#include "diagnostics/error_hooks.h"
#include "diagnostics/log_file_sink.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <thread>

// Outside ruzedor::logging on purpose: the formatter drops frames of that namespace, and the real stack
// capture below must find this file's frames.
namespace ruzedor::preferences_test {
namespace {

using namespace std::chrono_literals;
using logging::Level;

// A clock the test moves by hand.
struct FakeClock {
    // One and a half seconds before midnight, so a small step crosses the date: adding 2 s gives
    // 00:00:00.500 on 2 May.
    QDateTime local{QDate(2024, 5, 1), QTime(23, 59, 58, 500)};
    std::chrono::steady_clock::time_point monotonic{};

    // Both functions capture `this`, so the FakeClock must stay in place and outlive every sink
    // that was given them.
    logging::LogClock clock() {
        return {[this] { return local; }, [this] { return monotonic; }};
    }
};

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Runs while `clock_` and `dir_` still exist, so no registered sink is left calling a
    // destroyed clock or writing to a deleted folder.
    void TearDown() override {
        for (const auto& sink : sinks_) {
            logging::removeSink(sink);
        }
    }

    // Without a stack source the sink captures the real call stack, which
    // CapturedTraceStartsOutsideTheLogger depends on; other tests can pass a fixed text.
    std::shared_ptr<logging::LogFileSink> start(logging::LogFileSink::StackTraceSource stack = {}) {
        auto sink = logging::startAppLogger(dir_.path(), clock_.clock(), std::move(stack));
        // The entry stays after stop(), so TearDown removes such a sink a second time; removeSink
        // has to accept one that is already gone.
        sinks_.push_back(sink);
        return sink;
    }
    void stop(const std::shared_ptr<logging::LogFileSink>& sink) { logging::removeSink(sink); }

    QString dayFile() const { return dir_.filePath(QStringLiteral("logs/log_2024-05-01.log")); }
    // A file that cannot be opened reads as empty text, so a missing log shows up as a failed
    // comparison in the calling test.
    QString contents() const {
        QFile file(dayFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    FakeClock clock_;
    QTemporaryDir dir_;

private:
    std::vector<std::shared_ptr<logging::LogFileSink>> sinks_;
};

// The colour reset comes before the newline, so the colour never runs over into the next line.
QString infoLine(const QString& stampAndMessage) {
    return QStringLiteral("\x1b[38;5;12m") + stampAndMessage + QStringLiteral("\x1b[0m\n");
}

TEST_F(LogFileTest, WritesInfoAndAboveToTheStartDaysFile) {
    const auto sink = start();
    EXPECT_EQ(sink->filePath(), dayFile());
    // The two clocks move by different amounts, 1.5 s here and 2 s below, so the expected line
    // shows which one feeds which column: 00:00:00.500 is wall time, +0:00:01.500000 is run time.
    clock_.monotonic += 1500ms;
    logging::trace(QStringLiteral("trace line"));
    logging::debug(QStringLiteral("debug line"));
    // Past midnight: the run keeps its start day's file.
    clock_.local = clock_.local.addSecs(2);
    logging::info(QStringLiteral("Größe 東京"));
    // Comparing the whole file also proves that the trace and debug lines were left out and that
    // the text was written as UTF-8.
    EXPECT_EQ(contents(),
              infoLine(QStringLiteral("23:59:58.500 (+0:00:00.000000) [INFO] Logger started. Level.info, ") +
                       dayFile()) +
                  infoLine(QStringLiteral("00:00:00.500 (+0:00:01.500000) [INFO] Größe 東京")));
    EXPECT_EQ(QDir(dir_.filePath(QStringLiteral("logs"))).entryList(QDir::Files),
              QStringList{QStringLiteral("log_2024-05-01.log")});
}

// Costly trace texts are built only while some sink keeps trace records.
TEST_F(LogFileTest, TraceTextsAreBuiltOnlyWhenASinkKeepsThem) {
    int built = 0;
    // Passes a callable instead of a text; `built` counts how often the logger really calls it.
    const auto traceOnce = [&built] {
        logging::trace([&built] {
            ++built;
            return QStringLiteral("packet dump");
        });
    };
    start();
    EXPECT_FALSE(logging::isEnabled(Level::trace));
    EXPECT_TRUE(logging::isEnabled(Level::info));
    traceOnce();
    EXPECT_EQ(built, 0);
    {
        // The capture keeps trace records for the length of this block only; once it is gone, the
        // same call must leave `built` at 1.
        logging::ScopedLogCapture capture;
        EXPECT_TRUE(logging::isEnabled(Level::trace));
        traceOnce();
        EXPECT_EQ(built, 1);
        EXPECT_TRUE(capture.contains(Level::trace, QStringLiteral("packet dump")));
    }
    traceOnce();
    EXPECT_EQ(built, 1);
    // The file sink keeps its own level even while the capture had trace enabled.
    EXPECT_FALSE(contents().contains(QStringLiteral("packet dump")));
}

TEST_F(LogFileTest, SecondRunOfTheDayAppends) {
    const auto first = start();
    logging::warning(QStringLiteral("first run"));
    stop(first);
    start();
    logging::warning(QStringLiteral("second run"));
    const QString text = contents();
    const auto firstStart = text.indexOf(QStringLiteral("Logger started."));
    const auto firstRun = text.indexOf(QStringLiteral("first run"));
    // Searching from one past the first hit skips the first run's start line and finds the second
    // run's.
    const auto secondStart = text.indexOf(QStringLiteral("Logger started."), firstStart + 1);
    const auto secondRun = text.indexOf(QStringLiteral("second run"));
    EXPECT_GE(firstStart, 0);
    EXPECT_LT(firstStart, firstRun);
    EXPECT_LT(firstRun, secondStart);
    EXPECT_LT(secondStart, secondRun);
}

TEST_F(LogFileTest, ErrorWithoutTraceGetsTheTraceOfTheLoggingCall) {
    QString trace;
    // Ten frames go in and eight are expected, so the cut is tested too. The layout changes as
    // well: " 3# caller3() at caller.cpp:3" becomes "#3   caller3() at caller.cpp:3".
    for (int i = 0; i < 10; ++i) {
        trace += QStringLiteral(" %1# caller%1() at caller.cpp:%1\n").arg(i);
    }
    start([trace] { return trace; });
    logging::error(QStringLiteral("Write failed"), QStringLiteral("timeout"));
    // Expected order in the file: the error text, then the frames, and the stamped message line
    // last.
    QStringList expected{QStringLiteral("timeout")};
    for (int i = 0; i < 8; ++i) {
        expected.append(QStringLiteral("#%1   caller%1() at caller.cpp:%1").arg(i));
    }
    expected.append(QStringLiteral("23:59:58.500 (+0:00:00.000000) [ERROR] Write failed"));
    // Drops the "Logger started." line, which is the first in the file.
    QStringList written = contents().split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
    for (QString& line : written) {
        line.remove(QStringLiteral("\x1b[38;5;196m")).remove(QStringLiteral("\x1b[0m"));
    }
    EXPECT_EQ(written, expected);
}

TEST_F(LogFileTest, CapturedTraceStartsOutsideTheLogger) {
    start();
    logging::error(QStringLiteral("Failure"), QStringLiteral("cause"));
    const QString text = contents();
    const auto firstFrame = text.indexOf(QStringLiteral("#0   "));
    ASSERT_GE(firstFrame, 0) << text.toStdString();
    // Cuts out frame 0 alone, so the test's name must appear in the very first frame and not
    // merely somewhere further down.
    const QString frame = text.mid(firstFrame, text.indexOf(QLatin1Char('\n'), firstFrame) - firstFrame);
    EXPECT_TRUE(frame.contains(QStringLiteral("CapturedTraceStartsOutsideTheLogger"))) << frame.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("ruzedor::logging::")));
}

TEST_F(LogFileTest, MissingApplicationDirectoryStopsTheStart) {
    try {
        logging::startAppLogger(QString(), clock_.clock());
        FAIL() << "started without a directory";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unable to get application support directory");
    }
}

TEST(ErrorHooksTest, QtCriticalMessagesBecomeFatalRecords) {
    logging::installErrorHooks();
    logging::installErrorHooks(); // a second call must not chain the hook to itself
    logging::ScopedLogCapture log;
    qCritical("Device table corrupt");
    const auto records = log.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, Level::fatal);
    EXPECT_EQ(records[0].message, QStringLiteral("Device table corrupt"));
    EXPECT_TRUE(records[0].error.startsWith(QStringLiteral("Device table corrupt")));
    EXPECT_FALSE(records[0].stackTrace.isEmpty());
}

TEST_F(LogFileTest, UncaughtExceptionIsLoggedBeforeTheProcessEnds) {
    // Forked, so the child writes into this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    const QString path = dir_.path();
    // An exception that leaves a thread's function ends in std::terminate, so join() never returns
    // and the child dies there. The parent then reads the child's file, which works only if the
    // record reached the file before the process ended.
    EXPECT_DEATH(
        {
            logging::installErrorHooks();
            logging::startAppLogger(path, clock_.clock());
            std::thread([] { throw std::runtime_error("socket closed"); }).join();
        },
        "");
    const QString text = contents();
    EXPECT_TRUE(text.contains(QStringLiteral("socket closed\x1b[0m\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("[FATAL] Unhandled Exception"))) << text.toStdString();
}

} // namespace
} // namespace ruzedor::preferences_test
