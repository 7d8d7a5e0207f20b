#pragma once

#include "config/files/backup_store.h"
#include "config/operations/keyboard_identity.h"
#include "config/operations/keyboard_job_runner.h"
#include "model/keyboard/keyboard_model.h"
#include "model/records/config_repair_record.h"
#include "model/records/device_config.h"
#include "model/records/keymap.h"
#include "model/records/layer_names.h"
#include "model/records/ruzedor_config.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <QObject>

namespace ruzedor::link {
class KeyboardConfigIo;
}

namespace ruzedor::config {

class ConfigFileIo;
struct OpenedFile;

// The one loaded configuration: nothing until the first load, then always a whole configuration
// that every operation replaces at once. The editors take their base values from it. Saving to a
// file replaces nothing: the keyboard still holds what it held, so the edits stay pending.
//
// Beside it this object remembers what the keyboard was last seen holding (from downloads and
// the read-back of uploads and resets in this session) and what the last saved or opened file
// holds, so that the pages can tell which edits exist nowhere else.
//
// Keyboard operations run on a worker thread; the new configuration is published, and
// operationFinished emitted, on this object's thread. A failed operation publishes nothing.
class LoadedConfig : public QObject {
    Q_OBJECT

public:
    // Every upload and reset first saves what the keyboard holds to `backups`, when given.
    LoadedConfig(std::shared_ptr<link::KeyboardConfigIo> keyboardIo, std::shared_ptr<ConfigFileIo> fileIo,
                 std::shared_ptr<BackupStore> backups = nullptr, QObject* parent = nullptr);
    ~LoadedConfig() override;

    // The loaded configuration, or the empty configuration while nothing is loaded.
    const model::RuzedorConfig& config() const;
    bool isLoaded() const;
    const model::Keymap& keymap() const { return config().keymap; }
    const model::DeviceConfig& deviceConfig() const { return config().deviceConfig; }

    // The names the user gave the loaded configuration's layers. The keyboard stores none: opening
    // a file (a configuration file or a keymap text) sets them, saving writes them, and the
    // keyboard operations keep them, except a factory reset of the keymap, which drops them with
    // the layers they named.
    const model::LayerNames& layerNames() const { return layerNames_; }

    // The model of the loaded product code; throws unknownKeyboardModel while nothing is loaded.
    const model::KeyboardModel& keyboardModel() const;
    const model::KeyboardSpec& keyboardSpec() const;

    // Read everything from whichever supported keyboard is connected.
    void loadConfigAll();
    // Open the configuration file at `path`, a file the user picked: it comes from no keyboard.
    void loadConfigFromFile(const QString& path);
    // The same with one backup of the history, which comes from the keyboard it was read from.
    void loadBackup(const QString& path);
    // Hands the configuration of the file at `path` to comparisonFileRead without loading it;
    // ends like the other file operations.
    void readComparisonFile(const QString& path);
    // The same with one backup of the history, announced by comparisonStarting first.
    void readComparisonBackup(const QString& path);
    // Save to `path`; the loaded configuration stays as it is.
    void saveConfigToFile(const model::RuzedorConfig& config, const QString& path);
    // The name to suggest for saving the loaded configuration now.
    QString suggestedFileName() const;

    // What the repair pass changed in the configuration last read from a file or the keyboard, or
    // what writing it will change; empty after an upload or a reset.
    const model::ConfigRepairs& repairs() const { return repairs_; }

    // The history the uploads and resets save to; null when they make no backups.
    const std::shared_ptr<BackupStore>& backups() const { return backups_; }
    // Whether the uploads and resets started from now on make a backup first (on by default).
    // Each takes the value it was started with.
    void setBackupsEnabled(bool enabled) { backupsEnabled_ = enabled; }
    bool backupsEnabled() const { return backupsEnabled_; }

