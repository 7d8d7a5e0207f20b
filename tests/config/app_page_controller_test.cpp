/*
 * Drives the page controller through whole keyboard and file operations and compares three
 * results: the states it emitted, the edits still pending in the layer, macro and device editors,
 * and what the virtual keyboard or a file holds afterwards. A download runs before each test,
 * because an edit is pending only against a loaded configuration. A test then edits, starts one
 * operation through the fixture, which waits for its end, and checks. State recording has to start
 * before the operation, since it sees only later signals.
 */
#include "app_state_fixture.h"
#include "base/log.h"
#include "config/operation_wait.h"
#include "model/behavior/behavior_codec.h"

#include <QCoreApplication>
#include <QThread>

namespace ruzedor::config::testing {
namespace {

using model::KeyboardErrorType;

// Written through the layer editor and, converted with toRaw, compared with what the keyboard
// stores.
const model::Behavior pressB = model::KeyPressBehavior{model::KeyStroke{0x070005, 0}};

class AppPageControllerTest : public AppStateTest {
protected:
    // loadFromKeyboard fails with a fatal assertion, so googletest skips the test body when the
    // first download fails.
    void SetUp() override { loadFromKeyboard(); }

    // One pending edit of each kind; values differ from the loaded ones even after an earlier upload.
    void editEverything() {
        // The three edits go to three editors, so each one sets exactly one flag of Pending.
        layers().setKeyBehavior({2, 0}, pressB);
        // A current value of 55 becomes 56 and any other becomes 55, and idle time alternates
        // between 25000 and 26000 in the same way. Tests that later look for 55 and 25000 rely on
        // the freshly loaded keyboard holding neither.
        macros().setTapTime(0, macros().macro(0).config.defaultTapMs == 55 ? 56 : 55);
        device().setIdleTime(device().idleTimeMs() == 25000 ? 26000 : 25000);
    }

    // Compared as a whole, so that one check shows both that the right edits are gone and that the
    // others survived.
    struct Pending {
        bool layers;
        bool macros;
        bool device;
        friend bool operator==(const Pending&, const Pending&) = default;
    };
    // Hides the fixture's pending(), which returns the PendingChanges object; tests that need that
    // object go through app().pendingChanges().
    Pending pending() const {
        return {layers().layerMapIsDirty(), macros().macroIsDirty(), device().deviceConfigIsDirty()};
    }

