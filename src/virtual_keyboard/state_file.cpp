/*
 * Moves a keyboard state between memory and a JSON text file. Loading reads the whole file, parses
 * it and hands the result to keyboardStateFromJson; saving and creating both take their text from
 * stateText, so they write the same form. Failures to open, parse or write go through fail, which
 * throws StateFileError with the path in its message. Saving replaces what is there, while
 * creating gives way to an existing file.
 */
#include "virtual_keyboard/state_file.h"

#include "base/json_input.h"
#include "virtual_keyboard/state_json.h"

#include <fstream>
#include <QSaveFile>
#include <QTemporaryFile>
#include <sstream>
#include <string>

namespace ruzedor::vk {

namespace {

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& reason) {
    throw StateFileError("virtual keyboard state file " + path.string() + ": " + reason);
}

std::string stateText(const KeyboardState& state) {
    return toJson(state).dump(2) + '\n';
}

} // namespace

KeyboardState loadStateText(std::string_view text, const std::filesystem::path& path) {
    model::Json json;
    try {
        json = base::parseJsonInput(text, "the file");
    } catch (const base::JsonInputError& error) {
        fail(path, std::string("is not valid JSON (") + error.what() + ")");
    }
    // Errors from the project's own checks and errors thrown by the JSON library itself both
    // become StateFileError, so callers have one type to catch.
    try {
        return keyboardStateFromJson(json);
    } catch (const model::JsonFormatError& error) {
        fail(path, error.what());
    } catch (const model::Json::exception& error) {
        fail(path, error.what());
    }
}

std::string readStateText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fail(path, "cannot be opened");
    }
    std::ostringstream text;
    // For an empty file this sets the fail bit of `text`, not of `in`, so the result is an empty
    // string and no error.
    text << in.rdbuf();
    if (in.bad()) {
        fail(path, "cannot be read");
    }
    return text.str();
}

KeyboardState loadStateFile(const std::filesystem::path& path) {
    return loadStateText(readStateText(path), path);
}

std::string saveStateFile(const std::filesystem::path& path, const KeyboardState& state) {
    const std::string text = stateText(state);
    // Written to a file without a name and given the state file's name when whole, so a process
    // killed while writing leaves neither half a state nor a stray file.
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly)) {
        fail(path, "cannot be written (" + file.errorString().toStdString() + ")");
    }
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        // Taken before cancelling, so the message keeps the cause of the failed write.
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        fail(path, "cannot be written (" + reason + ")");
    }
    // Only here does the new text take the old file's place; the exits above leave the old one as
    // it was.
    if (!file.commit()) {
        fail(path, "cannot be replaced (" + file.errorString().toStdString() + ")");
    }
    return text;
}

std::optional<std::string> createStateFile(const std::filesystem::path& path, const KeyboardState& state) {
    const std::string text = stateText(state);
    // Made beside the state file, because a hard link cannot cross file systems.
    QTemporaryFile file(QString::fromStdString(path.string()) + QStringLiteral(".XXXXXX"));
    if (!file.open() ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.flush()) {
        fail(path, "cannot be written (" + file.errorString().toStdString() + ")");
    }
    // A temporary file is private; the state file is as readable as any other file of the user's.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    // A link, unlike a rename, never replaces a file that another process has made meanwhile.
    std::error_code error;
    // On success the data has two names; the temporary one goes when `file` is destroyed, and
    // `path` keeps the content.
    std::filesystem::create_hard_link(file.fileName().toStdString(), path, error);
    if (error == std::errc::file_exists) {
        return std::nullopt;
    }
    if (error) {
        fail(path, "cannot be written (" + error.message() + ")");
    }
    return text;
}

std::string stateFileLockKey(const std::filesystem::path& path) {
    std::error_code error;
    // Relative names and symbolic links resolve to one path, so "kb.json" and "./kb.json" give the
    // same key. The weak form also accepts a file that does not exist yet; if resolving fails, the
    // path is used as given.
    std::filesystem::path canonical =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
    return "virtual keyboard " + (error ? path : canonical).string();
}

} // namespace ruzedor::vk
