/*
 * Holds the loaded configuration and moves it between keyboard, files and backups. Keyboard work
 * runs on the runner's worker, and its outcome returns to the owner's thread, where the members
 * change and signals go out; file work happens directly in the caller. A write passes through
 * backup, write and read-back under one hold on the keyboard, and what was read back becomes the
 * loaded configuration. Beside it are kept the last known content of keyboard and file, and the
 * keyboard it came from. Operations report their end through `operationFinished`, with a null
 * pointer when there is no error.
 */
#include "config/operations/loaded_config.h"

#include "base/log.h"
#include "config/files/config_file_io.h"
#include "config/files/keymap_text_file.h"
#include "config/lifetime_log.h"
#include "config/operations/read_back_check.h"
#include "keyboard_link/device_discovery.h"
#include "keyboard_link/hid_keyboard_service.h"
#include "keyboard_link/keyboard_config_io.h"
#include "model/keyboard/keyboard_error.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/records/config_verification_repair.h"

namespace ruzedor::config {

using model::RuzedorConfig;

namespace {

const QString stateHolderName = QStringLiteral("ruzedorConfigNotifier");

// The pointer must not be null, as rethrowing a null one is undefined. Errors other than keyboard
// exceptions have no kind, so they compare unequal to each kind a caller asks for.
std::optional<model::KeyboardErrorType> errorKind(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const model::KeyboardException& fault) {
        return fault.kind();
    } catch (...) {
        return std::nullopt;
    }
}

// A job that failed making its backup wrote nothing.
bool failedBeforeWriting(const std::exception_ptr& error) {
    return errorKind(error) == model::KeyboardErrorType::backupFailed;
}

// Failures of reaching the keyboard: a write would fail the same way, so they are no reason to
// offer writing without a backup.
bool keyboardUnreachable(model::KeyboardErrorType kind) {
    using Kind = model::KeyboardErrorType;
    switch (kind) {
    case Kind::hidException:
    case Kind::timeout:
    case Kind::deviceNotFound:
    case Kind::deviceNotFoundForWrite:
    case Kind::deviceBusy:
    case Kind::multipleDevices:
    case Kind::deviceOpenError:
    case Kind::protocolVersionError:
    case Kind::notMatchedKeyboardModel:
    case Kind::unknownKeyboardModel:
    case Kind::unknownKeyboardSpec:
        return true;
    // Any other kind met while reading for a backup becomes `backupFailed` in `backupStep`.
    default:
        return false;
    }
}

// A failure once writing has begun leaves the keyboard holding anything between what it held
// and what was written. A storage fault keeps its own kind: its advice is the more useful.
[[noreturn]] void rethrowAfterWriting(const link::OperationProgress& progress) {
    // The bare `throw` picks up the exception being handled, so this may only be called from
    // inside a catch block. Exceptions of other types pass through unchanged.
    try {
        throw;
    } catch (const model::KeyboardException& fault) {
        const link::OperationPhase phase = progress.phase();
        const bool writing = phase == link::OperationPhase::writing || phase == link::OperationPhase::storing;
        // A failure before the keyboard was changed keeps its own kind, for example when a reset
        // with nothing loaded fails while asking for the firmware.
        if (!writing || !progress.keyboardChanged() || fault.kind() == model::KeyboardErrorType::storageError)
            throw;
        logging::warning(QStringLiteral("The write was cut off: ") + fault.toString());
        throw model::KeyboardException(model::KeyboardErrorType::writeInterrupted, fault.toString());
    }
}

// The keyboard a job held, noted on the worker and read on the owner's thread once the job ended.
using HeldKeyboard = std::shared_ptr<std::optional<KeyboardIdentity>>;

// Holds the keyboard that the job's connections go to and notes which one it is. Nothing when no
// keyboard can be chosen: the first connection then fails in its own words.
std::optional<link::KeyboardHold> holdAndNote(link::KeyboardConfigIo& keyboardIo, const HeldKeyboard& held) {
    // The purpose is `read` for writes too; `failWithoutKeyboardToWrite` then chooses the error
    // that suits a write. The returned hold lasts only as long as the caller keeps it, so a job
    // keeps it in a local until its end.
    std::optional<link::KeyboardHold> hold = keyboardIo.service().holdKeyboard(link::OpenPurpose::read);
    if (hold)
        *held = KeyboardIdentity::of(hold->device());
    return hold;
}

// A write finds no keyboard to hold: said in the write's words (none to write to, several to
// choose from), before a backup is tried.
[[noreturn]] void failWithoutKeyboardToWrite(link::HidKeyboardService& service) {
    (void)link::selectKeyboard(service.enumerate(), link::OpenPurpose::write, service.chosenDevice());
    // Plugged in just now: as good as absent when the write began.
    throw model::KeyboardException(model::KeyboardErrorType::deviceNotFoundForWrite);
}

} // namespace

