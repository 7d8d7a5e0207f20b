// Which edits exist only in the window: the Upload badges follow what the keyboard was last seen
// holding, the quit question what neither the keyboard nor the last file holds.
#include "app_state_fixture.h"
#include "config/edits/pending_changes.h"
#include "model/behavior/behavior_codec.h"

#include <ostream>

namespace ruzedor::config::testing {
namespace {

using Part = PendingChanges::Part;
using Parts = PendingChanges::Parts;

const model::Behavior pressB = model::KeyPressBehavior{model::KeyStroke{0x070005, 0}};

// The steps of the cases below; public so that the case table can name them.
class PendingChangesSteps : public AppStateTest {
public:
    void download() { ASSERT_TRUE(run(&AppPageController::downloadAll).isDone()); }
    void upload() { ASSERT_TRUE(run(&AppPageController::uploadAll).isDone()); }
    void save() {
        ASSERT_TRUE(
            run(&AppPageController::saveConfigFile, tempPath(QStringLiteral("backup.config"))).isDone());
    }
    void open() {
        ASSERT_TRUE(
            run(&AppPageController::openConfigFile, tempPath(QStringLiteral("backup.config"))).isDone());
    }
    void editKey() { layers().setKeyBehavior({2, 0}, pressB); }
    // A second edit that puts the key's loaded binding back.
    void editKeyBack() {
        layers().setKeyBehavior({2, 0}, model::behaviorFromRaw(loaded().keymap().layerMap.at(2)[0]));
    }
    void editMacro() { macros().setTapTime(0, 55); }
    void editDevice() { device().setIdleTime(25000); }
    void discard() {
        controller().discardKeymapEdits();
        controller().discardDeviceConfigEdits();
    }
    void failUpload() {
        vk::Faults faults;
        faults.noKeyboard = true;
        keyboard().setFaults(faults);
        ASSERT_TRUE(run(&AppPageController::uploadAll).isFailed());
        keyboard().setFaults({});
    }
    // A fresh window: nothing is known of the keyboard or of files, only the file on disk stays.
    void restart() { rebuildApp(bus().hidApi()); }

protected:
};

struct Case {
    const char* name;
    std::vector<void (PendingChangesSteps::*)()> steps;
    Parts notOnKeyboard;
    Parts unsaved;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class PendingChangesTest : public PendingChangesSteps, public ::testing::WithParamInterface<Case> {};

TEST_P(PendingChangesTest, FollowTheKeyboardAndTheLastFile) {
    for (const auto step : GetParam().steps) {
        (this->*step)();
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(pending().notOnKeyboard(), GetParam().notOnKeyboard);
    EXPECT_EQ(pending().unsaved(), GetParam().unsaved);
}

using S = PendingChangesSteps;
const Parts none;
const Parts keymap = Parts(Part::layers) | Part::macros;
const Parts everything = keymap | Part::deviceConfig;

INSTANTIATE_TEST_SUITE_P(
    Steps, PendingChangesTest,
    ::testing::Values(
        Case{"NothingLoaded", {}, none, none}, Case{"Downloaded", {&S::download}, none, none},
        Case{"KeyEdited", {&S::download, &S::editKey}, Part::layers, Part::layers},
        Case{"SavedEditsAreStillNotOnTheKeyboard", {&S::download, &S::editKey, &S::save}, Part::layers, none},
        Case{"EditsAfterTheSave",
             {&S::download, &S::editMacro, &S::save, &S::editDevice},
             Parts(Part::macros) | Part::deviceConfig,
             Part::deviceConfig},
        Case{"KeyEditedBackToTheKeyboardsValue", {&S::download, &S::editKey, &S::editKeyBack}, none, none},
        Case{"DiscardedEdits", {&S::download, &S::editKey, &S::editDevice, &S::discard}, none, none},
        Case{"UploadedEdits", {&S::download, &S::editKey, &S::editDevice, &S::upload}, none, none},
        Case{"OpenedFileDiffersFromTheKeyboard",
             {&S::download, &S::editKey, &S::save, &S::discard, &S::open},
             Part::layers,
             none},
        Case{"OpenedFileEqualsTheKeyboard", {&S::download, &S::save, &S::open}, none, none},
        Case{"OpenedWithoutADownloadTheKeyboardIsUnknown",
             {&S::download, &S::save, &S::restart, &S::open},
             everything,
             none},
        Case{"DownloadAfterOpenKnowsTheKeyboardAgain",
             {&S::download, &S::save, &S::restart, &S::open, &S::download},
             none,
             none},
        Case{"AFailedUploadLeavesTheKeyboardUnknown",
             {&S::download, &S::editKey, &S::failUpload},
             everything,
             everything}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

class PendingEditsTest : public PendingChangesSteps {};

// Whether edits are pending is the editors' business, not the keyboard's: a key edited back to
// its loaded binding is still an edit that Undo and Discard can take back.
TEST_F(PendingEditsTest, TheThreeEditorsMakeTheCombinedFlagsAndTheEditedKeymap) {
    download();
    EXPECT_FALSE(pending().keymapIsEdited());
    EXPECT_FALSE(pending().anythingIsEdited());
    EXPECT_EQ(pending().editedKeymap(), loaded().keymap());

    editDevice();
    EXPECT_FALSE(pending().keymapIsEdited());
    EXPECT_TRUE(pending().anythingIsEdited());
    discard();
    EXPECT_FALSE(pending().anythingIsEdited());

    editMacro();
    EXPECT_TRUE(pending().keymapIsEdited());
    EXPECT_EQ(pending().keymapEdits(), (EditCounts{.macroTimes = 1}));
    EXPECT_EQ(pending().editedKeymap().macroMap.at(0).config.defaultTapMs, 55);
    discard();

    editKey();
    EXPECT_TRUE(pending().keymapIsEdited());
    EXPECT_TRUE(pending().anythingIsEdited());
    EXPECT_EQ(pending().editedKeymap().layerMap.at(2)[0], model::toRaw(pressB));
    editKeyBack();
    EXPECT_TRUE(pending().keymapIsEdited());
    EXPECT_EQ(pending().notOnKeyboard(), none);
}

} // namespace
} // namespace ruzedor::config::testing
