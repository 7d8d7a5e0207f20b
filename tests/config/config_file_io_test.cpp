/*
 * Exercises saving and opening configuration files on a real file system. Valid configurations
 * must come back equal, structurally broken ones must be refused before a file appears, and values
 * merely out of range are saved with a warning and repaired on opening. The fixture supplies a
 * fresh temporary folder and a ConfigFileIo with a fixed version and clock, so names and bytes can
 * be compared exactly. The last tests make the write itself fail and check that what was there
 * before survives.
 */
#include "../model/keymap_fixtures.h"
#include "base/log.h"
#include "config/files/config_file_io.h"
#include "config/files/config_file_json.h"
#include "model/keyboard/keyboard_error.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <unistd.h>

namespace ruzedor::config {
namespace {

using logging::Level;
using logging::ScopedLogCapture;
using model::KeyboardErrorType;
using model::KeyboardException;
using model::testing_support::hasRecord;
using model::testing_support::keyA;
using model::testing_support::macroTap;
using model::testing_support::momentaryLayer9;
using model::testing_support::validKeymap;

// The directory macro is a string literal that the build must define; it is joined to the slash at
// compile time.
QString fixturePath(const char* name) {
    return QStringLiteral(RUZEDOR_CONFIG_FIXTURE_DIR "/") + QLatin1String(name);
}

// A file that cannot be opened gives an empty array, the same as an empty file, so comparisons
// with non-empty bytes also prove that the file exists.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT macros return from this helper only, not from the calling test, which goes on after a
// failed write.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The baseline the tests spoil or change in copies. Its idle time of 20000, sleep time of 900000
// and key map need no repair, so it must read back exactly as written.
const model::RuzedorConfig validConfig{model::FirmwareInfo{1, 10, 11}, validKeymap(),
                                       model::DeviceConfig{20000, 900000, false}};

class ConfigFileIoTest : public testing::Test {
protected:
    // Removed with its contents when the fixture is destroyed, so each test starts with an empty
    // folder.
    QTemporaryDir folder;
    // Files up to version 1.0.0 can be opened with this tool version. The clock is injected so
    // that the suggested name does not depend on when the test runs.
    ConfigFileIo fileIo{QStringLiteral("1.0.0"),
                        [] { return QDateTime(QDate(2024, 5, 1), QTime(14, 3, 9)); }};

    QString pathIn(const char* name) const { return folder.filePath(QLatin1String(name)); }

