/*
 * Shows one report to two progress lines, one told that it writes to a terminal and one told that
 * it does not, and compares what each leaves in its string.
 */
#include "base/app_locale.h"
#include "cli/progress_line.h"

#include <gtest/gtest.h>
#include <QString>

namespace ruzedor::cli {
namespace {

using link::OperationPhase;
using link::ProgressReport;

TEST(ProgressLineTest, ShowsThePhaseAndTheJobsTotalInPlaceAndOnlyOnATerminal) {
    struct Case {
        const char* name;
        ProgressReport report;
        const char* expected;
    };
    const Case cases[] = {
        {"reading", {OperationPhase::reading, 12, 470}, "Reading the keyboard: 12 of 470 commands"},
        {"writing", {OperationPhase::writing, 200, 470}, "Writing to the keyboard: 200 of 470 commands"},
        // No count while waiting: the status queries are no work done.
        {"storing", {OperationPhase::storing, 300, 470}, "Waiting for the keyboard to store the settings…"},
        {"reading back",
         {OperationPhase::readingBack, 470, 470},
         "Reading back what the keyboard stored: 470 of 470 commands"},
    };
    // The expected texts are English, so the language is set before the first line is shown.
    i18n::setCurrentLocale(i18n::AppLocale::en);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString terminal;
        QTextStream toTerminal(&terminal);
        ProgressLine line(toTerminal, true);
        QString file;
        QTextStream toFile(&file);
        ProgressLine quiet(toFile, false);

        line.show(c.report);
        quiet.show(c.report);

        // The carriage return goes back to the start of the line and the escape sequence clears to
        // its end, so a shorter text leaves nothing of a longer one.
        EXPECT_EQ(terminal.toStdString(),
                  "\r\033[KCommunicating with Ruzedor. Do not disconnect the USB cable. " +
                      std::string(c.expected));
        EXPECT_TRUE(file.isEmpty());
    }
}

} // namespace
} // namespace ruzedor::cli
