#pragma once

#include "base/app_locale.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace ruzedor::cli {

class CliCommand;

// What one command line asks for.
struct CliOptions {
    std::optional<QString> virtualKeyboardFile;
    // The keyboard to talk to when several are connected: a device path or a serial number.
    std::optional<QString> device;
    // None: the system's language.
    std::optional<i18n::AppLocale> locale;
    bool verbose = false;
    // The command to run; null when only the version is asked for.
    const CliCommand* command = nullptr;
    // The command's plain arguments, already checked by it.
    QStringList operands;
    // show and export: the configuration file to read instead of the keyboard.
    std::optional<QString> file;
    // show and export: the one layer to print, if given.
    std::optional<int> layer;
    // status and show: one JSON object on standard output instead of text.
    bool json = false;
    // upload, reset, restore: write without saving what the keyboard held first.
    bool noBackup = false;
    // export: dark caps as on screen instead of the light ones for paper.
    bool dark = false;
    // apply: print what would change and write nothing.
    bool dryRun = false;
    // export: the blank layers too (every key transparent or none), which it leaves out otherwise.
    bool allLayers = false;
    // show, diff, export: the host layout the keys are named in ("de", "us(dvorak)"), checked to be
    // one xkb knows; the one chosen in the desktop application when not given.
    std::optional<QString> layout;

    friend bool operator==(const CliOptions&, const CliOptions&) = default;
};

// A command line that cannot be run as written; the message says why.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};

} // namespace ruzedor::cli