    // The downloads and uploads below need a loaded configuration; without one they log and end
    // successfully without doing anything. The resets do not: they read the keyboard's identity
    // first, so a keyboard whose configuration cannot be loaded can still be reset.
    //
    // Uploads and resets first save what the keyboard holds as a backup, read from the keyboard
    // about to be written while it is held for the write (what this session last saw may be
    // another keyboard's, or changed since by another program). When that backup fails they write
    // nothing and fail with backupFailed.
    void fetchKeymap();
    void fetchDeviceConfig();
    // Writes what is given (both, one or neither), fitted for writing (macro and device times
    // clamped, steps past the limit dropped), has the keyboard store it and reads everything
    // back. When the keyboard holds something else than was written, fails with storageError and
    // keeps the loaded configuration.
    void uploadConfig(std::optional<model::Keymap> keymap, std::optional<model::DeviceConfig> deviceConfig);
    void factoryResetKeymap();
    void factoryResetDeviceConfig();
    void factoryResetAll();
    // Writes one backup of the history to the keyboard as an upload of everything does (with a
    // backup of its own first) and loads what the keyboard then holds. Needs no loaded
    // configuration: the backup names its keyboard model.
    void restoreBackup(const QString& path);

    // What to restore when a write was cut off (writeInterrupted): the backup the last upload,
    // reset or restore made, or after cut-off writes the one made before the first of them. None
    // when that write made no backup.
    const std::optional<QString>& lastWriteBackup() const { return lastWriteBackup_; }
    // A write was cut off and no write has succeeded since: the keyboard may hold part of it.
    bool mayBeHalfWritten() const { return halfWritten_; }

    // What the keyboard holds as far as this session knows; nothing before the first download, and
    // nothing after an upload or reset failed (it may have stopped half-way).
    const std::optional<model::Keymap>& keyboardKeymap() const { return keyboardKeymap_; }
    const std::optional<model::DeviceConfig>& keyboardDeviceConfig() const { return keyboardDeviceConfig_; }
    // The configuration last saved to or opened from a file in this session.
    const std::optional<model::RuzedorConfig>& fileConfig() const { return fileConfig_; }

    // The keyboard the loaded configuration was last read from or written to; for a backup of the
    // history, the keyboard it was read from. Nothing for a file the user opened, a backup that
    // names no keyboard, and before the first load.
    const std::optional<KeyboardIdentity>& origin() const { return origin_; }

Q_SIGNALS:
    // A new configuration was published (also when it equals the previous one).
    void configChanged();
    // Emitted after configChanged, only when that part's value changed.
    void keymapChanged();
    void deviceConfigChanged();
    void isLoadedChanged(bool loaded);
    // The layer names changed; emitted after configChanged.
    void layerNamesChanged();
    // What the keyboard or the last file is known to hold changed.
    void knownContentChanged();
    // mayBeHalfWritten() changed; emitted before the operationFinished of the write that changed it.
    void halfWrittenChanged(bool mayBeHalfWritten);
    // Progress of the running keyboard job, delivered on this object's thread: its phase and
    // commands done of the job's planned total, which stays the same for the whole job and is
    // reached when the job succeeded.
    void progress(const ruzedor::link::ProgressReport& report);
    // Every operation above ends with exactly one of these, on this object's thread, after what it
    // published: a null pointer on success, otherwise what it failed with (a
    // model::KeyboardException for every failure the user is meant to see). Keyboard operations end
    // in the order they were started; the file operations and those refused for want of a loaded
    // configuration end before their call returns.
    void operationFinished(std::exception_ptr error);
    // The repairs changed; emitted before the operationFinished of the read or write that changed them.
    void repairsChanged();
    // The file readComparisonFile read, before its operationFinished.
    void comparisonFileRead(const ruzedor::model::RuzedorConfig& file);
    // readComparisonBackup starts: the comparison view is about to get a file to show.
    void comparisonStarting();

private:
    // The parts of the keyboard's configuration a job may change.
    enum KeyboardParts { noParts = 0, keymapPart = 1, devicePart = 2, bothParts = 3 };