LoadedConfig::LoadedConfig(std::shared_ptr<link::KeyboardConfigIo> keyboardIo,
                           std::shared_ptr<ConfigFileIo> fileIo, std::shared_ptr<BackupStore> backups,
                           QObject* parent)
    : QObject(parent)
    , keyboardIo_(std::move(keyboardIo))
    , fileIo_(std::move(fileIo))
    , backups_(std::move(backups))
    , runner_(this) {
    logStateHolderBuilt(stateHolderName, this);
    logging::warning(QStringLiteral("config is null"));
}

LoadedConfig::~LoadedConfig() {
    logStateHolderDisposed(stateHolderName, this);
}

// Before the first load this is the shared empty configuration. The reference may show other
// content after the next `publish`, so whoever needs the old content must copy it.
const RuzedorConfig& LoadedConfig::config() const {
    return state_ ? *state_ : model::emptyConfig();
}

// Judged by content, unlike `requireLoaded`, which asks whether anything was published at all. A
// published configuration equal to the empty one therefore counts as not loaded here.
bool LoadedConfig::isLoaded() const {
    return config() != model::emptyConfig();
}

const model::KeyboardModel& LoadedConfig::keyboardModel() const {
    return model::modelByProductCode(config().firmware.productCode);
}

const model::KeyboardSpec& LoadedConfig::keyboardSpec() const {
    return keyboardModel().features.keyboardSpec;
}

// `job` runs on the worker and must not touch members; the other functions run on the owner's
// thread. `publishAs` returns the configuration to publish, or nothing when it has published for
// itself. `changed` names the parts whose remembered keyboard content is no longer certain if the
// job fails.
template <typename T>
void LoadedConfig::runKeyboardJob(std::function<T(const link::ProgressCallback&)> job,
                                  std::function<std::optional<RuzedorConfig>(T)> publishAs,
                                  KeyboardParts changed,
                                  std::function<void(const std::exception_ptr&)> beforeEnd) {
    runner_.run<T>(
        std::move(job), [this](const link::ProgressReport& report) { Q_EMIT progress(report); },
        [this, publishAs = std::move(publishAs), changed,
         beforeEnd = std::move(beforeEnd)](JobOutcome<T> outcome) {
            std::exception_ptr error;
            // Index 1 of the outcome is the exception, index 0 the value.
            if (outcome.index() == 1) {
                error = std::get<1>(outcome);
                // The keyboard may hold anything between what it held and what was written.
                if (!failedBeforeWriting(error))
                    forgetKeyboard(changed);
            } else {
                // An exception from `publishAs`, such as a failed read-back check, becomes the
                // error of the operation. Nothing is forgotten in this case, because the job
                // itself succeeded and the keyboard's content was read.
                try {
                    if (auto next = publishAs(std::move(std::get<0>(outcome))))
                        publish(std::move(*next));
                } catch (...) {
                    error = std::current_exception();
                }
            }
            // Runs on success and failure alike, and before the final signal, so that handlers of
            // `operationFinished` find the backup and half-written state up to date.
            if (beforeEnd)
                beforeEnd(error);
            Q_EMIT operationFinished(error);
        });
}

// Ends the operation with a signal even though nothing was started, so a caller blocked in
// `waitForOperation` goes on. The null error means that only the log tells of the refusal.
bool LoadedConfig::requireLoaded() {
    if (state_)
        return true;
    logging::error(QStringLiteral("state is null. should call loadConfigAll() first."));
    Q_EMIT operationFinished(nullptr);
    return false;
}

