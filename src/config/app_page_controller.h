#pragma once

#include "config/edits/discarded_edits.h"
#include "config/operations/operation_state.h"

#include <exception>
#include <functional>
#include <QObject>

namespace ruzedor::config {

class DeviceConfigEditor;
class LayersEditor;
class MacrosEditor;
class PendingChanges;
class LoadedConfig;

// The single entry of every keyboard and file operation. An operation marks the state busy
// (except the file ones, which end at once), runs, drops the edits that the new
// configuration replaces only when it succeeded, and ends done or failed when the loaded
// configuration's operationFinished arrives. Nothing is thrown to the caller. While an operation
// runs, starting another is refused with a log warning. Progress is LoadedConfig::progress.
class AppPageController : public QObject {
    Q_OBJECT

public:
    AppPageController(LoadedConfig& loaded, LayersEditor& layers, MacrosEditor& macros,
                      DeviceConfigEditor& device, const PendingChanges& pending, QObject* parent = nullptr);
    ~AppPageController() override;

    const OperationState& state() const { return state_; }
    bool isBusy() const { return state_.isBusy(); }
    // True from the start of an operation until its end (also for the file operations).
    bool isRunning() const { return running_; }

    void downloadAll();
    void uploadAll();
    void resetAll();
    // The file operations take the path the user chose (in the UI's dialog, or on the command line).
    void openConfigFile(const QString& path);
    // Opens one backup of the history as openConfigFile opens a file; its done state says the
    // keyboard holds what it held.
    void openBackup(const QString& path);
    // Writes one backup of the history to the keyboard (with a backup of its own first) and loads
    // what the keyboard then holds.
    void restoreBackup(const QString& path);
    // Shows the keymap as edited against one backup of the history in the keymap comparison.
    void compareWithBackup(const QString& path);
    // Saves the configuration as edited.
    void saveConfigFile(const QString& path);
    // Reads a file to compare the keymap with; the loaded configuration and the edits stay.
    void compareWithConfigFile(const QString& path);
    void downloadKeymap();
    void uploadKeymap();
    void resetKeymap();
    void downloadDeviceConfig();
    void uploadDeviceConfig();
    void resetDeviceConfig();

    // Runs the last operation again without a backup first: the user's answer when its backup
    // could not be made. Does nothing unless the last operation failed that way.
    void repeatWithoutBackup();
    // Runs the last write that was cut off (writeInterrupted) again, with a backup first, for as
    // long as the keyboard may be half-written (LoadedConfig::mayBeHalfWritten), whatever failed
    // in between (the keyboard not found while the cable was out). Does nothing otherwise.
    void repeatInterruptedWrite();

    // Immediate edits operations: no state change.
    void undoLayerEdit();
    void redoLayerEdit();
    void undoMacroEdit();
    void redoMacroEdit();
    // The Discards keep what they drop for one undo of discardedEdits().
    void discardKeymapEdits();
    void discardDeviceConfigEdits();
    DiscardedEdits& discardedEdits() { return discarded_; }
    const DiscardedEdits& discardedEdits() const { return discarded_; }

Q_SIGNALS:
    void stateChanged(const ruzedor::config::OperationState& state);
    // An operation ended (after the final stateChanged); also for the file operations.
    void operationFinished(const ruzedor::config::OperationState& state);

private:
    enum Drop { dropNothing = 0, dropLayers = 1, dropMacros = 2, dropDevice = 4, dropAll = 7 };

    // `start` begins one operation of the loaded configuration.
    void run(const char* name, bool marksBusy, int drops, const std::function<void()>& start,
             bool loadsNotOnKeyboard = false);
    // Runs the last operation again when it failed with `kind`.
    void repeatAfter(model::KeyboardErrorType kind);
    void finish(const std::exception_ptr& error);
    struct Started;
    // Starts `again` anew (a copy: run() replaces the record it came from).
    void rerun(Started again);
    void dropEdits(int drops);
    void setState(OperationState next);

    LoadedConfig& loaded_;
    LayersEditor& layers_;
    MacrosEditor& macros_;
    DeviceConfigEditor& device_;
    const PendingChanges& pending_;
    OperationState state_;
    bool running_ = false;
    // What the running operation drops when it succeeds.
    int drops_ = dropNothing;
    // The last operation started, to be repeated without a backup.
    struct Started {
        const char* name = nullptr;
        bool marksBusy = false;
        int drops = dropNothing;
        std::function<void()> start;
        bool loadsNotOnKeyboard = false;
    };
    Started last_;
    // The last write that was cut off, for Write again.
    Started interrupted_;
    DiscardedEdits discarded_;
};

} // namespace ruzedor::config
