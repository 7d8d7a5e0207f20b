/*
 * Plays one in-memory keyboard: receive() records a request, applies the configured faults and
 * lets the firmware compute the answer, while an optional state file carries flash and faults
 * between processes. One mutex guards the firmware, the record, the answer count and the
 * remembered file texts; the helpers ending in Locked, keepStateFileText() and writeStateFile()
 * rely on the caller holding it. Changes made by other processes are found by comparing the file's
 * bytes with those remembered texts, once for the whole state and once for the faults alone.
 */
#include "virtual_keyboard/virtual_keyboard.h"

#include "base/log.h"
#include "virtual_keyboard/state_file.h"

namespace ruzedor::vk {

namespace {

std::shared_ptr<Clock> orSteadyClock(std::shared_ptr<Clock> clock) {
    return clock ? std::move(clock) : steadyClock();
}

// The firmware counts its up time in whole milliseconds from the clock's own start.
std::chrono::milliseconds firmwareTime(const Clock& clock) {
    // The cast cuts the fraction off rather than rounding: 1999 microseconds give 1 millisecond.
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock.now().time_since_epoch());
}

// Gives the position in the answer report of the byte that a wrong echo falsifies. The return
// after the switch only covers a value outside the listed enumerators.
std::size_t echoByte(EchoField field) {
    switch (field) {
    case EchoField::commandId:
        return 0;
    case EchoField::index:
        return 1;
    case EchoField::offset:
        return 2;
    case EchoField::count:
        return 3;
    }
    return 0;
}

} // namespace

// The firmware's start time is read through clock_, so clock_ must stay declared before firmware_
// in the class. The storage writer captures this, which stays valid because the mutex member makes
// the object neither copyable nor movable.
VirtualKeyboard::VirtualKeyboard(KeyboardState state, std::shared_ptr<Clock> clock)
    : clock_(orSteadyClock(std::move(clock)))
    , firmware_(state, firmwareTime(*clock_)) {
    // Runs inside receive(), with the mutex already held.
    firmware_.setStorageWriter([this](const KeyboardState& stored) { return writeStateFile(stored); });
}

std::shared_ptr<VirtualKeyboard> VirtualKeyboard::fromStateFile(const std::filesystem::path& path,
                                                                std::shared_ptr<Clock> clock) {
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    // The text is read once, then both parsed and remembered, so later comparisons are with
    // exactly the bytes this state came from. An absent file is remembered as empty text, so
    // content that another process puts there later counts as a change.
    const std::string text = exists ? readStateText(path) : std::string();
    auto keyboard = std::make_shared<VirtualKeyboard>(exists ? loadStateText(text, path) : factoryState(),
                                                      std::move(clock));
    const std::lock_guard lock(keyboard->mutex_);
    keyboard->stateFile_ = path;
    keyboard->keepStateFileText(text);
    return keyboard;
}

void VirtualKeyboard::attachStateFile(const std::filesystem::path& path) {
    const std::lock_guard lock(mutex_);
    // The file is written before the path is taken over: when saving throws, the keyboard keeps
    // its previous file and remembered texts.
    keepStateFileText(saveStateFile(path, firmware_.storedState()));
    stateFile_ = path;
}

void VirtualKeyboard::attachNewStateFile(const std::filesystem::path& path) {
    const std::lock_guard lock(mutex_);
    // When createStateFile() gives no text, empty text is remembered. It differs from the content
    // of a file that is already there, so the next catchUpWithStateFile() loads that file.
    keepStateFileText(createStateFile(path, firmware_.storedState()).value_or(std::string()));
    stateFile_ = path;
}

void VirtualKeyboard::catchUpWithStateFile() {
    const std::lock_guard lock(mutex_);
    // Compared with stateFileText_, not faultsFileText_: a file whose faults alone were taken up
    // still has the rest of its state to load here.
    std::optional<std::string> text = stateFileTextOtherThanLocked(stateFileText_);
    if (!text) {
        return;
    }
    const Faults previous = firmware_.faults();
    // Parsing comes before the restore, so a file that cannot be parsed throws with the firmware
    // and the remembered text unchanged, and the next connection tries it again.
    firmware_.restore(loadStateText(*text, *stateFile_));
    // Faults set in the file count from now, not from this keyboard's start.
    if (firmware_.faults() != previous) {
        // With unchanged faults the count goes on, so a cable already pulled stays pulled when
        // only other parts of the file changed.
        answersRead_ = 0;
    }
    keepStateFileText(std::move(*text));
    logging::debug(QStringLiteral("Virtual keyboard took up its state file as another process left it."));
}

void VirtualKeyboard::takeUpStateFileFaults() {
    const std::lock_guard lock(mutex_);
    Faults faults;
    try {
        std::optional<std::string> text = stateFileTextOtherThanLocked(faultsFileText_);
        if (!text) {
            return;
        }
        faults = loadStateText(*text, *stateFile_).faults;
        // Only the faults' text is replaced. stateFileText_ keeps its old value, which is how
        // catchUpWithStateFile() still notices the change.
        faultsFileText_ = std::move(*text);
    } catch (const StateFileError&) {
        return;
    }
    if (faults != firmware_.faults()) {
        setFaultsLocked(faults);
        logging::debug(QStringLiteral("Virtual keyboard took up the faults of its state file."));
    }
}