void LoadedConfig::publish(RuzedorConfig next) {
    // A copy, not a reference: `config()` refers to the content of `state_`, which the assignment
    // below replaces, and the comparisons would then find no difference.
    const RuzedorConfig previous = config();
    const bool wasLoaded = isLoaded();
    state_ = std::move(next);
    // Sent even when the new configuration equals the old one; the narrower signals go out only
    // for a part that differs. All of them come after the assignment, so handlers read the new
    // state.
    Q_EMIT configChanged();
    if (previous.keymap != state_->keymap)
        Q_EMIT keymapChanged();
    if (previous.deviceConfig != state_->deviceConfig)
        Q_EMIT deviceConfigChanged();
    if (wasLoaded != isLoaded())
        Q_EMIT isLoadedChanged(isLoaded());
}

void LoadedConfig::setLayerNames(model::LayerNames names) {
    if (names == layerNames_)
        return;
    layerNames_ = std::move(names);
    Q_EMIT layerNamesChanged();
}

void LoadedConfig::setRepairs(model::ConfigRepairs repairs) {
    if (repairs == repairs_)
        return;
    repairs_ = std::move(repairs);
    Q_EMIT repairsChanged();
}

// A missing part leaves what is known of it as it was: `fetchKeymap` passes only a keymap, and the
// remembered device configuration stays.
void LoadedConfig::rememberKeyboard(std::optional<model::Keymap> keymap,
                                    std::optional<model::DeviceConfig> deviceConfig) {
    if (keymap)
        keyboardKeymap_ = std::move(keymap);
    if (deviceConfig)
        keyboardDeviceConfig_ = deviceConfig;
    Q_EMIT knownContentChanged();
}

// The parts are bit flags. A failed keymap upload clears only the remembered keymap, since the
// device configuration was not being written.
void LoadedConfig::forgetKeyboard(KeyboardParts parts) {
    if (parts == noParts)
        return;
    if (parts & keymapPart)
        keyboardKeymap_.reset();
    if (parts & devicePart)
        keyboardDeviceConfig_.reset();
    Q_EMIT knownContentChanged();
}

void LoadedConfig::rememberFile(const RuzedorConfig& config) {
    fileConfig_ = config;
    Q_EMIT knownContentChanged();
}

// Prepares the step on the owner's thread; the returned function runs on the worker, inside the
// write job and under its hold. `savedTo` is filled only when the backup was saved, so an empty
// path afterwards means that there is none.
LoadedConfig::BackupStep LoadedConfig::backupStep(BackupOperation operation,
                                                  const std::shared_ptr<QString>& savedTo) const {
    // Without a store, or with backups switched off, the step has no function and the job goes
    // straight to writing.
    if (!backups_ || !backupsEnabled_)
        return {};
    // Always read, never the copy this session last saw: that may be another keyboard's, or
    // changed since by another program.
    auto run = [backups = backups_, operation, savedTo](link::KeyboardConfigIo& keyboardIo,
                                                        link::OperationProgress* progress,
                                                        const QString& serial) {
        RuzedorConfig held;
        try {
            held = keyboardIo.readConfigAll(progress);
        } catch (const model::KeyboardException& fault) {
            // These keep their own kind, so the user hears of the connection and not of the
            // backup. Other keyboard faults of the read become `backupFailed`, which also tells
            // `runKeyboardJob` that nothing was written.
            if (keyboardUnreachable(fault.kind()))
                throw;
            throw model::KeyboardException(model::KeyboardErrorType::backupFailed, fault.toString());
        }
        try {
            *savedTo = backups->save(held, operation, serial);
        } catch (const std::exception& fault) {
            throw model::KeyboardException(model::KeyboardErrorType::backupFailed,
                                           QString::fromUtf8(fault.what()));
        }
    };
    return BackupStep{std::move(run), link::KeyboardConfigIo::plannedReadConfigAll()};
}

