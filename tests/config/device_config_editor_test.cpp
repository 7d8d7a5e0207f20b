/*
 * Tests editing of the keyboard's idle and sleep settings after a configuration has been loaded.
 * Setters either take a value within its range or throw and leave the state alone. The dirty flag
 * comes from comparing the edited values with the loaded ones, so going back to the loaded value
 * clears it, and discarding restores those values.
 */
#include "app_state_fixture.h"

namespace ruzedor::config::testing {
namespace {

class DeviceConfigEditorTest : public AppStateTest {
protected:
    // The editor needs a loaded configuration as its baseline before the tests can edit, compare
    // or discard.
    void SetUp() override { loadFromKeyboard(); }
};

TEST_F(DeviceConfigEditorTest, TimesAreAcceptedOnlyWithinTheirRanges) {
    // Pointers to member functions let one loop drive both settings. An empty error means the
    // value must be accepted.
    struct Case {
        const char* name;
        void (DeviceConfigEditor::*set)(std::int64_t);
        std::int64_t value;
        std::int64_t (DeviceConfigEditor::*get)() const;
        std::optional<QString> error;
    };
    const auto idle = &DeviceConfigEditor::idleTimeMs;
    const auto sleep = &DeviceConfigEditor::sleepTimeMs;
    // Both ends of a range are included: 5000 and 60000 are accepted for the idle time, 4999 and
    // 60001 are refused.
    const Case cases[] = {
        {"idle minimum", &DeviceConfigEditor::setIdleTime, 5000, idle, std::nullopt},
        {"idle maximum", &DeviceConfigEditor::setIdleTime, 60000, idle, std::nullopt},
        {"idle too short", &DeviceConfigEditor::setIdleTime, 4999, idle,
         QStringLiteral("idle time(4999) is less than 5000")},
        {"idle too long", &DeviceConfigEditor::setIdleTime, 60001, idle,
         QStringLiteral("idle time(60001) is greater than 60000")},
        {"sleep minimum", &DeviceConfigEditor::setSleepTime, 300000, sleep, std::nullopt},
        {"sleep maximum", &DeviceConfigEditor::setSleepTime, 7200000, sleep, std::nullopt},
        {"sleep too short", &DeviceConfigEditor::setSleepTime, 299999, sleep,
         QStringLiteral("sleep time(299999) is less than 300000")},
        {"sleep too long", &DeviceConfigEditor::setSleepTime, 7200001, sleep,
         QStringLiteral("sleep time(7200001) is greater than 7200000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Returns to the loaded values, so an accepted value from one case does not carry over
        // into the next.
        device().discardDeviceEdits();
        const DeviceConfigEditState before = device().state();
        try {
            (device().*c.set)(c.value);
            EXPECT_FALSE(c.error);
            EXPECT_EQ((device().*c.get)(), c.value);
        } catch (const model::KeyboardException& error) {
            // This has to stop the test, because the optional is dereferenced below.
            ASSERT_TRUE(c.error) << error.detailText().toStdString();
            EXPECT_EQ(error.kind(), model::KeyboardErrorType::deviceConfigError);
            EXPECT_EQ(error.detailText(), *c.error);
            // A refused value must leave the whole edit state as it was, not just the field
            // concerned.
            EXPECT_EQ(device().state(), before);
        }
    }
}

TEST_F(DeviceConfigEditorTest, DirtyFollowsTheValueAndIsAnnouncedOnChange) {
    // The loaded time plus 20000 must still be within the idle range, or the second edit below
    // would throw.
    const std::int64_t loadedIdle = device().idleTimeMs();
    std::vector<bool> notices;
    QObject::connect(&device(), &DeviceConfigEditor::deviceConfigIsDirtyChanged, &device(),
                     [&](bool dirty) { notices.push_back(dirty); });

    device().setIdleTime(loadedIdle + 10000);
    device().setIdleTime(loadedIdle + 20000);
    EXPECT_TRUE(device().deviceConfigIsDirty());
    device().setIdleTime(loadedIdle);
    EXPECT_FALSE(device().deviceConfigIsDirty());
    // Three edits give two notices: the second moves between two dirty values and is silent, and
    // the third, back to the loaded time, announces false.
    EXPECT_EQ(notices, (std::vector<bool>{true, false}));

    // Keymap edits are not the device's.
    layers().setKeyBehavior({0, 0}, model::NoneBehavior{});
    EXPECT_FALSE(device().deviceConfigIsDirty());
}

TEST_F(DeviceConfigEditorTest, SleepSwitchKeepsTheSleepTime) {
    device().setSleepTime(900000);
    device().setSleepEnabled(false);
    EXPECT_FALSE(device().sleepEnabled());
    // The switch and the time are stored separately, so turning sleep off does not reset the time
    // to zero or a default.
    EXPECT_EQ(device().sleepTimeMs(), 900000);
}

TEST_F(DeviceConfigEditorTest, DiscardGivesTheLoadedValuesBack) {
    device().setIdleTime(30000);
    device().setSleepEnabled(false);
    device().discardDeviceEdits();
    // Two settings were edited, and comparing the whole device configuration shows that one
    // discard restores both.
    EXPECT_EQ(device().editedDeviceConfig(), loaded().deviceConfig());
    EXPECT_FALSE(device().deviceConfigIsDirty());
}

} // namespace
} // namespace ruzedor::config::testing
