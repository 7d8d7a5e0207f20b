// Where a key is bound: the palette search badges the layer buttons and outlines the shown layer's
// matching caps, taking the place of a comparison's marks while it has text; the key action
// dialog lists the other keys bound to the behavior it edits.
#include "config/app_page_controller.h"
#include "config/edits/layers_editor.h"
#include "config/operations/loaded_config.h"
#include "keymap_fixture.h"
#include "support/child_widget.h"
#include "ui/pages/keymap/key_action/behavior_kind_picker.h"
#include "ui/pages/keymap/key_action/key_action_dialog.h"
#include "ui/pages/keymap/keymap_comparison.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_selector.h"
#include "ui/pages/keymap/layer_tab.h"
#include "ui/pages/keymap/palette/key_palette.h"
#include "ui/pages/keymap/picture/cap_marks.h"
#include "ui/pages/keymap/picture/layer_picture.h"
#include "ui/theme/theme_controller.h"

#include <map>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;
using test::childOrNull;

namespace {

const model::Behavior keyA = model::KeyPressBehavior{{0x070004, 0}};
const model::Behavior keyB = model::KeyPressBehavior{{0x070005, 0}};
// Once on layer 0, twice on layer 3; every other key does nothing, which a search for "A" does
// not find.
const std::vector<model::KeyPosition> placesOfA{{0, 3}, {3, 2}, {3, 4}};

} // namespace

// Each test starts from the keymap that init() lays down, where A has three known places. Results
// are read in two ways: badges() gives a text for each badged layer, across all layers, and
// markedKeys() gives the cap indexes on the selected layer alone, so a test selects a layer before
// it checks caps.
class WhereBoundTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepareApplication(); }
    void init();
    void cleanup();

    void searchBadgesTheLayersAndOutlinesTheShownCaps();
    void editsAndLayerSwitchesFollowTheSearch();
    void clearingTheSearchBringsTheComparisonBack();
    void badgesTakeTheColoursOfANewTheme();
    void keyActionDialogListsTheOtherPlaces();

private:
    config::LayersEditor& editor() { return fixture_->state().layersEditor(); }
    LayerTab* tab() { return child<LayerTab>(page_, "layerTab"); }
    // The whole text is set at once, so no search runs for a half-typed word. An empty string ends
    // the search.
    void search(const QString& text) { child<QLineEdit>(tab(), "paletteSearchBox")->setText(text); }
    std::map<int, QString> badges() {
        return testing::layerBadges(*child<LayerSelector>(tab(), "layerSelector"));
    }
    std::vector<int> markedKeys(CapMark mark) { return testing::markedKeys(*tab()->picture(), mark); }
    QString otherPlacesFor(model::KeyPosition position);

    std::unique_ptr<testing::KeymapFixture> fixture_;
    std::unique_ptr<KeymapEditorPage> page_;
    // The folder lasts as long as the test object and is shared by its tests, so each file written
    // there needs a name of its own.
    QTemporaryDir folder_;
};

void WhereBoundTest::init() {
    fixture_ = std::make_unique<testing::KeymapFixture>();
    page_ = std::make_unique<KeymapEditorPage>(fixture_->state(), fixture_->keyboardSettings());
    page_->resize(1300, 890);
    page_->show();
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
    // Every key is cleared first, so that no binding of the factory keymap adds to the counts.
    // Layer numbers and key counts come from the loaded keymap, while the changes go through the
    // editor.
    for (const auto& [layer, bindings] : fixture_->state().loadedConfig().keymap().layerMap) {
        for (int index = 0; index < static_cast<int>(bindings.size()); ++index) {
            editor().setKeyBehavior({layer, index}, model::NoneBehavior{});
        }
    }
    for (const model::KeyPosition& place : placesOfA) {
        // This must follow the clearing loop, which would otherwise wipe these places again.
        editor().setKeyBehavior(place, keyA);
    }
    // The tests use layers up to 3, so at least four layers must exist.
    QVERIFY(fixture_->state().loadedConfig().keymap().layerMap.size() > 3);
}

void WhereBoundTest::cleanup() {
    // The page goes first because it was built on the fixture's state.
    page_.reset();
    fixture_.reset();
}

