#include "../model/keymap_fixtures.h"
#include "base/log.h"
#include "config/config_file_io.h"
#include "config/config_file_json.h"
#include "model/keyboard_error.h"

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

// Hands out fixed paths and remembers what it was asked.
class FixedDialogs : public FileDialogs {
public:
    std::optional<QString> openPath;
    std::optional<QString> savePath;
    std::vector<FileTypeGroup> lastGroups;
    QString lastSuggestedName;
    int saveRequests = 0;

    std::optional<QString> openFilePath(const std::vector<FileTypeGroup>& typeGroups) override {
        lastGroups = typeGroups;
        return openPath;
    }
    std::optional<QString> saveFilePath(const std::vector<FileTypeGroup>& typeGroups,
                                        const QString& suggestedName) override {
        lastGroups = typeGroups;
        lastSuggestedName = suggestedName;
        ++saveRequests;
        return savePath;
    }
};

QString fixturePath(const char* name) {
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../data/config/") +
           QLatin1String(name);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

const model::RuzedorConfig validConfig{model::FirmwareInfo{1, 10, 11}, validKeymap(),
                                       model::DeviceConfig{20000, 900000, false}};

class ConfigFileIoTest : public testing::Test {
protected:
    QTemporaryDir folder;
    std::shared_ptr<FixedDialogs> dialogs = std::make_shared<FixedDialogs>();
    ConfigFileIo fileIo{dialogs, QStringLiteral("1.0.0"),
                        [] { return QDateTime(QDate(2024, 5, 1), QTime(14, 3, 9)); }};

    QString pathIn(const char* name) const { return folder.filePath(QLatin1String(name)); }

    // The kind and detail the call fails with.
    template <typename Call> std::pair<KeyboardErrorType, QString> failure(Call call) {
        try {
            call();
        } catch (const KeyboardException& error) {
            return {error.kind(), error.detailText()};
        }
        ADD_FAILURE() << "no KeyboardException";
        return {KeyboardErrorType::fatal, QString()};
    }
};

TEST_F(ConfigFileIoTest, SavedFileOpensAsTheSameConfiguration) {
    dialogs->savePath = pathIn("backup.config");
    ScopedLogCapture capture;
    fileIo.writeConfigFile(validConfig);
    EXPECT_EQ(dialogs->lastSuggestedName, QStringLiteral("ZORADAV_ID_2024-05-01_14-03-09.config"));
    EXPECT_EQ(dialogs->lastGroups, (std::vector<FileTypeGroup>{{QStringLiteral("Ruzedor Configuration File"),
                                                                {QStringLiteral("config")},
                                                                {QStringLiteral("application/json")}}}));
    EXPECT_TRUE(hasRecord(capture, Level::info, QStringLiteral("Save to ") + *dialogs->savePath));

    const QByteArray saved = fileBytes(*dialogs->savePath);
    EXPECT_EQ(saved, encodeConfigFile(ConfigFile{QStringLiteral("1.0.0"), validConfig}));
    EXPECT_TRUE(saved.startsWith(R"({"toolVersion":"1.0.0","config":{"firmware":{)"));
    EXPECT_FALSE(saved.contains('\n'));

    dialogs->openPath = dialogs->savePath;
    EXPECT_EQ(fileIo.readConfigFile(), validConfig);
    EXPECT_TRUE(hasRecord(capture, Level::info, QStringLiteral("Load file name is backup.config")));
}

// Refused before any dialog: what no file could be opened with again.
TEST_F(ConfigFileIoTest, SaveRefusesOnlyWhatCouldNotBeOpenedAgain) {
    dialogs->savePath = pathIn("never.config");
    const auto badMacro = validConfig.withKeymap(
        validConfig.keymap.withMacro(0, model::MacroInfo{model::MacroConfig{2, 30, 15}, {keyA}}));
    EXPECT_EQ(
        failure([&] { fileIo.writeConfigFile(badMacro); }),
        std::make_pair(KeyboardErrorType::keymapError, QStringLiteral("macro(0) binding count error.")));
    model::RuzedorConfig shortLayer = validConfig;
    shortLayer.keymap.layerMap[3].pop_back();
    EXPECT_EQ(
        failure([&] { fileIo.writeConfigFile(shortLayer); }),
        std::make_pair(KeyboardErrorType::keymapError, QStringLiteral("layer(3) binding count error.")));
    EXPECT_EQ(failure([&] { fileIo.writeConfigFile(validConfig.withFirmware({})); }).first,
              KeyboardErrorType::unknownKeyboardModel);
    EXPECT_EQ(dialogs->saveRequests, 0);
    EXPECT_FALSE(QFile::exists(*dialogs->savePath));
}

// A backup keeps what the keyboard holds, even what it should not have been given: the file holds
// it unchanged, a warning names it, and opening the file repairs it.
TEST_F(ConfigFileIoTest, SaveKeepsValuesOutOfRangeAndOpeningRepairsThem) {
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
             c.keymap.macroMap[3] = model::MacroInfo{model::MacroConfig{40, 30, 15}, std::vector(40, keyA)};
         },
         [](auto&) {}, "macro(3) binding count max error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::RuzedorConfig held = validConfig;
        c.spoil(held);
        dialogs->savePath = pathIn(c.name);
        ScopedLogCapture capture;

        fileIo.writeConfigFile(held);

        EXPECT_EQ(fileBytes(*dialogs->savePath), encodeConfigFile(ConfigFile{QStringLiteral("1.0.0"), held}));
        EXPECT_TRUE(capture.contains(
            Level::warning, QStringLiteral("Saving values out of range as they are; opening the file repairs "
                                           "them: ") +
                                QString::fromUtf8(c.warning)));
        model::RuzedorConfig repaired = held;
        c.repair(repaired);
        dialogs->openPath = dialogs->savePath;
        EXPECT_EQ(fileIo.readConfigFile(), repaired);
    }
}

