// The key palette offers these groups; the search dims what does not match.
#include "base/app_locale.h"
#include "base/log.h"
#include "behavior_test_printers.h"
#include "model/behavior/behavior_tooltip.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/keys/host_layout_tables.h"
#include "model/picker/key_picker_groups.h"
#include "model/picker/key_picker_groups_filter.h"

#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

// Built once on the first call and shared by the tests. The map lives to the end of the program,
// so references that behaviorsOf returns into it stay valid.
const CategorizedKeyMap& builtInGroups() {
    static const CategorizedKeyMap groups = categorizedKeyMapAll(modelByProductCode(1).features);
    return groups;
}

// Keeps the order of the map, so comparing the result checks order as well as content. The names
// become std::string because gtest prints those readably when a comparison fails.
std::vector<std::string> groupNames(const CategorizedKeyMap& map, KeyGroupCategory category) {
    std::vector<std::string> names;
    for (const KeyGroup& group : map.at(category)) {
        names.push_back(group.name.toStdString());
    }
    return names;
}

// Returns a reference into the map, so the map must outlive it; callers keep their maps in named
// variables. A missing group records a failure without ending the test and gives the static empty
// list, which is static so that the returned reference does not dangle.
const std::vector<Behavior>& behaviorsOf(const CategorizedKeyMap& map, KeyGroupCategory category,
                                         const char* name) {
    const KeyGroup* group = findKeyGroup(map, category, QString::fromLatin1(name));
    EXPECT_NE(group, nullptr) << name;
    static const std::vector<Behavior> none;
    return group ? group->behaviors : none;
}

TEST(KeyPickerGroups, BuiltInModelGroupsInOrder) {
    EXPECT_EQ(groupNames(builtInGroups(), KeyGroupCategory::iso), std::vector<std::string>{"ISO/JIS"});
    // The lists are compared whole, so an added, missing or moved group fails. Names such as
    // "Layer_To Layer" are still flat here; their underscores are where nestKeyGroups splits a
    // name into levels.
    EXPECT_EQ(groupNames(builtInGroups(), KeyGroupCategory::quantum),
              (std::vector<std::string>{"Advanced", "Layer_To Layer", "Layer_Toggle Layer", "Layer_Layer Tap",
                                        "Layer_Momentary Layer", "Media", "Language", "Display", "Mac OS",
                                        "Ext Function", "Macro"}));
    // The built-in model has neither reset kind, so the KEYBOARD group is left out.
    EXPECT_EQ(groupNames(builtInGroups(), KeyGroupCategory::keyboard),
              (std::vector<std::string>{"BLUETOOTH", "OUTPUTS"}));
}

TEST(KeyPickerGroups, IsoListFollowsThePickerKeyboard) {
    const auto& iso = behaviorsOf(builtInGroups(), KeyGroupCategory::iso, "ISO/JIS");
    // An assertion that ends the test, because the loop below indexes the list without a bounds
    // check. The list is the keyboard row by row with 22 places to a row: 22, 66, 88 and 110 start
    // rows, and UndefinedBehavior fills the places without a key.
    ASSERT_EQ(iso.size(), std::size_t(pickerRows * pickerColumns));
    const std::pair<int, Behavior> positions[] = {
        {0, KeyPressBehavior{{0x070029, 0}}},
        {15, KeyPressBehavior{{0x070048, 0}}},
        {16, UndefinedBehavior{}},
        {22, KeyPressBehavior{{0x070035, 0}}},
        {43, KeyPressBehavior{{0x070056, 0}}},
        {65, UndefinedBehavior{}},
        {66, KeyPressBehavior{{0x070039, 0}}},
        {88, KeyPressBehavior{{0x0700E1, 0}}},
        {105, KeyPressBehavior{{0x070058, 0}}},
        {106, KeyPressBehavior{{0x070064, 0}}},
        {107, UndefinedBehavior{}},
        {110, KeyPressBehavior{{0x0700E0, 0}}},
        {125, KeyPressBehavior{{0x070063, 0}}},
        {131, UndefinedBehavior{}},
    };
    for (const auto& [index, expected] : positions) {
        EXPECT_EQ(iso[static_cast<std::size_t>(index)], expected) << index;
    }
}