// Runs backup, write and read-back as one job. An exception in any step skips the later ones, so a
// failed backup leaves the keyboard untouched. `writeCommands` counts the commands of `write`
// alone; those of the backup and the read-back are added here.
void LoadedConfig::writeAndReload(BackupOperation operation, int writeCommands, WriteStep write,
                                  std::function<std::optional<RuzedorConfig>(RuzedorConfig)> publishAs,
                                  KeyboardParts changed) {
    // The job gets its own shared pointer and does not reach through `this` on the worker.
    auto keyboardIo = keyboardIo_;
    // This and `held` are filled on the worker and read on the owner's thread. They need no lock,
    // because the read happens in a call that is queued only after the job has ended.
    auto savedTo = std::make_shared<QString>();
    auto held = std::make_shared<std::optional<KeyboardIdentity>>();
    BackupStep backup = backupStep(operation, savedTo);
    // The full read counts twice when a backup is made. If a full read took 20 commands and the
    // write 30, the total would be 20 + 30 + 20 = 70, and 50 without a backup.
    const int planned =
        backup.plannedCommands + writeCommands + link::KeyboardConfigIo::plannedReadConfigAll();
    auto job = [keyboardIo, held, backup = std::move(backup.run), write = std::move(write),
                planned](const link::ProgressCallback& report) {
        link::OperationProgress progress(report, planned);
        // Held from the backup to the read-back, so that the backup is of the keyboard written, no
        // other program changes it in between and the read-back compares with this write only.
        const std::optional<link::KeyboardHold> hold = holdAndNote(*keyboardIo, held);
        if (!hold)
            failWithoutKeyboardToWrite(keyboardIo->service());
        // `*held` can be dereferenced here because `holdAndNote` fills it whenever it returns a
        // hold.
        if (backup)
            backup(*keyboardIo, &progress, (*held)->serialNumber);
        progress.startPhase(link::OperationPhase::writing);
        // Only the write is wrapped. A fault during the read-back keeps its own kind and does not
        // count as a cut-off write.
        try {
            write(*keyboardIo, &progress);
        } catch (...) {
            rethrowAfterWriting(progress);
        }
        progress.startPhase(link::OperationPhase::readingBack);
        return keyboardIo->readConfigAll(&progress);
    };
    // What was read back is now what the loaded configuration comes from.
    auto publishWritten = [this, held, publishAs = std::move(publishAs)](RuzedorConfig read) {
        // Comes before `origin_` is set: when the read-back check throws, the loaded configuration
        // is not replaced, and so its origin must stay too.
        std::optional<RuzedorConfig> next = publishAs(std::move(read));
        origin_ = *held;
        return next;
    };
    // Read on this thread once the job has ended: the backup step wrote it on the worker before.
    auto noteBackup = [this, savedTo](const std::exception_ptr& error) {
        // A write repeated after a cut-off one backs up the half-written keyboard; the backup to
        // restore stays the one made before the first cut.
        if (!halfWritten_)
            lastWriteBackup_ = savedTo->isEmpty() ? std::nullopt : std::optional(*savedTo);
        // Success clears the flag, `writeInterrupted` sets it, and other errors leave it. Say a
        // write saves backup A and is cut off: A is noted, then the flag is set. A second try
        // saves B, but A stays noted; if that try succeeds, the flag is cleared, and the next
        // write notes its own backup C.
        const bool wasHalfWritten = halfWritten_;
        if (!error)
            halfWritten_ = false;
        else if (errorKind(error) == model::KeyboardErrorType::writeInterrupted)
            halfWritten_ = true;
        if (halfWritten_ != wasHalfWritten)
            Q_EMIT halfWrittenChanged(halfWritten_);
    };
    runKeyboardJob<RuzedorConfig>(std::move(job), std::move(publishWritten), changed, std::move(noteBackup));
}

// Runs one read as a job under a hold. Unlike a write it goes on without a hold, so that the
// connection attempt itself gives the error. `publishRead` does its own publishing, hence the
// empty result at the end.
template <typename T>
void LoadedConfig::readKeyboard(int plannedCommands,
                                std::function<T(link::KeyboardConfigIo&, link::OperationProgress*)> read,
                                std::function<void(T)> publishRead) {
    auto keyboardIo = keyboardIo_;
    auto held = std::make_shared<std::optional<KeyboardIdentity>>();
    runKeyboardJob<T>(
        [keyboardIo, held, plannedCommands, read = std::move(read)](const link::ProgressCallback& report) {
            link::OperationProgress progress(report, plannedCommands);
            // Not used by name, but it has to live until `read` returns, so that the keyboard
            // noted is the one being read.
            const std::optional<link::KeyboardHold> hold = holdAndNote(*keyboardIo, held);
            return read(*keyboardIo, &progress);
        },
        [this, held, publishRead = std::move(publishRead)](T value) {
            // Set before publishing, so that handlers of the change signals already see where the
            // new content came from.
            origin_ = *held;
            publishRead(std::move(value));
            return std::optional<RuzedorConfig>();
        });
}