void WhereBoundTest::searchBadgesTheLayersAndOutlinesTheShownCaps() {
    QCOMPARE(badges(), (std::map<int, QString>{}));
    // The palette matches B too ("Keyboard b and B" holds an "a"), but a key is named "A".
    editor().setKeyBehavior({0, 5}, keyB);
    editor().setKeyBehavior({1, 5}, keyB);
    search(QStringLiteral("A"));
    // The two B keys add nothing: layer 0 stays at 1 with its single A, and layer 1 gets no entry
    // at all instead of a zero.
    QCOMPARE(badges(), (std::map<int, QString>{{0, QStringLiteral("1")}, {3, QStringLiteral("2")}}));
    QCOMPARE(child<LayerSelector>(tab(), "layerSelector")->badgeMark(), CapMark::found);
    tab()->selectLayer(0);
    QCOMPARE(markedKeys(CapMark::found), std::vector<int>{3});
    tab()->selectLayer(3);
    QCOMPARE(markedKeys(CapMark::found), (std::vector<int>{2, 4}));
    tab()->selectLayer(1);
    // Layer 1 holds only the B at index 5, so no cap is outlined although the search is still
    // active.
    QCOMPARE(markedKeys(CapMark::found), std::vector<int>{});

    // A search that finds nothing shows no badges.
    search(QStringLiteral("Keyboard b and B"));
    QCOMPARE(badges(), (std::map<int, QString>{}));

    // Layer 3 holds A at indexes 2 and 4, so marks left over from the first search would show up
    // here.
    tab()->selectLayer(3);
    search(QString());
    QCOMPARE(badges(), (std::map<int, QString>{}));
    QCOMPARE(markedKeys(CapMark::found), std::vector<int>{});
}

void WhereBoundTest::editsAndLayerSwitchesFollowTheSearch() {
    search(QStringLiteral("A"));
    tab()->selectLayer(3);
    // The search text is not touched again in this test, so each change below comes from the edit
    // or the layer switch alone. Here layer 3 drops from two places to one.
    editor().setKeyBehavior({3, 2}, model::NoneBehavior{});
    QCOMPARE(badges(), (std::map<int, QString>{{0, QStringLiteral("1")}, {3, QStringLiteral("1")}}));
    QCOMPARE(markedKeys(CapMark::found), std::vector<int>{4});
    // The tap key of a layer tap is a place of A too.
    editor().setKeyBehavior({3, 1}, model::LayerTapBehavior{1, {0x070004, 0}});
    QCOMPARE(badges(), (std::map<int, QString>{{0, QStringLiteral("1")}, {3, QStringLiteral("2")}}));
    QCOMPARE(markedKeys(CapMark::found), (std::vector<int>{1, 4}));
    // This edit is on a layer that is not shown: its badge must appear while layer 3 is still
    // selected, and its cap is outlined once layer 1 is chosen.
    editor().setKeyBehavior({1, 9}, keyA);
    QCOMPARE(badges(), (std::map<int, QString>{
                           {0, QStringLiteral("1")}, {1, QStringLiteral("1")}, {3, QStringLiteral("2")}}));
    tab()->selectLayer(1);
    QCOMPARE(markedKeys(CapMark::found), std::vector<int>{9});
    // Undo takes the place back.
    editor().undoLastEdit();
    QCOMPARE(badges(), (std::map<int, QString>{{0, QStringLiteral("1")}, {3, QStringLiteral("2")}}));
    QCOMPARE(markedKeys(CapMark::found), std::vector<int>{});
}

void WhereBoundTest::clearingTheSearchBringsTheComparisonBack() {
    // The file binds two keys of layer 2 to B; the keymap as edited does not.
    editor().setKeyBehavior({2, 0}, keyB);
    editor().setKeyBehavior({2, 1}, keyB);
    const QString file = folder_.filePath(QStringLiteral("compared.config"));
    // The dialogs get the same path that is saved below, since the compare action is triggered
    // without naming a file.
    fixture_->dialogs().setPath(file);
    fixture_->state().controller().saveConfigFile(file);
    // The save must be complete before the two keys are cleared, so that the file keeps them as B.
    QVERIFY(fixture_->waitUntilIdle());
    editor().setKeyBehavior({2, 0}, model::NoneBehavior{});
    editor().setKeyBehavior({2, 1}, model::NoneBehavior{});
    child<QAction>(page_, "compareAction")->trigger();
    QVERIFY(fixture_->waitUntilIdle());
    QVERIFY(page_->comparison()->isActive());
    tab()->selectLayer(2);
    // Keys 0 and 1 of layer 2 are B in the file and none in the editor, which gives a count of 2.
    // The other layers are equal and have no badge.
    QCOMPARE(badges(), (std::map<int, QString>{{2, QStringLiteral("2")}}));
    QCOMPARE(markedKeys(CapMark::differs), (std::vector<int>{0, 1}));

    search(QStringLiteral("A"));
    // The search replaces the comparison's badges and does not merge with them: layer 2 loses its
    // 2 because it holds no A yet.
    QCOMPARE(badges(), (std::map<int, QString>{{0, QStringLiteral("1")}, {3, QStringLiteral("2")}}));
    QCOMPARE(child<LayerSelector>(tab(), "layerSelector")->badgeMark(), CapMark::found);
    // Both keys still differ from the file; only their marks are withheld while the search has
    // text.
    QCOMPARE(markedKeys(CapMark::differs), std::vector<int>{});
    // An edit while searching refreshes both.
    editor().setKeyBehavior({2, 0}, keyA);
    QCOMPARE(badges(), (std::map<int, QString>{
                           {0, QStringLiteral("1")}, {2, QStringLiteral("1")}, {3, QStringLiteral("2")}}));
    QCOMPARE(markedKeys(CapMark::found), std::vector<int>{0});

    search(QString());
    // The comparison was never ended, so it returns without reading the file again.
    QVERIFY(page_->comparison()->isActive());
    // The count is still 2: key 0 is now A instead of none, but the file has B there, so it
    // differs as before.
    QCOMPARE(badges(), (std::map<int, QString>{{2, QStringLiteral("2")}}));
    QCOMPARE(child<LayerSelector>(tab(), "layerSelector")->badgeMark(), CapMark::differs);
    QCOMPARE(markedKeys(CapMark::differs), (std::vector<int>{0, 1}));
    QCOMPARE(markedKeys(CapMark::found), std::vector<int>{});
}

