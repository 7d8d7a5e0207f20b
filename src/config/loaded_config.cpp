/*
 * Holds the loaded configuration and moves it between the keyboard, files and backups. Keyboard
 * operations go through runKeyboardJob, which runs the exchange and then hands its result on to be
 * published; file operations run directly. Both kinds finish with operationEnded, carrying the
 * exception on failure and null otherwise. Beside the published state, the class remembers what
 * the keyboard and the last opened or saved file are known to contain; the keyboard's part of that
 * can spare a backup its own read.
 */
#include "config/loaded_config.h"

#include "base/log.h"
#include "config/config_difference.h"
#include "config/config_file_io.h"
#include "config/lifetime_log.h"
#include "keyboard_link/keyboard_config_io.h"
#include "model/config_verification_repair.h"
#include "model/keyboard_error.h"
#include "model/keyboard_model_registry.h"

namespace ruzedor::config {

using model::RuzedorConfig;

namespace {

const QString stateHolderName = QStringLiteral("ruzedorConfigNotifier");

// The parts the keyboard was asked to store, compared with what it holds now.
std::optional<QString> writtenDifference(const std::optional<model::Keymap>& keymap,
                                         const std::optional<model::DeviceConfig>& deviceConfig,
                                         const RuzedorConfig& reread) {
    // Parts that were not asked for are passed over. The keymap goes first, and its difference
    // hides one in the device settings, so a single text is reported.
    if (keymap) {
        if (auto difference = keymapDifference(*keymap, reread.keymap))
            return difference;
    }
    if (deviceConfig)
        return deviceConfigDifference(*deviceConfig, reread.deviceConfig);
    return std::nullopt;
}

// A job that failed making its backup wrote nothing.
bool failedBeforeWriting(const std::exception_ptr& error) {
    // Rethrowing gives access to the exception's type; the pointer must not be null. backupStep()
    // marks its failures as backupFailed, and the jobs here run it ahead of any write. Other
    // errors count as possibly written.
    try {
        std::rethrow_exception(error);
    } catch (const model::KeyboardException& fault) {
        return fault.kind() == model::KeyboardErrorType::backupFailed;
    } catch (...) {
        return false;
    }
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

const RuzedorConfig& LoadedConfig::config() const {
    // With no state the empty configuration stands in, so callers need no null check. The
    // reference otherwise points into state_, and a caller that replaces the state must copy
    // first.
    return state_ ? *state_ : model::emptyConfig();
}

bool LoadedConfig::isLoaded() const {
    // Goes by content, not presence: a state that equals the empty configuration counts as not
    // loaded, although requireLoaded() lets it pass.
    return config() != model::emptyConfig();
}

const model::KeyboardModel& LoadedConfig::keyboardModel() const {
    return model::modelByProductCode(config().firmware.productCode);
}

const model::KeyboardSpec& LoadedConfig::keyboardSpec() const {
    return keyboardModel().features.keyboardSpec;
}

// Runs the job, then gives its result to publishAs, which returns a configuration to publish, or
// nothing when it has already published by itself. The changed flags name the parts the job may
// alter on the keyboard. In the outcome, index 0 is the result and index 1 the job's exception.
template <typename T>
void LoadedConfig::runKeyboardJob(std::function<T(const JobProgress&)> job,
                                  std::function<std::optional<RuzedorConfig>(T)> publishAs,
                                  KeyboardParts changed) {
    runner_.run<T>(
        std::move(job), [this](int count, int planned) { Q_EMIT progress(count, planned); },
        [this, publishAs = std::move(publishAs), changed](JobOutcome<T> outcome) {
            std::exception_ptr error;
            if (outcome.index() == 1) {
                error = std::get<1>(outcome);
                // The keyboard may hold anything between what it held and what was written.
                if (!failedBeforeWriting(error))
                    forgetKeyboard(changed);
            } else {
                // An exception from publishAs, such as the storageError of an upload, is caught
                // here so that operationEnded is still emitted. Nothing is forgotten in this case,
                // because the keyboard was read back successfully.
                try {
                    if (auto next = publishAs(std::move(std::get<0>(outcome))))
                        publish(std::move(*next));
                } catch (...) {
                    error = std::current_exception();
                }
            }
            Q_EMIT operationEnded(error);
        });
}

// Finishes the operation itself when nothing is loaded: operationEnded goes out with a null error,
// so the caller must simply return and not emit it again.
bool LoadedConfig::requireLoaded() {
    if (state_)
        return true;
    logging::error(QStringLiteral("state is null. should call loadConfigAll() first."));
    Q_EMIT operationEnded(nullptr);
    return false;
}

void LoadedConfig::publish(RuzedorConfig next) {
    // A copy, not a reference: config() refers to state_, which is overwritten below, and the
    // comparisons would then find no change.
    const RuzedorConfig previous = config();
    const bool wasLoaded = isLoaded();
    state_ = std::move(next);
    // The signals come after the assignment, so a slot that reads config() sees the new state.
    // This one is emitted on every publish, even of an equal configuration; the ones below need a
    // real difference.
    Q_EMIT configChanged();
    if (previous.keymap != state_->keymap)
        Q_EMIT keymapChanged();
    if (previous.deviceConfig != state_->deviceConfig)
        Q_EMIT deviceConfigChanged();
    if (wasLoaded != isLoaded())
        Q_EMIT isLoadedChanged(isLoaded());
}

void LoadedConfig::setRepairs(model::ConfigRepairs repairs) {
    if (repairs == repairs_)
        return;
    repairs_ = std::move(repairs);
    Q_EMIT repairsChanged();
}

// An absent part keeps what was known of it, so fetching the keymap alone does not lose the known
// device settings.
void LoadedConfig::rememberKeyboard(std::optional<model::Keymap> keymap,
                                    std::optional<model::DeviceConfig> deviceConfig) {
    if (keymap)
        keyboardKeymap_ = std::move(keymap);
    if (deviceConfig)
        keyboardDeviceConfig_ = deviceConfig;
    Q_EMIT knownContentChanged();
}

// The parts are bit flags, tested one by one. Once either copy is gone, the next backup reads the
// keyboard instead of relying on memory.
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

// An empty step means that no backup is wanted, so jobs test it before calling.
LoadedConfig::BackupStep LoadedConfig::backupStep(BackupOperation operation) const {
    if (!backups_ || !backupsEnabled_)
        return {};
    std::optional<RuzedorConfig> known;
    // Remembered content spares a full read, but only when firmware, keymap and device settings
    // are all there. After a failed keymap write, for example, the keymap is forgotten and the
    // step reads everything again.
    if (state_ && keyboardKeymap_ && keyboardDeviceConfig_)
        known = RuzedorConfig{state_->firmware, *keyboardKeymap_, *keyboardDeviceConfig_};
    // The store and the known content are captured by value, so the step uses what was known when
    // the operation was requested and does not reach into this object.
    return [backups = backups_, known, operation](link::KeyboardConfigIo& keyboardIo,
                                                  const JobProgress& report) {
        // Failures are rewrapped as backupFailed with the first error's text as detail. That kind
        // tells failedBeforeWriting() that the keyboard is untouched and the remembered content
        // still holds.
        try {
            backups->save(known ? *known : keyboardIo.readConfigAll(report), operation);
        } catch (const model::KeyboardException& fault) {
            throw model::KeyboardException(model::KeyboardErrorType::backupFailed, fault.toString());
        } catch (const std::exception& fault) {
            throw model::KeyboardException(model::KeyboardErrorType::backupFailed,
                                           QString::fromUtf8(fault.what()));
        }
    };
}

void LoadedConfig::loadConfigAll() {
    // The job captures its own shared pointer, which keeps the keyboard access alive for as long
    // as the job exists.
    auto keyboardIo = keyboardIo_;
    runKeyboardJob<RuzedorConfig>(
        [keyboardIo](const JobProgress& report) { return keyboardIo->readConfigAll(report); },
        [this](RuzedorConfig read) {
            rememberKeyboard(read.keymap, read.deviceConfig);
            // Loaded as the keyboard holds it; what an upload would change is reported now.
            model::ConfigRepairs repairs;
            // Only the list of repairs is taken from this call; the fitted configuration it
            // returns, which uploadConfig() uses, is dropped.
            model::fitForWriting(read, &repairs);
            publish(std::move(read));
            // Set after the publish, so a slot of repairsChanged finds the configuration these
            // repairs belong to already in place.
            setRepairs(std::move(repairs));
            // Nothing is returned because the publish is done; returning the configuration would
            // make runKeyboardJob publish a second time.
            return std::optional<RuzedorConfig>();
        });
}

void LoadedConfig::loadConfigFromFile() {
    publishFile([this] { return fileIo_->readRepairedConfigFile(); });
}

void LoadedConfig::loadConfigFromBackup(const QString& path) {
    publishFile([this, path] { return fileIo_->readRepairedConfigFile(path); });
}

// Leaves the loaded configuration, the remembered file and the repairs alone; the content goes out
// through comparisonFileRead only.
void LoadedConfig::readComparisonFile() {
    std::optional<RuzedorConfig> file;
    std::exception_ptr error;
    try {
        file = fileIo_->readConfigFile();
    } catch (...) {
        error = std::current_exception();
    }
    // Emitted outside the try block, so an exception from a slot is not reported as a failed read.
    if (file)
        Q_EMIT comparisonFileRead(*file);
    Q_EMIT operationEnded(error);
}

// When the read throws, the state, the remembered file and the repairs all stay as they were, and
// just the error is passed on.
void LoadedConfig::publishFile(const std::function<model::RepairedConfig()>& read) {
    std::exception_ptr error;
    try {
        model::RepairedConfig opened = read();
        // Remembered before the publish, which moves the configuration away. What is remembered is
        // the repaired form, not the file's raw content.
        rememberFile(opened.config);
        publish(std::move(opened.config));
        setRepairs(std::move(opened.repairs));
    } catch (...) {
        error = std::current_exception();
    }
    Q_EMIT operationEnded(error);
}

void LoadedConfig::saveConfigToFile(const RuzedorConfig& config) {
    std::exception_ptr error;
    try {
        fileIo_->writeConfigFile(config);
        // Reached only after a successful write, so a failed save keeps the earlier remembered
        // file.
        rememberFile(config);
    } catch (...) {
        error = std::current_exception();
    }
    Q_EMIT operationEnded(error);
}

void LoadedConfig::fetchKeymap() {
    if (!requireLoaded())
        return;
    auto keyboardIo = keyboardIo_;
    // Copied now, so the job does not have to read state_ while it runs.
    const int productCode = state_->firmware.productCode;
    runKeyboardJob<model::Keymap>(
        [keyboardIo, productCode](const JobProgress& report) {
            return keyboardIo->readKeymap(productCode, report);
        },
        [this](model::Keymap read) {
            rememberKeyboard(read, std::nullopt);
            model::ConfigRepairs repairs;
            model::fitKeymapForWriting(read, keyboardModel().features, &repairs);
            // Combined with the configuration as it stands when the result arrives, and only the
            // keymap is replaced. The move comes last because the two steps above still need the
            // keymap.
            publish(config().withKeymap(std::move(read)));
            setRepairs(std::move(repairs));
            return std::optional<RuzedorConfig>();
        });
}

void LoadedConfig::fetchDeviceConfig() {
    if (!requireLoaded())
        return;
    auto keyboardIo = keyboardIo_;
    const int productCode = state_->firmware.productCode;
    runKeyboardJob<model::DeviceConfig>(
        [keyboardIo, productCode](const JobProgress& report) {
            return keyboardIo->readDeviceConfig(productCode, report);
        },
        [this](model::DeviceConfig read) {
            rememberKeyboard(std::nullopt, read);
            model::ConfigRepairs repairs;
            model::fitDeviceConfigForWriting(read, &repairs);
            // Replaces the device settings alone; keymap and firmware stay those of the current
            // state.
            publish(config().withDeviceConfig(read));
            setRepairs(std::move(repairs));
            return std::optional<RuzedorConfig>();
        });
}

void LoadedConfig::uploadConfig(std::optional<model::Keymap> keymap,
                                std::optional<model::DeviceConfig> deviceConfig) {
    if (!requireLoaded())
        return;
    // A part the caller leaves out is filled in from the loaded configuration, which gives the
    // write calls a complete configuration even when they store one part.
    const RuzedorConfig& current = *state_;
    // What the keyboard may hold but not be given is fitted here, so the read-back compares
    // with what was really sent.
    const RuzedorConfig written = model::fitForWriting(RuzedorConfig{
        current.firmware, keymap.value_or(current.keymap), deviceConfig.value_or(current.deviceConfig)});
    // The optionals also record which parts were requested: an absent one stays absent, and is
    // neither written nor held against the keyboard afterwards.
    if (keymap)
        keymap = written.keymap;
    if (deviceConfig)
        deviceConfig = written.deviceConfig;
    auto keyboardIo = keyboardIo_;
    auto job = [keyboardIo, written, backup = backupStep(BackupOperation::upload),
                writeKeymap = keymap.has_value(),
                writeDevice = deviceConfig.has_value()](const JobProgress& report) {
        // Runs before the first write. If it throws, the job ends here and the keyboard keeps its
        // content.
        if (backup)
            backup(*keyboardIo, report);
        if (writeKeymap && writeDevice)
            keyboardIo->writeConfigAll(written, report);
        else if (writeKeymap)
            keyboardIo->writeKeymap(written, report);
        else if (writeDevice)
            keyboardIo->writeDeviceConfig(written, report);
        logging::info(QStringLiteral("reload: true"));
        return keyboardIo->readConfigAll(report);
    };
    // For an upload of the keymap alone this is keymapPart, so a failed write forgets the known
    // keymap and keeps the known device settings.
    const auto changed =
        static_cast<KeyboardParts>((keymap ? keymapPart : noParts) | (deviceConfig ? devicePart : noParts));
    auto check = [this, written, keymap = std::move(keymap), deviceConfig = std::move(deviceConfig)](
                     RuzedorConfig reread) -> std::optional<RuzedorConfig> {
        // Read back, so known even when it is not what was written.
        rememberKeyboard(reread.keymap, reread.deviceConfig);
        setRepairs({});
        // Full equality settles it. Otherwise, say after a keymap upload to a keyboard whose
        // device settings differ from the loaded ones, the mismatch is logged, writtenDifference()
        // finds nothing, and the configuration read back is published. If a written part differs,
        // the exception leaves the loaded state unpublished, though the remembered keyboard
        // content is already up to date.
        if (reread == written)
            return reread;
        logging::error(QStringLiteral("Not the same config!\nprevious: %1\ncurrent: %2")
                           .arg(written.toString(), reread.toString()));
        // Only what was written must have been stored; another firmware identity (a file made
        // with other firmware versions) is no storage fault.
        if (auto difference = writtenDifference(keymap, deviceConfig, reread))
            throw model::KeyboardException(model::KeyboardErrorType::storageError, *difference);
        return reread;
    };
    runKeyboardJob<RuzedorConfig>(std::move(job), std::move(check), changed);
}

// Common path of the three resets: find the target, back up, delete, read everything back. It
// works without a loaded configuration, unlike the fetches and uploads. The remove step and the
// reset flags must name the same parts, since a failure makes the flagged parts forgotten.
void LoadedConfig::resetAndReload(DeleteStep remove, KeyboardParts reset) {
    auto keyboardIo = keyboardIo_;
    const std::optional<RuzedorConfig> current = state_;
    runKeyboardJob<RuzedorConfig>(
        [keyboardIo, current, remove,
         backup = backupStep(BackupOperation::reset)](const JobProgress& report) {
            // Only the product code matters to a delete. Asked first, so that a keyboard that does
            // not answer fails as a read, not as a backup.
            const RuzedorConfig target =
                current ? *current : model::emptyConfig().withFirmware(keyboardIo->readFirmwareInfo(report));
            if (backup)
                backup(*keyboardIo, report);
            remove(*keyboardIo, target, report);
            logging::info(QStringLiteral("Reload."));
            return keyboardIo->readConfigAll(report);
        },
        [this](RuzedorConfig read) {
            rememberKeyboard(read.keymap, read.deviceConfig);
            publish(std::move(read));
            setRepairs({});
            return std::optional<RuzedorConfig>();
        },
        reset);
}

void LoadedConfig::factoryResetKeymap() {
    resetAndReload([](link::KeyboardConfigIo& keyboardIo, const RuzedorConfig& config,
                      const JobProgress& report) { keyboardIo.deleteKeymap(config, report); },
                   keymapPart);
}

void LoadedConfig::factoryResetDeviceConfig() {
    resetAndReload([](link::KeyboardConfigIo& keyboardIo, const RuzedorConfig& config,
                      const JobProgress& report) { keyboardIo.deleteDeviceConfig(config, report); },
                   devicePart);
}

void LoadedConfig::factoryResetAll() {
    // Both parts, because a delete that breaks off may have cleared either of them, and neither
    // remembered copy could then be relied on.
    resetAndReload([](link::KeyboardConfigIo& keyboardIo, const RuzedorConfig& config,
                      const JobProgress& report) { keyboardIo.deleteConfigAll(config, report); },
                   bothParts);
}

} // namespace ruzedor::config