    // Records every state the controller passes through from now on.
    void recordStates() {
        // Shared with the slot, because members of this class are destroyed before the controller
        // in the base class: a state emitted during teardown still finds a live vector.
        auto states = std::make_shared<std::vector<OperationStatus>>();
        QObject::connect(&controller(), &AppPageController::stateChanged, &controller(),
                         [states](const OperationState& state) { states->push_back(state.status); });
        recorded_ = states;
    }
    // Valid only after recordStates(); before that the pointer is null.
    std::vector<OperationStatus> recordedStates() const { return *recorded_; }

private:
    std::shared_ptr<std::vector<OperationStatus>> recorded_;
};

TEST_F(AppPageControllerTest, KeyboardOperationsGoBusyThenDoneOnTheUiThread) {
    recordStates();
    // Can only fall from true to false, so one call on another thread is enough to fail the test.
    // The recorded states show that the signal was emitted at all.
    bool onUiThread = true;
    QObject::connect(&controller(), &AppPageController::stateChanged, &controller(),
                     [&] { onUiThread = onUiThread && QThread::currentThread() == qApp->thread(); });
    const OperationState state = run(&AppPageController::downloadAll);
    EXPECT_TRUE(state.isDone());
    EXPECT_EQ(recordedStates(), (std::vector{OperationStatus::busy, OperationStatus::done}));
    EXPECT_TRUE(onUiThread);
}

// Keymap operations cover layers and macros together, device operations only the device settings,
// and the "All" ones cover both. `left` lists what must survive: an upload clears the edits it has
// written, a download or reset those it has overwritten.
TEST_F(AppPageControllerTest, SuccessDropsExactlyTheEditsTheOperationReplaces) {
    struct Case {
        const char* name;
        void (AppPageController::*operation)();
        Pending left;
    };
    const Case cases[] = {
        {"downloadAll", &AppPageController::downloadAll, {false, false, false}},
        {"downloadKeymap", &AppPageController::downloadKeymap, {false, false, true}},
        {"downloadDeviceConfig", &AppPageController::downloadDeviceConfig, {true, true, false}},
        {"uploadKeymap", &AppPageController::uploadKeymap, {false, false, true}},
        {"uploadDeviceConfig", &AppPageController::uploadDeviceConfig, {true, true, false}},
        {"resetKeymap", &AppPageController::resetKeymap, {false, false, true}},
        {"resetDeviceConfig", &AppPageController::resetDeviceConfig, {true, true, false}},
        {"uploadAll", &AppPageController::uploadAll, {false, false, false}},
        {"resetAll", &AppPageController::resetAll, {false, false, false}},
    };
    // The keyboard is not restored between cases, so each one starts from what the previous one
    // left there. Macro and device edits alternate their values for this reason.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editEverything();
        const OperationState state = run(c.operation);
        // The message is built only when the assertion fails, so error is not dereferenced after a
        // success.
        ASSERT_TRUE(state.isDone()) << state.error->toString().toStdString();
        EXPECT_EQ(pending(), c.left);
        // Clears the survivors, such as the device edit after downloadKeymap; otherwise they would
        // run into the next case.
        controller().discardKeymapEdits();
        controller().discardDeviceConfigEdits();
    }
}

TEST_F(AppPageControllerTest, UploadedEditsReachTheKeyboard) {
    editEverything();
    ASSERT_TRUE(run(&AppPageController::uploadAll).isDone());
    // The keyboard stores raw behaviors, so the edited one is converted before comparing.
    EXPECT_EQ(keyboard().storedKeymap().layerMap.at(2)[0], model::toRaw(pressB));
    EXPECT_EQ(keyboard().storedKeymap().macroMap.at(0).config.defaultTapMs, 55);
    EXPECT_EQ(keyboard().deviceConfig().idleTime, 25000);
}

TEST_F(AppPageControllerTest, AFailedUploadKeepsEveryEdit) {
    editEverything();
    // The flags alone would not show an edit whose value had changed, so the edited keymap is
    // compared too.
    const model::Keymap editedKeymap = app().pendingChanges().editedKeymap();
    vk::Faults faults;
    faults.noKeyboard = true;
    // Set only now, because the download in SetUp needs a keyboard that answers.
    keyboard().setFaults(faults);
    recordStates();

    const OperationState state = run(&AppPageController::uploadAll);

    ASSERT_TRUE(state.isFailed());
    EXPECT_EQ(recordedStates(), (std::vector{OperationStatus::busy, OperationStatus::failed}));
    EXPECT_EQ(state.error->kind(), KeyboardErrorType::deviceNotFoundForWrite);
    EXPECT_EQ(pending(), (Pending{true, true, true}));
    EXPECT_TRUE(app().pendingChanges().anythingIsEdited());
    EXPECT_EQ(app().pendingChanges().editedKeymap(), editedKeymap);
}

TEST_F(AppPageControllerTest, SavingKeepsTheEditsTheirHistoryAndTheLoadedConfiguration) {
    // A copy, so that the comparison after the save is with the content from before it.
    const model::RuzedorConfig keyboardContent = loaded().config();
    editEverything();
    const model::Keymap editedKeymap = app().pendingChanges().editedKeymap();
    const QString file = tempPath(QStringLiteral("saved.config"));
    recordStates();

    ASSERT_TRUE(run(&AppPageController::saveConfigFile, file).isDone());

    // A save reports its outcome directly, without the busy state that keyboard operations pass
    // through first.
    EXPECT_EQ(recordedStates(), std::vector{OperationStatus::done});
    // The keyboard still holds what it held: the edits stay pending over it, undo included.
    EXPECT_EQ(loaded().config(), keyboardContent);
    EXPECT_EQ(pending(), (Pending{true, true, true}));
    EXPECT_EQ(app().pendingChanges().editedKeymap(), editedKeymap);
    // One undo is enough, since editEverything() changed a single key. It also shows that the save
    // did not clear the undo history.
    controller().undoLayerEdit();
    EXPECT_FALSE(layers().layerMapIsDirty());
    // The file holds the edited configuration.
    ASSERT_TRUE(run(&AppPageController::openConfigFile, file).isDone());
    EXPECT_EQ(loaded().keymap(), editedKeymap);
    EXPECT_EQ(loaded().deviceConfig().idleTime, 25000);
}

TEST_F(AppPageControllerTest, AFailedOpenChangesNothingAndNeverCoversTheWindow) {
    editEverything();
    const model::RuzedorConfig before = loaded().config();
    recordStates();

    const OperationState state =
        run(&AppPageController::openConfigFile, tempPath(QStringLiteral("missing.config")));

    ASSERT_TRUE(state.isFailed());
    EXPECT_EQ(state.error->kind(), KeyboardErrorType::fileAccessError);
    EXPECT_EQ(recordedStates(), std::vector{OperationStatus::failed});
    EXPECT_EQ(loaded().config(), before);
    EXPECT_EQ(pending(), (Pending{true, true, true}));
}

// Not "A fatal error occurred.": the user learns which file could not be written and why.
TEST_F(AppPageControllerTest, ASaveThatCannotWriteNamesTheFileAndTheReason) {
    editEverything();
    // No file can be made in sysfs, whoever runs the test.
    const QString denied = QStringLiteral("/sys/ruzedor-controller-test.config");

    const OperationState state = run(&AppPageController::saveConfigFile, denied);

    // Has to be fatal, because the next lines dereference error.
    ASSERT_TRUE(state.isFailed());
    EXPECT_EQ(state.error->kind(), KeyboardErrorType::fileAccessError);
    EXPECT_EQ(state.error->detailText(),
              QStringLiteral("\"%1\" could not be saved: Permission denied").arg(denied));
    EXPECT_EQ(pending(), (Pending{true, true, true}));
}

TEST_F(AppPageControllerTest, OpeningASavedFileReplacesEveryEdit) {
    const QString file = tempPath(QStringLiteral("backup.config"));
    editEverything();
    // Built from the edited parts and the loaded firmware data, independently of the save, so it
    // states what the file should contain.
    const model::RuzedorConfig saved{loaded().config().firmware, app().pendingChanges().editedKeymap(),
                                     device().editedDeviceConfig()};
    ASSERT_TRUE(run(&AppPageController::saveConfigFile, file).isDone());
    controller().discardKeymapEdits();
    // Brings back the keyboard's own content, so that the final comparison can succeed only
    // through the file. The key edit that follows gives the open something to replace.
    ASSERT_TRUE(run(&AppPageController::downloadAll).isDone());
    layers().setKeyBehavior({0, 0}, pressB);

    ASSERT_TRUE(run(&AppPageController::openConfigFile, file).isDone());

    EXPECT_EQ(loaded().config(), saved);
    EXPECT_EQ(pending(), (Pending{false, false, false}));
}

TEST_F(AppPageControllerTest, ASecondOperationWhileOneRunsIsRefused) {
    editEverything();
    logging::ScopedLogCapture log;
    recordStates();
    // Both calls happen before control returns to the event loop, so the reset meets an upload
    // that is still running. It is refused, not queued, and emits no state: the list below has one
    // busy and one done.
    const OperationState state = runOperation(controller(), [this] {
        controller().uploadAll();
        controller().resetAll();
    });
    EXPECT_TRUE(state.isDone());
    EXPECT_EQ(recordedStates(), (std::vector{OperationStatus::busy, OperationStatus::done}));
    EXPECT_TRUE(log.contains(logging::Level::warning, QStringLiteral("resetAll refused")));
    // The upload went through; the refused reset did not undo it.
    EXPECT_EQ(keyboard().deviceConfig().idleTime, 25000);
}

TEST_F(AppPageControllerTest, OperationsItDidNotStartLeaveTheControllerAndTheEditsAlone) {
    editEverything();
    recordStates();
    // Calls LoadedConfig directly, past the controller. Even the device edit stays pending,
    // although the device settings were just read again.
    ASSERT_EQ(await([&] { loaded().fetchDeviceConfig(); }), nullptr);
    EXPECT_TRUE(recordedStates().empty());
    EXPECT_EQ(pending(), (Pending{true, true, true}));
}

TEST_F(AppPageControllerTest, ImmediateOperationsWorkOnTheEditors) {
    layers().setKeyBehavior({0, 0}, pressB);
    layers().setKeyBehavior({0, 1}, pressB);
    // Undo takes back the latest edit only: key 1 returns to its loaded behavior, key 0 stays
    // edited.
    controller().undoLayerEdit();
    EXPECT_TRUE(layers().keyIsEdited({0, 0}));
    EXPECT_FALSE(layers().keyIsEdited({0, 1}));
    editEverything();
    // Drops the remaining edit of layer 0 as well as the new layer and macro edits. Nothing is
    // awaited here, as these calls have finished when they return.
    controller().discardKeymapEdits();
    EXPECT_EQ(pending(), (Pending{false, false, true}));
    controller().discardDeviceConfigEdits();
    EXPECT_EQ(pending(), (Pending{false, false, false}));
}

} // namespace
} // namespace ruzedor::config::testing