TEST(KeyPickerGroups, EveryListedKeyIsKnown) {
    // The capture has to exist before the map is built, since the error it looks for would be
    // logged during the building.
    logging::ScopedLogCapture capture;
    // Answering true for every behavior id brings in the groups and entries that depend on
    // support, so the loop below also reaches keys that the built-in model might leave out.
    const auto groups = categorizedKeyMapAll([](int) { return true; });
    EXPECT_FALSE(capture.contains(logging::Level::error, QStringLiteral("Unknown keycode")));
    for (const auto& [category, list] : groups) {
        for (const KeyGroup& group : list) {
            for (const Behavior& behavior : group.behaviors) {
                if (const auto* keyPress = behavior.as<KeyPressBehavior>()) {
                    EXPECT_NE(keyPress->key.key, 0u) << group.name.toStdString();
                }
            }
        }
    }
}

TEST(KeyPickerGroups, SupportDecidesMouseButtonsAndKeyboardCommands) {
    const std::vector<Behavior> advancedWithoutMouse{
        NoneBehavior{},      TransparentBehavior{}, GraveEscapeBehavior{}, CapsWordBehavior{},
        KeyRepeatBehavior{}, KeyToggleBehavior{},   ModTapBehavior{}};
    // The predicate receives a behavior type id and says whether the keyboard supports it.
    // Refusing just this one id shows that the mouse buttons go while the rest of Advanced keeps
    // its content and order.
    const auto noMouse =
        categorizedKeyMapAll([](int id) { return id != behaviorTypeId(BehaviorType::mouseKeyPress); });
    EXPECT_EQ(behaviorsOf(noMouse, KeyGroupCategory::quantum, "Advanced"), advancedWithoutMouse);

    // The expected list is the one without mouse support plus one entry for each mouse command at
    // its end, so buttons placed anywhere else in the group fail too.
    std::vector<Behavior> advancedWithMouse = advancedWithoutMouse;
    for (MouseEmulationCommand button : allMouseEmulationCommands()) {
        advancedWithMouse.push_back(MouseKeyPressBehavior{button});
    }
    EXPECT_EQ(behaviorsOf(builtInGroups(), KeyGroupCategory::quantum, "Advanced"), advancedWithMouse);

    // With a single supported id the category shrinks to one group with one entry: BLUETOOTH and
    // OUTPUTS disappear as well, and KEYBOARD appears although only one of its commands is
    // supported.
    const auto onlyBootloader =
        categorizedKeyMapAll([](int id) { return id == behaviorTypeId(BehaviorType::bootloaderReset); });
    EXPECT_EQ(groupNames(onlyBootloader, KeyGroupCategory::keyboard), std::vector<std::string>{"KEYBOARD"});
    EXPECT_EQ(behaviorsOf(onlyBootloader, KeyGroupCategory::keyboard, "KEYBOARD"),
              std::vector<Behavior>{BootloaderResetBehavior{}});
}

TEST(KeyPickerGroups, BluetoothCommandsInPickerOrder) {
    // The four commands that need no profile come first and carry profile 0. The loops then add
    // profiles 0 to 4 for select and after them 0 to 4 for disconnect, 4 + 2 * 5 = 14 entries in
    // all.
    std::vector<Behavior> expected{
        BluetoothBehavior{BluetoothCommand::clear, 0}, BluetoothBehavior{BluetoothCommand::clearAll, 0},
        BluetoothBehavior{BluetoothCommand::next, 0}, BluetoothBehavior{BluetoothCommand::prev, 0}};
    for (BluetoothCommand command : {BluetoothCommand::select, BluetoothCommand::disconnect}) {
        for (int profile = 0; profile < 5; ++profile) {
            expected.push_back(BluetoothBehavior{command, profile});
        }
    }
    EXPECT_EQ(behaviorsOf(builtInGroups(), KeyGroupCategory::keyboard, "BLUETOOTH"), expected);
}