std::optional<std::string> VirtualKeyboard::stateFileTextOtherThanLocked(const std::string& known) const {
    std::error_code error;
    // With the error code, exists() reports a failed check as false instead of throwing, so such a
    // file is treated as absent.
    if (!stateFile_ || !std::filesystem::exists(*stateFile_, error)) {
        return std::nullopt;
    }
    std::string text = readStateText(*stateFile_);
    if (text == known) {
        return std::nullopt;
    }
    return text;
}

std::string VirtualKeyboard::deviceLockKey() const {
    const std::lock_guard lock(mutex_);
    return stateFile_ ? stateFileLockKey(*stateFile_) : std::string();
}

std::optional<std::filesystem::path> VirtualKeyboard::stateFile() const {
    const std::lock_guard lock(mutex_);
    return stateFile_;
}

// The order of the checks decides what a fault leaves behind: an unplugged keyboard does not even
// record the request, a silent one records it without passing it to the firmware, and a wrong echo
// is put in after the firmware has fully carried out the command.
std::optional<Report> VirtualKeyboard::receive(const Report& request) {
    const std::lock_guard lock(mutex_);
    if (!pluggedInLocked()) {
        return std::nullopt;
    }
    // Dropping a whole block at a time keeps the record's cost per request constant.
    if (received_.size() >= 2 * keptRequests) {
        // At 16384 entries the oldest 8192 go, and the new request makes it 8193.
        received_.erase(received_.begin(), received_.end() - static_cast<std::ptrdiff_t>(keptRequests));
    }
    received_.push_back({request[0], request});
    const Faults& faults = firmware_.faults();
    if (faults.unansweredCommand && faults.unansweredCommand->matches(request[0], request[1])) {
        return std::nullopt;
    }
    Report answer = firmware_.answer(request, firmwareTime(*clock_));
    if (faults.wrongEcho && faults.wrongEcho->command.matches(request[0], request[1])) {
        // Adding one is certain to change the byte; 255 wraps to 0.
        ++answer[echoByte(faults.wrongEcho->field)];
    }
    return answer;
}

void VirtualKeyboard::answerRead() {
    const std::lock_guard lock(mutex_);
    ++answersRead_;
}

bool VirtualKeyboard::isPluggedIn() const {
    const std::lock_guard lock(mutex_);
    return pluggedInLocked();
}

bool VirtualKeyboard::pluggedInLocked() const {
    const std::optional<int>& limit = firmware_.faults().disconnectAfterAnswers;
    // With a limit of 2 the keyboard is present after 0 and 1 answers read and gone after the
    // second; a limit of 0 means it is unplugged from the start.
    return !limit || answersRead_ < *limit;
}

std::chrono::milliseconds VirtualKeyboard::responseDelay() const {
    const std::lock_guard lock(mutex_);
    return firmware_.faults().responseDelay;
}

std::vector<ReceivedReport> VirtualKeyboard::received() const {
    const std::lock_guard lock(mutex_);
    return received_;
}

void VirtualKeyboard::clearReceived() {
    const std::lock_guard lock(mutex_);
    received_.clear();
}

model::Keymap VirtualKeyboard::workingKeymap() const {
    const std::lock_guard lock(mutex_);
    return firmware_.workingKeymap();
}

model::Keymap VirtualKeyboard::storedKeymap() const {
    const std::lock_guard lock(mutex_);
    return firmware_.storedKeymap();
}

model::DeviceConfig VirtualKeyboard::deviceConfig() const {
    const std::lock_guard lock(mutex_);
    return firmware_.storedState().deviceConfig;
}

KeyboardState VirtualKeyboard::storedState() const {
    const std::lock_guard lock(mutex_);
    return firmware_.storedState();
}

Faults VirtualKeyboard::faults() const {
    const std::lock_guard lock(mutex_);
    return firmware_.faults();
}

void VirtualKeyboard::setFaults(const Faults& faults) {
    const std::lock_guard lock(mutex_);
    setFaultsLocked(faults);
}

void VirtualKeyboard::setFaultsLocked(const Faults& faults) {
    firmware_.setFaults(faults);
    answersRead_ = 0;
}

void VirtualKeyboard::setBatteryLevels(std::uint8_t left, std::uint8_t right) {
    const std::lock_guard lock(mutex_);
    firmware_.setBatteryLevels(left, right);
}

// Copies first and moves second; the other way round faultsFileText_ would receive a moved-from
// string.
void VirtualKeyboard::keepStateFileText(std::string text) {
    faultsFileText_ = text;
    stateFileText_ = std::move(text);
}

// Reports the outcome to the firmware as a bool, so a StateFileError does not pass through it.
// Without a file the store lives in memory only and counts as successful. A failed save leaves the
// remembered texts as they were.
bool VirtualKeyboard::writeStateFile(const KeyboardState& state) {
    if (!stateFile_) {
        return true;
    }
    try {
        keepStateFileText(saveStateFile(*stateFile_, state));
        return true;
    } catch (const StateFileError& error) {
        logging::warning(QStringLiteral("Virtual keyboard could not keep its state: ") +
                         QString::fromStdString(error.what()));
        return false;
    }
}

} // namespace ruzedor::vk
