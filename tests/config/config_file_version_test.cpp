/*
 * Checks how tool versions decide whether a file may be opened, and how default file names are
 * formed. A version text becomes one comparable number, or std::nullopt if it does not have
 * exactly three valid parts. The version check then compares the numbers of tool and file and
 * throws for a file that is newer or has no number.
 */
#include "config/files/config_file.h"
#include "config/files/config_file_version.h"
#include "model/keyboard/keyboard_error.h"

#include <gtest/gtest.h>
#include <optional>

namespace ruzedor::config {
namespace {

TEST(ToolVersionNumber, ReadsThreeZeroFilledHexParts) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> number;
    };
    // Parts are read as hex digits, with the last two filled to two digits: 1.10.3 gives 0x011003
    // and 123.4.5 gives 0x1230405. Signs, blanks and suffixes are refused, as is a first part that
    // would push the number past 64 bits.
    const Case cases[] = {
        {"1.2.0", 0x010200},
        {"1.10.3", 0x011003},
        {"0.0.0", 0},
        {"123.4.5", 0x1230405},
        {"1.a.0", 0x010a00},
        {"2.0", std::nullopt},
        {"1.2.0-beta", std::nullopt},
        {"1.2.0.1", std::nullopt},
        {"", std::nullopt},
        {"-1.0.0", std::nullopt},
        {" 1.0.0", std::nullopt},
        {"+1.0.0", std::nullopt},
        {"1.0.0x", std::nullopt},
        {"ffffffffffffff.0.0", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toolVersionNumber(QString::fromLatin1(c.text)), c.number) << c.text;
    }
}

TEST(CheckFileVersion, AcceptsFilesOfTheSameOrAnOlderTool) {
    struct Case {
        const char* tool;
        const char* file;
        bool accepted;
    };
    // 1.10.0 opens 1.9.0 because 0x011000 is greater than 0x010900, where comparing text would say
    // the opposite. A tool without a number, such as dev, acts as zero: it takes 0.0.0 and refuses
    // 0.0.1.
    const Case cases[] = {
        {"1.0.0", "1.0.0", true},  {"1.0.0", "0.9.9", true}, {"1.10.0", "1.9.0", true},
        {"1.0.0", "1.0.1", false}, {"1.0.0", "1.2", false},  {"1.0.0", "1.0.0-beta", false},
        {"dev", "0.0.0", true},    {"dev", "0.0.1", false},  {"1.0", "0.0.0", true},
    };
    for (const Case& c : cases) {
        const QString file = QString::fromLatin1(c.file);
        try {
            checkFileVersion(QString::fromLatin1(c.tool), file);
            EXPECT_TRUE(c.accepted) << c.tool << " read " << c.file;
        } catch (const model::KeyboardException& error) {
            EXPECT_FALSE(c.accepted) << c.tool << " refused " << c.file;
            EXPECT_EQ(error.kind(), model::KeyboardErrorType::fileVersionError);
            EXPECT_EQ(error.detailText(), QStringLiteral("unexpected version: ") + file + QLatin1Char('.'));
        }
    }
}

// Without three numbers the tool would accept files of every newer version.
TEST(ToolVersionText, HasAComparableNumber) {
    EXPECT_TRUE(toolVersionNumber(toolVersionText()).has_value()) << toolVersionText().toStdString();
}

TEST(DefaultConfigFileName, IsTheModelNameAndTheZeroPaddedLocalTime) {
    const QDateTime time(QDate(2024, 5, 1), QTime(14, 3, 9));
    EXPECT_EQ(defaultConfigFileName(1, time), QStringLiteral("ZORADAV_ID_2024-05-01_14-03-09.config"));
    // No model belongs to product code -1, so there is no name to build from.
    EXPECT_THROW(defaultConfigFileName(-1, time), model::KeyboardException);
}

} // namespace
} // namespace ruzedor::config