void WhereBoundTest::badgesTakeTheColoursOfANewTheme() {
    test::TestSettings settings(folder_.filePath(QStringLiteral("theme.ini")));
    // The mode is set before the controller is made, so the test starts from light whatever the
    // default is.
    settings.theme().setThemeMode(preferences::ThemeMode::light);
    ThemeController themes(settings.theme());
    themes.watch(page_.get());
    search(QStringLiteral("A"));
    // The label is looked up on each call, so no pointer to it is held across the theme change.
    // Without a badge the result is empty and the colour check fails instead of crashing.
    const auto badgeStyle = [this] {
        const QLabel* badge = child<LayerSelector>(tab(), "layerSelector")->button(3)->findChild<QLabel*>();
        return badge != nullptr ? badge->styleSheet() : QString();
    };
    // capMarkColor() takes no theme and answers for the current one, so the light colour has to be
    // stored before the switch.
    const QString lightGreen = capMarkColor(CapMark::found).name();
    QVERIFY(badgeStyle().contains(lightGreen));

    settings.theme().setThemeMode(preferences::ThemeMode::dark);
    const QString darkGreen = capMarkColor(CapMark::found).name();
    // If both themes gave the same colour, the last check would pass without any repainting.
    QVERIFY(darkGreen != lightGreen);
    QVERIFY(badgeStyle().contains(darkGreen));
}

QString WhereBoundTest::otherPlacesFor(model::KeyPosition position) {
    tab()->openKeyDialog(position);
    auto* dialog = page_->findChild<KeyActionDialog*>();
    if (dialog == nullptr || childOrNull<QLabel>(dialog, "otherPlacesLine") == nullptr)
        return QStringLiteral("<no line>");
    const QString text = child<QLabel>(dialog, "otherPlacesLine")->text();
    // Deleting the dialog takes it out of the page's children, so the next call's findChild()
    // cannot return this one.
    delete dialog;
    return text;
}

void WhereBoundTest::keyActionDialogListsTheOtherPlaces() {
    // A is now at {0, 3}, {1, 3}, {3, 2} and {3, 4}, and B only at {2, 4}. A layer with one other
    // place is listed without a number, one with more gets a count such as "(2×)".
    editor().setKeyBehavior({1, 3}, keyA);
    editor().setKeyBehavior({2, 4}, keyB);
    // The key being edited is not one of its other places.
    QCOMPARE(otherPlacesFor({0, 3}), QStringLiteral("Also on layer 1, layer 3 (2×)"));
    // Seen from {3, 2}, layer 3 has only {3, 4} left, so its count disappears.
    QCOMPARE(otherPlacesFor({3, 2}), QStringLiteral("Also on layer 0, layer 1, layer 3"));
    QCOMPARE(otherPlacesFor({2, 4}), QStringLiteral("Not used on other keys"));

    // Choosing another behavior in the dialog lists that behavior's places.
    tab()->openKeyDialog({2, 4});
    auto* dialog = page_->findChild<KeyActionDialog*>();
    QVERIFY(dialog != nullptr);
    // The picker's signal is emitted directly, which tests how the dialog reacts without depending
    // on the picker's own buttons.
    Q_EMIT child<BehaviorKindPicker>(dialog, "kindPicker")->kindChosen(model::BehaviorType::none);
    // Nearly all keys were cleared in init(), so the number depends on the keyboard's size. Only
    // the start is compared, and its bracket shows that a count follows.
    QVERIFY(child<QLabel>(dialog, "otherPlacesLine")->text().startsWith(QStringLiteral("Also on layer 0 (")));
    Q_EMIT child<BehaviorKindPicker>(dialog, "kindPicker")->kindChosen(model::BehaviorType::capsWord);
    // init() left no key with this behavior, so there is nothing to list.
    QCOMPARE(child<QLabel>(dialog, "otherPlacesLine")->text(), QStringLiteral("Not used on other keys"));
}

QTEST_MAIN(WhereBoundTest)
#include "where_bound_test.moc"