void LoadedConfig::loadConfigAll() {
    readKeyboard<RuzedorConfig>(
        link::KeyboardConfigIo::plannedReadConfigAll(),
        [](link::KeyboardConfigIo& keyboardIo, link::OperationProgress* progress) {
            return keyboardIo.readConfigAll(progress);
        },
        [this](RuzedorConfig read) {
            // Must come before `publish`, which moves the content out of `read`.
            rememberKeyboard(read.keymap, read.deviceConfig);
            // Loaded as the keyboard holds it; what an upload would change is reported now.
            model::ConfigRepairs repairs;
            model::fitForWriting(read, &repairs);
            publish(std::move(read));
            setRepairs(std::move(repairs));
        });
}

// The origin is cleared in both cases, as such a file does not say which keyboard it belongs to;
// `otherKeyboard` then has nothing to compare.
void LoadedConfig::loadConfigFromFile(const QString& path) {
    if (isKeymapTextPath(path)) {
        // A keymap text lists what it changes: the rest stays as loaded.
        publishFile([this, path] { return openKeymapTextFile(path, config(), layerNames_); }, std::nullopt);
        return;
    }
    publishFile([this, path] { return fileIo_->openConfigFile(path); }, std::nullopt);
}

void LoadedConfig::loadBackup(const QString& path) {
    // The serial number comes from the backup's path. The identity has no device path, so it can
    // match a keyboard only by serial number, and without one the origin stays unknown.
    const QString serial = backupKeyboardSerial(path);
    publishFile([this, path] { return fileIo_->openConfigFile(path); },
                serial.isEmpty() ? std::nullopt : std::optional(KeyboardIdentity{serial, {}}));
}

void LoadedConfig::readComparisonFile(const QString& path) {
    deliverComparison([this, path] { return fileIo_->readConfigFile(path); });
}

void LoadedConfig::readComparisonBackup(const QString& path) {
    Q_EMIT comparisonStarting();
    readComparisonFile(path);
}

// Reads a file to compare with and leaves the loaded configuration and the remembered contents
// alone. Both signals go out before this returns, and `comparisonFileRead` only when the read
// succeeded.
void LoadedConfig::deliverComparison(const std::function<RuzedorConfig()>& read) {
    std::optional<RuzedorConfig> file;
    std::exception_ptr error;
    try {
        file = read();
    } catch (...) {
        error = std::current_exception();
    }
    if (file)
        Q_EMIT comparisonFileRead(*file);
    Q_EMIT operationFinished(error);
}

// Runs in the caller's thread and ends before it returns, so `operationFinished` arrives while the
// caller is still inside the call.
void LoadedConfig::publishFile(const std::function<OpenedFile()>& read,
                               std::optional<KeyboardIdentity> origin) {
    std::exception_ptr error;
    try {
        // Reading comes first: if it throws, the origin, the remembered file and the loaded
        // configuration all stay as they were.
        OpenedFile opened = read();
        origin_ = std::move(origin);
        // Takes its copy before the next line moves the configuration away.
        rememberFile(opened.repaired.config);
        publish(std::move(opened.repaired.config));
        setLayerNames(std::move(opened.layerNames));
        setRepairs(std::move(opened.repaired.repairs));
    } catch (...) {
        error = std::current_exception();
    }
    Q_EMIT operationFinished(error);
}

void LoadedConfig::saveConfigToFile(const RuzedorConfig& config, const QString& path) {
    std::exception_ptr error;
    try {
        if (isKeymapTextPath(path)) {
            saveKeymapTextFile(config, layerNames_, path);
        } else {
            fileIo_->writeConfigFile(config, path, layerNames_);
        }
        // Reached only when the file was written; after a failure the earlier file content stays
        // the remembered one.
        rememberFile(config);
    } catch (...) {
        error = std::current_exception();
    }
    Q_EMIT operationFinished(error);
}

QString LoadedConfig::suggestedFileName() const {
    return fileIo_->suggestedFileName(config().firmware.productCode);
}