    // The kind and detail the call fails with.
    template <typename Call> std::pair<KeyboardErrorType, QString> failure(Call call) {
        try {
            call();
        } catch (const KeyboardException& error) {
            return {error.kind(), error.detailText()};
        }
        // Reached only when the call returned normally. The value below merely satisfies the
        // return type; no test here expects the fatal kind, so the comparison in the caller fails
        // as well.
        ADD_FAILURE() << "no KeyboardException";
        return {KeyboardErrorType::fatal, QString()};
    }
};

TEST_F(ConfigFileIoTest, SavedFileOpensAsTheSameConfiguration) {
    const QString path = pathIn("backup.config");
    // The capture has to exist before the save, since the records checked below are written during
    // the calls.
    ScopedLogCapture capture;
    fileIo.writeConfigFile(validConfig, path);
    EXPECT_EQ(fileIo.suggestedFileName(validConfig.firmware.productCode),
              QStringLiteral("ZORADAV_ID_2024-05-01_14-03-09.config"));
    EXPECT_EQ(
        ConfigFileIo::typeGroups(),
        (std::vector<FileTypeGroup>{
            {QStringLiteral("Ruzedor Configuration File"),
             {QStringLiteral("config")},
             {QStringLiteral("application/json")}},
            {QStringLiteral("Keymap Text"), {QStringLiteral("keymap")}, {QStringLiteral("text/plain")}}}));
    EXPECT_TRUE(hasRecord(capture, Level::info, QStringLiteral("Save to ") + path));

    const QByteArray saved = fileBytes(path);
    // The file must hold the encoder's bytes and nothing else, which lets other tests build files
    // with encodeConfigFile() directly.
    EXPECT_EQ(saved, encodeConfigFile(ConfigFile{QStringLiteral("1.0.0"), validConfig}));
    EXPECT_TRUE(saved.startsWith(R"({"toolVersion":"1.0.0","config":{"firmware":{)"));
    EXPECT_FALSE(saved.contains('\n'));

    EXPECT_EQ(fileIo.readConfigFile(path), validConfig);
    EXPECT_TRUE(hasRecord(capture, Level::info, QStringLiteral("Load file name is backup.config")));
}

// Refused before anything is written: what no file could be opened with again.
TEST_F(ConfigFileIoTest, SaveRefusesOnlyWhatCouldNotBeOpenedAgain) {
    const QString path = pathIn("never.config");
    // The macro claims 2 steps but holds one, a contradiction that no repair resolves, unlike a
    // value that is out of range.
    const auto badMacro = validConfig.withKeymap(
        validConfig.keymap.withMacro(0, model::MacroInfo{model::MacroConfig{2, 30, 15}, {keyA}}));
    EXPECT_EQ(
        failure([&] { fileIo.writeConfigFile(badMacro, path); }),
        std::make_pair(KeyboardErrorType::keymapError, QStringLiteral("macro(0) binding count error.")));
    model::RuzedorConfig shortLayer = validConfig;
    shortLayer.keymap.layerMap[3].pop_back();
    EXPECT_EQ(
        failure([&] { fileIo.writeConfigFile(shortLayer, path); }),
        std::make_pair(KeyboardErrorType::keymapError, QStringLiteral("layer(3) binding count error.")));
    // A default FirmwareInfo carries no product code of a known model. Only the kind is compared
    // here, not the detail text.
    EXPECT_EQ(failure([&] { fileIo.writeConfigFile(validConfig.withFirmware({}), path); }).first,
              KeyboardErrorType::unknownKeyboardModel);
    // One check covers the three refused saves, as they share the path.
    EXPECT_FALSE(QFile::exists(path));
}

// A backup keeps what the keyboard holds, even what it should not have been given: the file holds
// it unchanged, a warning names it, and opening the file repairs it.
TEST_F(ConfigFileIoTest, SaveKeepsValuesOutOfRangeAndOpeningRepairsThem) {
    // Both functions work on a copy of the configuration: spoil makes what the keyboard holds,
    // repair turns that into what opening the file must return. An empty repair means the value
    // comes back as it was saved.
    struct Case {
        const char* name;
        std::function<void(model::RuzedorConfig&)> spoil;
        std::function<void(model::RuzedorConfig&)> repair;
        const char* warning;
    };
    const Case cases[] = {
        {"idleTimeTooShort", [](auto& c) { c.deviceConfig.idleTime = 4500; },
         [](auto& c) { c.deviceConfig.idleTime = 5000; }, "idle time(4500) is less than 5000"},
        {"sleepTimeTooLong", [](auto& c) { c.deviceConfig.sleepTime = 7200001; },
         [](auto& c) { c.deviceConfig.sleepTime = 7200000; }, "sleep time(7200001) is greater than 7200000"},
        {"layerOutOfRange", [](auto& c) { c.keymap.layerMap[2][9] = momentaryLayer9; },
         [](auto& c) { c.keymap.layerMap[2][9] = model::undefinedBehaviorRaw; },
         "layer(2),index(9): BehaviorRaw(id: 12, reserved: 0, parameter1: 9, parameter2: 0)"},
        {"macroStepOnALayerKey", [](auto& c) { c.keymap.layerMap[0][5] = macroTap; },
         [](auto& c) { c.keymap.layerMap[0][5] = model::undefinedBehaviorRaw; }, "layer(0),index(5): "},
        // What the keyboard accepts but the tool does not write opens as it is; writing fits it.
        {"macroTapTimeAboveTheToolsRange", [](auto& c) { c.keymap.macroMap[1].config.defaultTapMs = 65535; },
         [](auto&) {}, "macro(1) tap time error."},
        {"macroLongerThanTheModelAllows",
         [](auto& c) {
             // The declared count of 40 matches the 40 steps, so the macro is too long but not
             // contradictory. With a different count the save would be refused, as for macro 0 in
             // the test above.
             c.keymap.macroMap[3] = model::MacroInfo{model::MacroConfig{40, 30, 15}, std::vector(40, keyA)};
         },
         [](auto&) {}, "macro(3) binding count max error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::RuzedorConfig held = validConfig;
        c.spoil(held);
        const QString path = pathIn(c.name);
        // A new capture for each case keeps a warning from an earlier case from satisfying this
        // one.
        ScopedLogCapture capture;

        fileIo.writeConfigFile(held, path);

        // The bytes are compared before the file is opened, which shows that saving itself changes
        // nothing: an idle time of 4500 is stored as 4500 and becomes 5000 only on reading.
        EXPECT_EQ(fileBytes(path), encodeConfigFile(ConfigFile{QStringLiteral("1.0.0"), held}));
        EXPECT_TRUE(capture.contains(
            Level::warning, QStringLiteral("Saving values out of range as they are; opening the file repairs "
                                           "them: ") +
                                QString::fromUtf8(c.warning)));
        // The expectation starts from the spoiled copy, so a repair that touched anything beyond
        // the one value would make the comparison fail.
        model::RuzedorConfig repaired = held;
        c.repair(repaired);
        EXPECT_EQ(fileIo.readConfigFile(path), repaired);
    }
}

TEST_F(ConfigFileIoTest, BadFilesFailWithTheirKind) {
    struct Case {
        const char* fixture;
        KeyboardErrorType kind;
        const char* detailPart;
    };
    // The tool version is 1.0.0, so 1.0.1 is refused as newer, and 1.2 is refused because it lacks
    // a third part. Missing firmware and a missing key map get past the parser and fail later with
    // kinds of their own.
    const Case cases[] = {
        {"not_json.config", KeyboardErrorType::jsonParseError,
         "\"not_json.config\" is not a configuration file: it is not JSON (it breaks at line 1"},
        {"wrong_types.config", KeyboardErrorType::jsonParseError, R"("productCode" must be a number)"},
        {"version_not_text.config", KeyboardErrorType::jsonParseError, R"("toolVersion" must be a string)"},
        {"negative_parameter.config", KeyboardErrorType::jsonParseError, R"("parameter1" value -1)"},
        {"newer_version.config", KeyboardErrorType::fileVersionError, "unexpected version: 1.0.1."},
        {"two_part_version.config", KeyboardErrorType::fileVersionError, "unexpected version: 1.2."},
        {"no_firmware.config", KeyboardErrorType::unknownKeyboardModel, "-1"},
        {"no_keymap.config", KeyboardErrorType::keymapError, "layer map error."},
        {"number_overflow.config", KeyboardErrorType::jsonParseError, "[json.exception.out_of_range.406]"},
        {"huge_exponent.config", KeyboardErrorType::jsonParseError, "[json.exception.out_of_range.406]"},
    };
    for (const Case& c : cases) {
        const QString path = fixturePath(c.fixture);
        // Without this check a fixture that was not installed would show up as a confusing wrong
        // kind of error.
        ASSERT_TRUE(QFile::exists(path)) << c.fixture;
        const auto [kind, detail] = failure([&] { fileIo.readConfigFile(path); });
        EXPECT_EQ(kind, c.kind) << c.fixture;
        EXPECT_TRUE(detail.contains(QString::fromUtf8(c.detailPart)))
            << c.fixture << ": " << detail.toStdString();
    }
}

TEST_F(ConfigFileIoTest, DeeplyNestedFileIsAFormatErrorNamingTheFile) {
    const QString path = pathIn("nested.config");
    // The brackets balance, so the text is valid JSON and depth is the sole reason to refuse it.
    // The limit of 32 levels has to apply long before 20000 levels of nesting could exhaust the
    // stack.
    writeBytes(path, QByteArray(20000, '[') + QByteArray(20000, ']'));
    EXPECT_EQ(failure([&] { fileIo.readConfigFile(path); }),
              std::make_pair(KeyboardErrorType::jsonParseError,
                             QStringLiteral("nested.config nests arrays and objects deeper than 32 levels")));
}

TEST_F(ConfigFileIoTest, OpeningRepairsWhatTheModelCannotTake) {
    // An idle time of 100 is below the minimum of 5000 and is raised to it, while the sleep time
    // and the switch are in range and stay.
    model::RuzedorConfig stored = validConfig.withDeviceConfig(model::DeviceConfig{100, 600000, true});
    stored.keymap.layerMap[2][9] = macroTap;
    const QString path = pathIn("old.config");
    // Writing the encoded bytes directly allows the older version 0.9.0, which writeConfigFile()
    // of this fixture would not put into the file.
    writeBytes(path, encodeConfigFile(ConfigFile{QStringLiteral("0.9.0"), stored}));

    ScopedLogCapture capture;
    const model::RepairedConfig repaired = fileIo.readRepairedConfigFile(path);
    const model::RuzedorConfig& opened = repaired.config;
    // One repair for the idle time and one for the macro step placed on a layer key.
    EXPECT_EQ(repaired.repairs.size(), 2u);
    EXPECT_EQ(opened, fileIo.readConfigFile(path));
    EXPECT_EQ(opened.deviceConfig, (model::DeviceConfig{5000, 600000, true}));
    EXPECT_EQ(opened.keymap.layerMap.at(2)[9], model::undefinedBehaviorRaw);
    // The neighbouring key shows that the repair clears the one bad key and not the layer.
    EXPECT_EQ(opened.keymap.layerMap.at(2)[8], keyA);
    EXPECT_TRUE(capture.contains(Level::warning, QStringLiteral("DeviceConfig has fixed: ")));
    EXPECT_TRUE(capture.contains(Level::warning, QStringLiteral("Keymap has fixed.")));
}

TEST_F(ConfigFileIoTest, UnreadableFileIsAFileAccessError) {
    EXPECT_THROW(fileIo.readConfigFile(pathIn("missing.config")), FileAccessError);
}

TEST_F(ConfigFileIoTest, SavingOntoAFolderFailsAndLeavesIt) {
    const QString path = pathIn("taken");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken")));
    // The file inside shows that the folder is neither replaced nor emptied by the failed save.
    writeBytes(path + QStringLiteral("/inside"), "kept");
    EXPECT_THROW(fileIo.writeConfigFile(validConfig, path), FileAccessError);
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(fileBytes(path + QStringLiteral("/inside")), QByteArray("kept"));
}

TEST_F(ConfigFileIoTest, SavingIntoAReadOnlyFolderKeepsTheOldFile) {
    // Root may write regardless of the permission bits, so the save would succeed and the test
    // would fail for the wrong reason.
    if (geteuid() == 0) {
        GTEST_SKIP() << "folder permissions do not bind root";
    }
    const QString path = pathIn("backup.config");
    writeBytes(path, "old backup");
    // Read and execute still let the old file be reached, but without write permission no new
    // entry can be created or renamed in the folder.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_THROW(fileIo.writeConfigFile(validConfig, path), FileAccessError);
    // Write permission has to return before the fixture ends, or QTemporaryDir could not delete
    // the file in the folder. EXPECT_THROW does not leave the test on failure, so this line is
    // still reached.
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(fileBytes(path), QByteArray("old backup"));
}

// Lowers the largest file size this process may write, as a full disk would, until destroyed.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error the code can report, so it must be set before the limit drops.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays, because a process without
        // privileges could not raise it again afterwards.
        const rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Undone in reverse order: the signal stays ignored until the old limit is back.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the limit a second time, possibly while another instance still needs
    // it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(ConfigFileIoTest, WriteCutShortByAFullDiskKeepsTheOldFile) {
    const QString path = pathIn("backup.config");
    const QByteArray old = encodeConfigFile(ConfigFile{QStringLiteral("1.0.0"), validConfig});
    writeBytes(path, old);
    const auto changed = validConfig.withDeviceConfig(model::DeviceConfig{30000, 900000, true});
    {
        // The changed configuration encodes to nearly the same length as the old one, so half that
        // size is sure to cut the write short. The block ends the limit early, since it applies to
        // the whole process.
        const FileSizeLimit limit(static_cast<rlim_t>(old.size() / 2));
        EXPECT_THROW(fileIo.writeConfigFile(changed, path), FileAccessError);
    }
    EXPECT_EQ(fileBytes(path), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("backup.config")})
        << "no temporary file is left behind";
}

} // namespace
} // namespace ruzedor::config