TEST_F(ConfigFileIoTest, CancelledDialogsFailWithoutDetail) {
    EXPECT_EQ(failure([&] { fileIo.writeConfigFile(validConfig); }),
              std::make_pair(KeyboardErrorType::fileOperaronCancelled, QString()));
    EXPECT_EQ(failure([&] { fileIo.readConfigFile(); }),
              std::make_pair(KeyboardErrorType::fileOperaronCancelled, QString()));
}

TEST_F(ConfigFileIoTest, BadFilesFailWithTheirKind) {
    struct Case {
        const char* fixture;
        KeyboardErrorType kind;
        const char* detailPart;
    };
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
        dialogs->openPath = fixturePath(c.fixture);
        ASSERT_TRUE(QFile::exists(*dialogs->openPath)) << c.fixture;
        const auto [kind, detail] = failure([&] { fileIo.readConfigFile(); });
        EXPECT_EQ(kind, c.kind) << c.fixture;
        EXPECT_TRUE(detail.contains(QString::fromUtf8(c.detailPart)))
            << c.fixture << ": " << detail.toStdString();
    }
}

TEST_F(ConfigFileIoTest, DeeplyNestedFileIsAFormatErrorNamingTheFile) {
    dialogs->openPath = pathIn("nested.config");
    writeBytes(*dialogs->openPath, QByteArray(20000, '[') + QByteArray(20000, ']'));
    EXPECT_EQ(failure([&] { fileIo.readConfigFile(); }),
              std::make_pair(KeyboardErrorType::jsonParseError,
                             QStringLiteral("nested.config nests arrays and objects deeper than 32 levels")));
}

TEST_F(ConfigFileIoTest, OpeningRepairsWhatTheModelCannotTake) {
    model::RuzedorConfig stored = validConfig.withDeviceConfig(model::DeviceConfig{100, 600000, true});
    stored.keymap.layerMap[2][9] = macroTap;
    dialogs->openPath = pathIn("old.config");
    writeBytes(*dialogs->openPath, encodeConfigFile(ConfigFile{QStringLiteral("0.9.0"), stored}));

    ScopedLogCapture capture;
    const model::RepairedConfig repaired = fileIo.readRepairedConfigFile();
    const model::RuzedorConfig& opened = repaired.config;
    EXPECT_EQ(repaired.repairs.size(), 2u);
    EXPECT_EQ(opened, fileIo.readConfigFile());
    EXPECT_EQ(opened.deviceConfig, (model::DeviceConfig{5000, 600000, true}));
    EXPECT_EQ(opened.keymap.layerMap.at(2)[9], model::undefinedBehaviorRaw);
    EXPECT_EQ(opened.keymap.layerMap.at(2)[8], keyA);
    EXPECT_TRUE(capture.contains(Level::warning, QStringLiteral("DeviceConfig has fixed: ")));
    EXPECT_TRUE(capture.contains(Level::warning, QStringLiteral("Keymap has fixed.")));
}

TEST_F(ConfigFileIoTest, UnreadableFileIsAFileAccessError) {
    dialogs->openPath = pathIn("missing.config");
    EXPECT_THROW(fileIo.readConfigFile(), FileAccessError);
}

TEST_F(ConfigFileIoTest, SavingOntoAFolderFailsAndLeavesIt) {
    dialogs->savePath = pathIn("taken");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken")));
    writeBytes(*dialogs->savePath + QStringLiteral("/inside"), "kept");
    EXPECT_THROW(fileIo.writeConfigFile(validConfig), FileAccessError);
    EXPECT_TRUE(QFileInfo(*dialogs->savePath).isDir());
    EXPECT_EQ(fileBytes(*dialogs->savePath + QStringLiteral("/inside")), QByteArray("kept"));
}

TEST_F(ConfigFileIoTest, SavingIntoAReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "folder permissions do not bind root";
    }
    dialogs->savePath = pathIn("backup.config");
    writeBytes(*dialogs->savePath, "old backup");
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_THROW(fileIo.writeConfigFile(validConfig), FileAccessError);
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(fileBytes(*dialogs->savePath), QByteArray("old backup"));
}

// Lowers the largest file size this process may write, as a full disk would, until destroyed.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(ConfigFileIoTest, WriteCutShortByAFullDiskKeepsTheOldFile) {
    dialogs->savePath = pathIn("backup.config");
    const QByteArray old = encodeConfigFile(ConfigFile{QStringLiteral("1.0.0"), validConfig});
    writeBytes(*dialogs->savePath, old);
    const auto changed = validConfig.withDeviceConfig(model::DeviceConfig{30000, 900000, true});
    {
        const FileSizeLimit limit(static_cast<rlim_t>(old.size() / 2));
        EXPECT_THROW(fileIo.writeConfigFile(changed), FileAccessError);
    }
    EXPECT_EQ(fileBytes(*dialogs->savePath), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("backup.config")})
        << "no temporary file is left behind";
}

} // namespace
} // namespace ruzedor::config