// The result refers into the map, so it must not be kept longer than the map. An unknown name
// records a failure and gives an empty group, so the caller's comparison can still run.
const FilteredKeyGroup& filteredGroup(const FilteredKeyMap& map, KeyGroupCategory category,
                                      const char* name) {
    for (const FilteredKeyGroup& group : map.at(category)) {
        if (group.name == QString::fromLatin1(name)) {
            return group;
        }
    }
    ADD_FAILURE() << name;
    static const FilteredKeyGroup none;
    return none;
}

// Gives one flag for each entry in list order. A search dims entries instead of removing them, so
// comparing with a vector of fixed length checks the number of entries as well as their state.
std::vector<bool> enabledFlags(const FilteredKeyGroup& group) {
    std::vector<bool> flags;
    for (const PickerEntry& entry : group.entries) {
        flags.push_back(entry.enabled);
    }
    return flags;
}

TEST(KeyPickerSearch, LayerEnablesLayerGroupsAndDimsMediaKeys) {
    KeyPickerSearch search(builtInGroups());
    search.setSearchText(QStringLiteral("Layer"), baseKeyTable());
    EXPECT_TRUE(search.isSearchActive());
    for (const char* name :
         {"Layer_To Layer", "Layer_Toggle Layer", "Layer_Layer Tap", "Layer_Momentary Layer"}) {
        EXPECT_EQ(enabledFlags(filteredGroup(search.filtered(), KeyGroupCategory::quantum, name)),
                  std::vector<bool>(8, true))
            << name;
    }
    // The ten media entries are still there, all dimmed. A filter that dropped them would give an
    // empty vector and fail here.
    EXPECT_EQ(enabledFlags(filteredGroup(search.filtered(), KeyGroupCategory::quantum, "Media")),
              std::vector<bool>(10, false));
    EXPECT_EQ(enabledCount(search.filtered(), KeyGroupCategory::iso), 0);
    EXPECT_EQ(enabledCount(search.filtered(), KeyGroupCategory::keyboard), 0);
}

TEST(KeyPickerSearch, ShowsTheFirstCategoryWithMatches) {
    const std::vector<KeyGroupCategory> order{KeyGroupCategory::iso, KeyGroupCategory::quantum,
                                              KeyGroupCategory::keyboard};
    KeyPickerSearch search(builtInGroups());
    // Only quantum groups hold layer behaviors.
    search.setSearchText(QStringLiteral("Layer"), baseKeyTable());
    EXPECT_EQ(categoryWithMatches(search.filtered(), KeyGroupCategory::iso, order),
              KeyGroupCategory::quantum);
    EXPECT_EQ(categoryWithMatches(search.filtered(), KeyGroupCategory::keyboard, order),
              KeyGroupCategory::quantum);
    // A category with matches of its own stays; one without goes to the first with matches.
    search.setSearchText(QStringLiteral("Escape"), baseKeyTable());
    // These two conditions give the checks below their meaning: only when both categories have
    // matches does staying on quantum differ from jumping to iso, the first in order.
    ASSERT_GT(enabledCount(search.filtered(), KeyGroupCategory::iso), 0);
    ASSERT_GT(enabledCount(search.filtered(), KeyGroupCategory::quantum), 0);
    EXPECT_EQ(categoryWithMatches(search.filtered(), KeyGroupCategory::quantum, order),
              KeyGroupCategory::quantum);
    EXPECT_EQ(categoryWithMatches(search.filtered(), KeyGroupCategory::keyboard, order),
              KeyGroupCategory::iso);
    // Nothing anywhere: the shown category stays.
    search.setSearchText(QStringLiteral("no behavior is called this"), baseKeyTable());
    EXPECT_EQ(categoryWithMatches(search.filtered(), KeyGroupCategory::keyboard, order),
              KeyGroupCategory::keyboard);
}