void LoadedConfig::fetchKeymap() {
    if (!requireLoaded())
        return;
    // Read now and captured by value, because the worker must not look at `state_`, which the
    // owner's thread may replace meanwhile.
    const int productCode = state_->firmware.productCode;
    readKeyboard<model::Keymap>(
        link::KeyboardConfigIo::plannedReadKeymap(productCode),
        [productCode](link::KeyboardConfigIo& keyboardIo, link::OperationProgress* progress) {
            return keyboardIo.readKeymap(productCode, progress);
        },
        [this](model::Keymap read) {
            rememberKeyboard(read, std::nullopt);
            model::ConfigRepairs repairs;
            model::fitKeymapForWriting(read, keyboardModel().features, &repairs);
            // The keymap is put into the configuration loaded at the time of delivery, and
            // everything else in it is kept.
            publish(config().withKeymap(std::move(read)));
            setRepairs(std::move(repairs));
        });
}

void LoadedConfig::fetchDeviceConfig() {
    if (!requireLoaded())
        return;
    const int productCode = state_->firmware.productCode;
    readKeyboard<model::DeviceConfig>(
        link::KeyboardConfigIo::plannedReadDeviceConfig(),
        [productCode](link::KeyboardConfigIo& keyboardIo, link::OperationProgress* progress) {
            return keyboardIo.readDeviceConfig(productCode, progress);
        },
        [this](model::DeviceConfig read) {
            rememberKeyboard(std::nullopt, read);
            model::ConfigRepairs repairs;
            model::fitDeviceConfigForWriting(read, &repairs);
            // As with the keymap, only this part of the loaded configuration is replaced.
            publish(config().withDeviceConfig(read));
            setRepairs(std::move(repairs));
        });
}

void LoadedConfig::uploadConfig(std::optional<model::Keymap> keymap,
                                std::optional<model::DeviceConfig> deviceConfig) {
    if (!requireLoaded())
        return;
    const RuzedorConfig& current = *state_;
    // A complete configuration is needed even for a partial upload, so a part not given is taken
    // from the loaded one. Which parts are really sent is decided by the optionals passed on
    // below, not by this object.
    const RuzedorConfig written{current.firmware, keymap.value_or(current.keymap),
                                deviceConfig.value_or(current.deviceConfig)};
    writeConfig(written, std::move(keymap), deviceConfig);
}

// Needs no loaded configuration, since the backup supplies both parts and the firmware data. The
// file is read before any keyboard job starts, so an unreadable one ends the operation without
// touching the keyboard.
void LoadedConfig::restoreBackup(const QString& path) {
    RuzedorConfig backup;
    try {
        backup = backups_ ? backups_->read(path) : fileIo_->readConfigFile(path);
    } catch (...) {
        Q_EMIT operationFinished(std::current_exception());
        return;
    }
    writeConfig(backup, backup.keymap, backup.deviceConfig);
}

