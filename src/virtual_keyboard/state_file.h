#pragma once

#include "virtual_keyboard/keyboard_state.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ruzedor::vk {

// A state file that cannot be read (missing, not JSON, values of the wrong type or range) or
// written. The message names the file and the fault.
class StateFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

KeyboardState loadStateFile(const std::filesystem::path& path);
// The state a file of `path` holding `text` gives, with the same checks and errors as loadStateFile.
KeyboardState loadStateText(std::string_view text, const std::filesystem::path& path);
// The file's bytes, unchecked.
std::string readStateText(const std::filesystem::path& path);
// Replaces the file as a whole, so a crash while writing never leaves half a state behind.
// Returns the text written.
std::string saveStateFile(const std::filesystem::path& path, const KeyboardState& state);
// Writes the file as a whole only while there is none: the text written, or nothing when another
// process made the file first.
std::optional<std::string> createStateFile(const std::filesystem::path& path, const KeyboardState& state);

// The name under which every process that uses the state file at `path`, under whichever name,
// locks the virtual keyboard it holds.
std::string stateFileLockKey(const std::filesystem::path& path);

} // namespace ruzedor::vk
