#include "virtual_keyboard/state_file.h"

#include "base/json_input.h"
#include "virtual_keyboard/state_json.h"

#include <fstream>
#include <sstream>
#include <string>

namespace ruzedor::vk {

namespace {

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& reason) {
    throw StateFileError("virtual keyboard state file " + path.string() + ": " + reason);
}

} // namespace

KeyboardState loadStateText(std::string_view text, const std::filesystem::path& path) {
    model::Json json;
    try {
        json = base::parseJsonInput(text, "the file");
    } catch (const base::JsonInputError& error) {
        fail(path, std::string("is not valid JSON (") + error.what() + ")");
    }
    try {
        return keyboardStateFromJson(json);
    } catch (const model::JsonFormatError& error) {
        fail(path, error.what());
    } catch (const model::Json::exception& error) {
        fail(path, error.what());
    }
}

KeyboardState loadStateFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fail(path, "cannot be opened");
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        fail(path, "cannot be read");
    }
    return loadStateText(text.str(), path);
}

void saveStateFile(const std::filesystem::path& path, const KeyboardState& state) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << toJson(state).dump(2) << '\n';
        out.flush();
        if (!out) {
            fail(temporary, "cannot be written");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        fail(path, "cannot be replaced (" + reason + ")");
    }
}

} // namespace ruzedor::vk