// The optionals say which parts to write, and `given` supplies the content: a value inside an
// optional is replaced by the fitted one from `written`. With both empty no write command is sent,
// but the backup step and the read-back still run.
void LoadedConfig::writeConfig(const RuzedorConfig& given, std::optional<model::Keymap> keymap,
                               std::optional<model::DeviceConfig> deviceConfig) {
    // What the keyboard may hold but not be given is fitted here, so the read-back compares
    // with what was really sent.
    const RuzedorConfig written = model::fitForWriting(given);
    if (keymap)
        keymap = written.keymap;
    if (deviceConfig)
        deviceConfig = written.deviceConfig;
    const bool writeKeymap = keymap.has_value();
    const bool writeDevice = deviceConfig.has_value();
    int writeCommands = 0;
    // These branches must match those of the write step below, or the announced number of commands
    // no longer fits what is sent.
    if (writeKeymap && writeDevice)
        writeCommands = link::KeyboardConfigIo::plannedWriteConfigAll(written);
    else if (writeKeymap)
        writeCommands = link::KeyboardConfigIo::plannedWriteKeymap(written);
    else if (writeDevice)
        writeCommands = link::KeyboardConfigIo::plannedWriteDeviceConfig();
    auto write = [written, writeKeymap, writeDevice](link::KeyboardConfigIo& keyboardIo,
                                                     link::OperationProgress* progress) {
        if (writeKeymap && writeDevice)
            keyboardIo.writeConfigAll(written, progress);
        else if (writeKeymap)
            keyboardIo.writeKeymap(written, progress);
        else if (writeDevice)
            keyboardIo.writeDeviceConfig(written, progress);
        logging::info(QStringLiteral("reload: true"));
    };
    const auto changed = static_cast<KeyboardParts>((writeKeymap ? keymapPart : noParts) |
                                                    (writeDevice ? devicePart : noParts));
    auto check = [this, written, keymap = std::move(keymap), deviceConfig = std::move(deviceConfig)](
                     RuzedorConfig reread) -> std::optional<RuzedorConfig> {
        // Read back, so known even when it is not what was written.
        rememberKeyboard(reread.keymap, reread.deviceConfig);
        setRepairs({});
        // Compares everything, including the firmware data and parts that were not sent, so a
        // difference is not yet an error.
        if (reread == written)
            return reread;
        logging::error(QStringLiteral("Not the same config!\nprevious: %1\ncurrent: %2")
                           .arg(written.toString(), reread.toString()));
        // Only what was written must have been stored; another firmware identity (a file made
        // with other firmware versions) is no storage fault.
        if (auto difference = readBackDifference(keymap, deviceConfig, reread))
            throw model::KeyboardException(model::KeyboardErrorType::storageError, *difference);
        // What the keyboard returned is published, not what was sent, so the loaded configuration
        // follows the keyboard where the two differ.
        return reread;
    };
    writeAndReload(BackupOperation::upload, writeCommands, std::move(write), std::move(check), changed);
}

// Deletes stored parts and loads what the keyboard then holds. There is no comparison as after an
// upload, because the content after a reset is not known beforehand. `reset` names the parts to
// forget if the job fails, and decides whether the layer names go.
void LoadedConfig::resetAndReload(DeleteStep remove, int deleteCommands, KeyboardParts reset) {
    // A copy for the worker, fixed at the time of the call.
    const std::optional<RuzedorConfig> current = state_;
    // Only the product code matters to a delete; with nothing loaded the keyboard is asked.
    const int identityCommands = current ? 0 : link::KeyboardConfigIo::plannedReadFirmwareInfo();
    writeAndReload(
        BackupOperation::reset, identityCommands + deleteCommands,
        [current, remove = std::move(remove)](link::KeyboardConfigIo& keyboardIo,
                                              link::OperationProgress* progress) {
            const RuzedorConfig target =
                current ? *current : model::emptyConfig().withFirmware(keyboardIo.readFirmwareInfo(progress));
            remove(keyboardIo, target, progress);
            logging::info(QStringLiteral("Reload."));
        },
        [this, reset](RuzedorConfig read) {
            rememberKeyboard(read.keymap, read.deviceConfig);
            publish(std::move(read));
            // The factory's layers are not the ones the user named.
            if (reset & keymapPart)
                setLayerNames({});
            setRepairs({});
            // Already published above, because the layer names are to change after the
            // configuration; returning it would publish it a second time.
            return std::optional<RuzedorConfig>();
        },
        reset);
}

void LoadedConfig::factoryResetKeymap() {
    resetAndReload([](link::KeyboardConfigIo& keyboardIo, const RuzedorConfig& config,
                      link::OperationProgress* progress) { keyboardIo.deleteKeymap(config, progress); },
                   link::KeyboardConfigIo::plannedDeleteKeymap(), keymapPart);
}

// With `devicePart` alone the user's layer names stay, as the layers themselves are not reset.
void LoadedConfig::factoryResetDeviceConfig() {
    resetAndReload([](link::KeyboardConfigIo& keyboardIo, const RuzedorConfig& config,
                      link::OperationProgress* progress) { keyboardIo.deleteDeviceConfig(config, progress); },
                   link::KeyboardConfigIo::plannedDeleteDeviceConfig(), devicePart);
}

void LoadedConfig::factoryResetAll() {
    resetAndReload([](link::KeyboardConfigIo& keyboardIo, const RuzedorConfig& config,
                      link::OperationProgress* progress) { keyboardIo.deleteConfigAll(config, progress); },
                   link::KeyboardConfigIo::plannedDeleteConfigAll(), bothParts);
}

} // namespace ruzedor::config