    // Runs `job` on the worker; on success `publishAs` turns its result into the configuration to
    // publish. When the job fails, what the keyboard holds of `changed` is no longer known.
    // `beforeEnd` runs on this thread with the job's outcome, just before operationFinished.
    template <typename T>
    void runKeyboardJob(std::function<T(const link::ProgressCallback&)> job,
                        std::function<std::optional<model::RuzedorConfig>(T)> publishAs,
                        KeyboardParts changed = noParts,
                        std::function<void(const std::exception_ptr&)> beforeEnd = {});
    using WriteStep = std::function<void(link::KeyboardConfigIo&, link::OperationProgress*)>;
    // A write job: the backup, `write` (planned at `writeCommands`), then a whole read, all while
    // the keyboard is held; the read-back is handed to `publishAs` and the keyboard becomes the
    // origin. A failure after the first write command, other than a
    // storage fault, becomes writeInterrupted: the keyboard may hold part of what was written.
    void writeAndReload(BackupOperation operation, int writeCommands, WriteStep write,
                        std::function<std::optional<model::RuzedorConfig>(model::RuzedorConfig)> publishAs,
                        KeyboardParts changed);
    // Writes the parts of `given` named by `keymap` and `deviceConfig`, fitted to what the keyboard
    // takes, reads back and publishes it (fails with storageError when the keyboard holds something else).
    void writeConfig(const model::RuzedorConfig& given, std::optional<model::Keymap> keymap,
                     std::optional<model::DeviceConfig> deviceConfig);
    // A factory reset: the given delete, then a whole read that becomes the loaded configuration.
    using DeleteStep =
        std::function<void(link::KeyboardConfigIo&, const model::RuzedorConfig&, link::OperationProgress*)>;
    // The delete is handed the loaded configuration, or the keyboard's identity when none is.
    void resetAndReload(DeleteStep remove, int deleteCommands, KeyboardParts reset);
    // What a write job does first, on the held keyboard (named by `serial`); empty when no backup
    // is to be made. The step stores the path of the backup it made in `savedTo`.
    struct BackupStep {
        std::function<void(link::KeyboardConfigIo&, link::OperationProgress*, const QString& serial)> run;
        // Commands it sends: a whole read.
        int plannedCommands = 0;
    };
    BackupStep backupStep(BackupOperation operation, const std::shared_ptr<QString>& savedTo) const;
    // A read job of the keyboard in use: `read` runs while it is held, and that keyboard becomes the
    // origin of what `publishRead` makes of the result.
    template <typename T>
    void readKeyboard(int plannedCommands,
                      std::function<T(link::KeyboardConfigIo&, link::OperationProgress*)> read,
                      std::function<void(T)> publishRead);
    bool requireLoaded();
    // Hands what `read` opens to comparisonFileRead.
    void deliverComparison(const std::function<model::RuzedorConfig()>& read);
    // Publishes what `read` opens as the file's configuration, which comes from `origin`.
    void publishFile(const std::function<OpenedFile()>& read, std::optional<KeyboardIdentity> origin);
    void setLayerNames(model::LayerNames names);
    void publish(model::RuzedorConfig next);
    void setRepairs(model::ConfigRepairs repairs);
    void rememberKeyboard(std::optional<model::Keymap> keymap,
                          std::optional<model::DeviceConfig> deviceConfig);
    void forgetKeyboard(KeyboardParts parts);
    void rememberFile(const model::RuzedorConfig& config);

    std::shared_ptr<link::KeyboardConfigIo> keyboardIo_;
    std::shared_ptr<ConfigFileIo> fileIo_;
    std::shared_ptr<BackupStore> backups_;
    bool backupsEnabled_ = true;
    std::optional<model::RuzedorConfig> state_;
    model::LayerNames layerNames_;
    std::optional<model::Keymap> keyboardKeymap_;
    std::optional<model::DeviceConfig> keyboardDeviceConfig_;
    std::optional<model::RuzedorConfig> fileConfig_;
    model::ConfigRepairs repairs_;
    std::optional<QString> lastWriteBackup_;
    std::optional<KeyboardIdentity> origin_;
    // The last write was cut off and no write has succeeded since.
    bool halfWritten_ = false;
    // Last member: destroyed first, so no job outlives the state it reports to.
    KeyboardJobRunner runner_;
};

} // namespace ruzedor::config