TEST(KeyPickerSearch, MatchesListLabelsAndClearingEnablesEverything) {
    KeyPickerSearch search(builtInGroups());
    // The text ends in an open parenthesis, which has to match as a plain character of the labels.
    search.setSearchText(QStringLiteral("MACRO("), baseKeyTable());
    EXPECT_EQ(enabledFlags(filteredGroup(search.filtered(), KeyGroupCategory::quantum, "Macro")),
              std::vector<bool>(8, true));
    EXPECT_EQ(enabledCount(search.filtered(), KeyGroupCategory::iso), 0);

    search.clear();
    EXPECT_FALSE(search.isSearchActive());
    // Comparing with a freshly filtered map shows that nothing of the MACRO( search remains. The
    // loop then checks the flags themselves, since two maps with the same wrong flags would also
    // be equal.
    EXPECT_EQ(search.filtered(), filterKeyMap(builtInGroups(), {}, baseKeyTable()));
    for (const auto& [category, groups] : search.filtered()) {
        for (const FilteredKeyGroup& group : groups) {
            EXPECT_EQ(enabledFlags(group), std::vector<bool>(group.entries.size(), true))
                << group.name.toStdString();
        }
    }
}

TEST(KeyPickerSearch, SearchesTheTooltipsOfTheCurrentLanguageAndKeyTable) {
    KeyPickerSearch search(builtInGroups());
    // The locale is shared by the whole program, so it is set back to English right after the
    // search. Reading the result only then also shows that matching happens in setSearchText, and
    // that filtered() keeps what was found in Japanese.
    i18n::setCurrentLocale(i18n::AppLocale::ja);
    search.setSearchText(QStringLiteral("レイヤー"), baseKeyTable());
    i18n::setCurrentLocale(i18n::AppLocale::en);
    EXPECT_EQ(enabledFlags(filteredGroup(search.filtered(), KeyGroupCategory::quantum, "Layer_To Layer")),
              std::vector<bool>(8, true));

    // 0x070091 reads "英数" only in the JIS macOS legends.
    const auto& jisMac = keyTableFor(model::AppKeyboardLanguage::jp, model::AppKeyboardPlatform::macOs);
    search.setSearchText(QStringLiteral("英数"), jisMac);
    EXPECT_EQ(enabledFlags(filteredGroup(search.filtered(), KeyGroupCategory::quantum, "Mac OS")),
              (std::vector<bool>{false, false, false, false, true, false}));
    // The same text with another key table finds nothing, so the legends come from the table
    // passed with each search and not from the one used before.
    search.setSearchText(QStringLiteral("英数"), baseKeyTable());
    EXPECT_EQ(enabledCount(search.filtered(), KeyGroupCategory::quantum), 0);
}

// The ISO key beside Left Shift is found by the characters ISO layouts put on it and by its name,
// with the built-in legends and with a German host's.
TEST(KeyPickerSearch, FindsTheIsoKeyBesideLeftShiftByItsCharactersAndName) {
    // Row 4, column 18, both counted from 0, in rows of 22: 4 * 22 + 18 = 106, the position where
    // the test of the ISO list expects usage 0x070064.
    constexpr std::size_t isoKeyIndex = 4 * 22 + 18;
    const HostLayout layouts[] = {HostLayout{}, HostLayout::fromXkb(QStringLiteral("de"), {})};
    // One search object serves all six combinations of layout and text, so each setSearchText must
    // replace the flags and the key table of the one before.
    KeyPickerSearch search(builtInGroups());
    for (const HostLayout& layout : layouts) {
        for (const char* text : {"<", "|", "102"}) {
            SCOPED_TRACE(layout.name().toStdString() + " " + text);
            search.setSearchText(QString::fromUtf8(text), keyTableFor(layout));
            const FilteredKeyGroup& iso = filteredGroup(search.filtered(), KeyGroupCategory::iso, "ISO/JIS");
            ASSERT_GT(iso.entries.size(), isoKeyIndex);
            // Checks which key sits at the index before its flag is read, so a changed picker
            // keyboard shows up as a wrong key and not as a failed search.
            EXPECT_EQ(iso.entries[isoKeyIndex].behavior, Behavior(KeyPressBehavior{{0x070064, 0}}));
            EXPECT_TRUE(iso.entries[isoKeyIndex].enabled);
        }
    }
}

} // namespace
} // namespace ruzedor::model
