// The LAYER tab of the real keymap page against a configuration loaded from the virtual keyboard:
// clicking keys, the key action dialog, drops from the palette, the palette search, undo and the
// keyboard use of the layer picture.
#include "config/app_page_controller.h"
#include "config/edits/layers_editor.h"
#include "config/edits/macros_editor.h"
#include "config/edits/pending_changes.h"
#include "config/files/keymap_text_file.h"
#include "config/operations/loaded_config.h"
#include "keymap_fixture.h"
#include "model/behavior/behavior_drop.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/picker/key_picker_groups_filter.h"
#include "picture/keycap_painter.h"
#include "support/child_widget.h"
#include "ui/pages/keymap/key_action/behavior_kind_picker.h"
#include "ui/pages/keymap/key_action/key_action_dialog.h"
#include "ui/pages/keymap/key_action/key_code_picker.h"
#include "ui/pages/keymap/key_action/modifier_selector.h"
#include "ui/pages/keymap/keymap_command_bar.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_selector.h"
#include "ui/pages/keymap/layer_tab.h"
#include "ui/pages/keymap/layers_overview.h"
#include "ui/pages/keymap/palette/key_palette.h"
#include "ui/pages/keymap/palette/palette_key.h"
#include "ui/pages/keymap/picture/key_legends.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/layer_picture.h"
#include "ui/theme/theme_colors.h"
#include "ui/widgets/expander.h"
#include "ui_actions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDragMoveEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

// The data-driven cap test passes a Behavior through addColumn and QFETCH, which store it as a Qt
// meta type. The macro has to stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(ruzedor::model::Behavior)

using namespace ruzedor;
using namespace ruzedor::ui;
using model::KeyGroupCategory;
using test::child;

namespace {

constexpr int firstKey = 0;
// A HID usage with the keyboard page 0x07 in the upper half and the key in the lower one. The
// letters follow each other from here, which the discard test uses to step from A to Z.
constexpr std::uint32_t keyA = 0x070004;
constexpr std::uint32_t leftShift = 0x0700E1;

// The hue of a pixel in the face of a drawn cap, away from its texts.
QColor faceColour(QWidget* view) {
    const QImage image = view->grab().toImage();
    // Fractions of the size keep the spot in place at any scale: in an image of 40 by 40 it is the
    // pixel at 12, 30, left of the middle and low down.
    return image.pixelColor(image.width() / 4 + 2, image.height() * 3 / 4);
}

// The palette addresses its keys by category, group index and entry, while the tests know a group
// by its name. Returns -1 for an unknown name; a category missing from the map throws from at().
int groupIndex(const model::CategorizedKeyMap& all, KeyGroupCategory category, const QString& name) {
    const std::vector<model::KeyGroup>& groups = all.at(category);
    for (std::size_t index = 0; index < groups.size(); ++index) {
        if (groups[index].name == name) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

} // namespace

// The tests act through the widgets (clicks, keys, drag events) or through the editors, and then
// check the other side, so that the caps, the editors and the command bar have to agree. Each gets
// its own fixture and page, and the questions of the command bar are answered by answer_ and
// logged in asked_ instead of opening dialogs.
class LayerEditingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepareApplication(); }
    void init();
    void cleanup();

    void modTapFromTheDialogIsAppliedAndUndone();
    void droppingAPaletteBehaviorBindsTheKey();
    void dropsThatCannotBindAreRefused();
    void searchDimsWhatDoesNotMatchAndCounts();
    void keyCapsShowTheirOwnPositionsBehavior_data();
    void keyCapsShowTheirOwnPositionsBehavior();
    void undoAndRedoFollowTheTab();
    void keyboardMovesTheFocusOpensAndUndoes();
    void layerButtonsSwitchThePicture();
    void noFactoryCapIsCut();
    void legendsFollowTheKeyboardSettings();
    void pointerFindsKeysByTheirOutlines();
    void commandBarAsksBeforeReplacingEdits();
    void discardNamesWhatItDropsAndOneUndoBringsItBack();
    void namedLayersSayTheirNames();

private:
    config::LayersEditor& editor() { return fixture_->state().layersEditor(); }
    // Looked up anew on each call, so no pointer into a page survives the cleanup that deletes it.
    KeyboardPicture* picture() { return child<LayerTab>(page_, "layerTab")->picture()->picture(); }
    LayerKeyView* keyView(int index) { return child<LayerTab>(page_, "layerTab")->picture()->keyView(index); }
    // Null when no dialog is open, which the tests also use to wait for one to go away.
    KeyActionDialog* openDialog() { return page_->window()->findChild<KeyActionDialog*>(); }

    // Must outlive page_, so it is declared first and reset last.
    std::unique_ptr<testing::KeymapFixture> fixture_;
    std::unique_ptr<KeymapEditorPage> page_;
    // The answer the command bar's questions get, and what they asked.
    bool answer_ = false;
    // The first kind of question is logged as "discard", the second as its label and its content
    // joined by a bar, so one comparison checks both texts.
    QStringList asked_;
};

void LayerEditingTest::init() {
    fixture_ = std::make_unique<testing::KeymapFixture>();
    // Only the log is cleared. answer_ keeps its value from the test before, so a test sets it
    // before it triggers something that may ask.
    asked_.clear();
    KeymapQuestions questions{[this](QWidget*) {
                                  asked_ << QStringLiteral("discard");
                                  return answer_;
                              },
                              [this](QWidget*, const QString& label, const QString& content) {
                                  asked_ << label + QLatin1Char('|') + content;
                                  return answer_;
                              }};
    page_ = std::make_unique<KeymapEditorPage>(fixture_->state(), fixture_->keyboardSettings(), nullptr,
                                               std::move(questions));
    page_->resize(1300, 890);
    page_->show();
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
}

void LayerEditingTest::cleanup() {
    // The page uses the fixture's state, so it has to go first.
    page_.reset();
    fixture_.reset();
}

void LayerEditingTest::modTapFromTheDialogIsAppliedAndUndone() {
    // Read before the dialog opens, to have something to compare with after the undo.
    const model::Behavior loaded = editor().keyBehavior({0, firstKey});
    testing::clickKey(picture(), firstKey);
    KeyActionDialog* dialog = openDialog();
    QVERIFY(dialog != nullptr);
    // The mini keyboard marks the clicked key in the accent colour, the others in white.
    auto* mini = dialog->findChild<KeyboardPicture*>();
    QVERIFY(mini != nullptr);
    // The colours are compared exactly, so pixel 8, 8 has to lie on the flat face of the cap,
    // clear of its border and its legend.
    QCOMPARE(mini->keyAt(firstKey)->grab().toImage().pixelColor(8, 8).rgb(), currentTheme().accent.rgb());
    QCOMPARE(mini->keyAt(firstKey + 1)->grab().toImage().pixelColor(8, 8).rgb(), QColor(Qt::white).rgb());

    QVERIFY(
        testing::chooseComboItem(child<BehaviorKindPicker>(dialog, "kindPicker"), QStringLiteral("ModTap")));
    const QList<KeyCodePicker*> pickers =
        child<QWidget>(dialog, "parameterEditors")->findChildren<KeyCodePicker*>();
    // One picker for the hold key and one for the tap key, in that order. Both start empty, and
    // the dialog's behavior is then a default ModTap.
    QCOMPARE(pickers.size(), 2);
    for (KeyCodePicker* picker : pickers) {
        QVERIFY(picker->textBox()->text().isEmpty());
    }
    QCOMPARE(dialog->edited(), model::Behavior(model::ModTapBehavior{}));

    QVERIFY(testing::pickKey(pickers[0], QStringLiteral("left shift")));
    QVERIFY(testing::pickKey(pickers[1], QStringLiteral("a and a")));
    ModifierSelector* holdModifiers =
        child<QWidget>(dialog, "parameterEditors")->findChildren<ModifierSelector*>().first();
    // The check boxes sit inside the expander, so it has to be opened before they can be clicked.
    testing::leftClick(child<QToolButton>(holdModifiers->expander(), "expanderToggle"));
    testing::leftClick(holdModifiers->checkBox(1));
    testing::leftClick(holdModifiers->checkBox(6));
    // The modifiers are bits numbered like the check boxes: boxes 1 and 6 give 2 + 64 = 66. The
    // tap key has none, hence the 0.
    const model::Behavior expected = model::ModTapBehavior{{leftShift, 66}, {keyA, 0}};
    QCOMPARE(dialog->edited(), expected);

    // Nothing may reach the editor while the dialog is open, so there is still nothing to upload
    // at this point.
    QVERIFY(!child<KeymapCommandBar>(page_, "keymapCommandBar")->uploadShowsBadge());
    testing::leftClick(child<QPushButton>(dialog, "applyButton"));
    // Tries again for a while, because the dialog may be gone only after the event loop has run.
    QTRY_VERIFY(openDialog() == nullptr);
    LayerKeyView* key = keyView(firstKey);
    QCOMPARE(key->behavior(), expected);
    QCOMPARE(key->content().caption, QStringLiteral("mt"));
    QVERIFY(key->isEdited());
    // Only the hue is compared, so the face may be a lighter or darker tint of the accent colour.
    QCOMPARE(faceColour(key).hue(), currentTheme().accent.hue());
    QVERIFY(child<KeymapCommandBar>(page_, "keymapCommandBar")->uploadShowsBadge());

    // Clicks the button the bar made for the action instead of triggering the action, so the path
    // the user takes is covered.
    testing::leftClick(child<KeymapCommandBar>(page_, "keymapCommandBar")
                           ->widgetForAction(child<QAction>(page_, "undoAction")));
    QCOMPARE(key->behavior(), loaded);
    QVERIFY(!key->isEdited());
    // An unedited cap is a pure grey. Its saturation is checked because a grey has no hue to
    // compare.
    QCOMPARE(faceColour(key).saturation(), 0);
    QVERIFY(!child<KeymapCommandBar>(page_, "keymapCommandBar")->uploadShowsBadge());
}

void LayerEditingTest::droppingAPaletteBehaviorBindsTheKey() {
    // Filtered by what the keyboard supports, as the palette is. With another filter, groups could
    // be missing and the index found below would point at the wrong one.
    const model::CategorizedKeyMap all = model::categorizedKeyMapAll(
        [](int id) { return model::modelByProductCode(1).features.isBehaviorSupported(id); });
    const int group = groupIndex(all, KeyGroupCategory::quantum, QStringLiteral("Layer_Momentary Layer"));
    // Entries count from 0, so entry 2 is the third of the group, and it is expected to bind layer
    // 2.
    PaletteKey* source = child<KeyPalette>(page_, "keyPalette")->key(KeyGroupCategory::quantum, group, 2);
    QVERIFY(source != nullptr);
    // No QDrag takes the data over here, so the test has to delete it itself. The events below
    // only borrow it.
    std::unique_ptr<QMimeData> data(source->mimeData());
    const QPoint target = testing::keyCentre(picture(), 20);

    // A real drag would block in its own loop, so the three events are sent by hand in the order
    // Qt delivers them: enter, move, drop.
    QDragEnterEvent enter(target, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(picture(), &enter);
    QDragMoveEvent move(target, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(picture(), &move);
    QVERIFY(move.isAccepted());
    // The mark has to appear with the move and be gone again after the drop.
    QVERIFY(keyView(20)->isDropTarget());
    QDropEvent drop(target, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(picture(), &drop);
    QVERIFY(drop.isAccepted());

    QVERIFY(!keyView(20)->isDropTarget());
    QCOMPARE(keyView(20)->behavior(), model::Behavior(model::MomentaryLayerBehavior{2}));
    QVERIFY(keyView(20)->isEdited());
    // Checked in the editor as well as on the cap, so a cap that only looks right is not enough.
    QCOMPARE(editor().keyBehavior({0, 20}), model::Behavior(model::MomentaryLayerBehavior{2}));
}

void LayerEditingTest::dropsThatCannotBindAreRefused() {
    // Two different reasons to refuse: this one has the right MIME type but holds a behavior that
    // is for macros only, while the other is plain text without that type.
    QMimeData macroOnly;
    macroOnly.setData(model::behaviorMimeType(), model::behaviorDragPayload(model::MacroTapBehavior{}));
    QMimeData text;
    text.setText(QStringLiteral("kp A"));
    const QPoint onKey = testing::keyCentre(picture(), 20);
    for (QMimeData* data : {&macroOnly, &text}) {
        QDragEnterEvent enter(onKey, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(picture(), &enter);
        QDragMoveEvent move(onKey, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(picture(), &move);
        QVERIFY(!move.isAccepted());
        QVERIFY(!keyView(20)->isDropTarget());
        // After a refused move no drop would normally follow. It is sent all the same, so that the
        // drop handler has to refuse by itself.
        QDropEvent drop(onKey, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(picture(), &drop);
        QVERIFY(!drop.isAccepted());
    }
    // One check after both rounds: neither of them may have left an edit behind.
    QVERIFY(!editor().layerMapIsDirty());
}

void LayerEditingTest::searchDimsWhatDoesNotMatchAndCounts() {
    KeyPalette* palette = child<KeyPalette>(page_, "keyPalette");
    const model::CategorizedKeyMap all = model::categorizedKeyMapAll(
        [](int id) { return model::modelByProductCode(1).features.isBehaviorSupported(id); });
    const int media = groupIndex(all, KeyGroupCategory::quantum, QStringLiteral("Media"));
    const int toLayer = groupIndex(all, KeyGroupCategory::quantum, QStringLiteral("Layer_To Layer"));

    child<QLineEdit>(palette, "paletteSearchBox")->setFocus();
    // The search starts from another category, so the switch checked below can only come from the
    // typed text.
    QCOMPARE(palette->selectedCategory(), KeyGroupCategory::iso);
    QTest::keyClicks(child<QLineEdit>(palette, "paletteSearchBox"), QStringLiteral("layer"));
    // Only the quantum groups hold layer behaviors: the palette shows them.
    QCOMPARE(palette->selectedCategory(), KeyGroupCategory::quantum);
    // Every entry of the Media group must be dimmed, not just the first one.
    for (int entry = 0; entry < static_cast<int>(all.at(KeyGroupCategory::quantum)[media].behaviors.size());
         ++entry) {
        QVERIFY(!palette->key(KeyGroupCategory::quantum, media, entry)->isMatching());
    }
    QVERIFY(palette->key(KeyGroupCategory::quantum, toLayer, 0)->isMatching());
    // The expected counts come from the same filter with the legends of the page, so the test
    // holds no numbers that would change with the key list.
    const model::FilteredKeyMap filtered =
        model::filterKeyMap(all, QStringLiteral("layer"), page_->legends().table());
    for (const auto category :
         {KeyGroupCategory::iso, KeyGroupCategory::quantum, KeyGroupCategory::keyboard}) {
        const QString text = palette->categoryButton(category)->text();
        // With 12 matches, for example, the text has to end in " (12)". The count is checked on
        // each of the three categories, shown or not.
        QVERIFY2(text.endsWith(QStringLiteral(" (%1)").arg(model::enabledCount(filtered, category))),
                 qPrintable(text));
    }

    child<QLineEdit>(palette, "paletteSearchBox")->clear();
    QVERIFY(palette->key(KeyGroupCategory::quantum, media, 0)->isMatching());
    // An empty search takes the count off the button again instead of showing the full number.
    QCOMPARE(palette->categoryButton(KeyGroupCategory::quantum)->text(), QStringLiteral("Quantum"));
}

void LayerEditingTest::keyCapsShowTheirOwnPositionsBehavior_data() {
    QTest::addColumn<model::Behavior>("behavior");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("legend");
    QTest::addColumn<bool>("warning");
    // The caption carries the layer and the legend the key sent by a tap, so each part of the
    // behavior has its own place on the cap.
    QTest::newRow("layer tap") << model::Behavior(model::LayerTapBehavior{1, {keyA, 0}})
                               << QStringLiteral("lt(1)") << QStringLiteral("A") << false;
    // A plain key press has no caption. The shifted character goes on the first line and the
    // unshifted one below it, as on a US keyboard, the language the fixture sets.
    QTest::newRow("sub-legend") << model::Behavior(model::KeyPressBehavior{{0x07001E, 0}}) << QString()
                                << QStringLiteral("!\n1") << false;
    // Nothing to write on the cap, so the warning is the only sign that the key has no usable
    // behavior.
    QTest::newRow("undefined") << model::Behavior(model::UndefinedBehavior{}) << QString() << QString()
                               << true;
}

void LayerEditingTest::keyCapsShowTheirOwnPositionsBehavior() {
    QFETCH(model::Behavior, behavior);
    QFETCH(QString, caption);
    QFETCH(QString, legend);
    QFETCH(bool, warning);
    // The next key is read before the edit, so the test can show that a cap takes the behavior of
    // its own index only.
    const model::Behavior neighbour = keyView(3)->behavior();
    editor().setKeyBehavior({0, 2}, behavior);
    QCOMPARE(keyView(2)->content().caption, caption);
    QCOMPARE(keyView(2)->content().legend, legend);
    QCOMPARE(keyView(2)->content().warning, warning);
    QCOMPARE(keyView(3)->behavior(), neighbour);
    QVERIFY(!keyView(3)->isEdited());
}

void LayerEditingTest::undoAndRedoFollowTheTab() {
    QAction* undo = child<QAction>(page_, "undoAction");
    QAction* redo = child<QAction>(page_, "redoAction");
    // Clicks the middle of the tab's header, so the page changes its view the way it does for a
    // user.
    auto showTab = [this](int tab) {
        QTest::mouseClick(child<QTabWidget>(page_, "editorTabs")->tabBar(), Qt::LeftButton, {},
                          child<QTabWidget>(page_, "editorTabs")->tabBar()->tabRect(tab).center());
    };
    config::MacrosEditor& macros = fixture_->state().macrosEditor();
    const int loadedTap = macros.macro(0).config.defaultTapMs;
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    editor().setKeyBehavior({0, 1}, model::NoneBehavior{});
    QVERIFY(undo->isEnabled());

    // The MACRO tab has its own history: nothing to undo there yet.
    showTab(1);
    QCOMPARE(page_->editView(), KeymapEditorPage::EditView::macro);
    QVERIFY(!undo->isEnabled());
    // The new time is derived from the loaded one, so it is a real change whatever the
    // configuration holds.
    macros.setTapTime(0, loadedTap + 20);
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QCOMPARE(macros.macro(0).config.defaultTapMs, loadedTap);
    // The undo went to the macro only; the layer edit made earlier is still there.
    QVERIFY(editor().keyIsEdited({0, 1}));
    QVERIFY(redo->isEnabled());
    // Sent to the tab bar, which has no undo of its own, so the shortcut has to be handled by the
    // page around it.
    QTest::keyClick(child<QTabWidget>(page_, "editorTabs")->tabBar(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(macros.macro(0).config.defaultTapMs, loadedTap + 20);

    // Back on LAYER, Undo and Ctrl+Shift+Z work on the layer edit only.
    showTab(0);
    // Nothing was undone on this tab yet, so redo is off even though the macros have been through
    // an undo and a redo.
    QVERIFY(!redo->isEnabled());
    QTest::keyClick(child<QTabWidget>(page_, "editorTabs")->tabBar(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!editor().keyIsEdited({0, 1}));
    QCOMPARE(macros.macro(0).config.defaultTapMs, loadedTap + 20);
    QTest::keyClick(child<QTabWidget>(page_, "editorTabs")->tabBar(), Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(editor().keyIsEdited({0, 1}));
}

void LayerEditingTest::keyboardMovesTheFocusOpensAndUndoes() {
    // Focus by Tab puts the mark on the first key, the starting point for the arrow keys.
    picture()->setFocus(Qt::TabFocusReason);
    QCOMPARE(picture()->focusedIndex(), firstKey);
    QVERIFY(keyView(firstKey)->isFocusMarked());
    QTest::keyClick(picture(), Qt::Key_Right);
    QCOMPARE(picture()->focusedIndex(), 1);
    QVERIFY(keyView(1)->isFocusMarked());
    QVERIFY(!keyView(firstKey)->isFocusMarked());
    QTest::keyClick(picture(), Qt::Key_Return);
    KeyActionDialog* dialog = openDialog();
    QVERIFY(dialog != nullptr);
    // Return opens the dialog on the focused key, with the behavior that key has now and not an
    // empty one.
    QCOMPARE(dialog->edited(), editor().keyBehavior({0, 1}));
    QVERIFY(testing::chooseComboItem(child<BehaviorKindPicker>(dialog, "kindPicker"),
                                     QStringLiteral("Transparent")));
    testing::leftClick(child<QPushButton>(dialog, "applyButton"));
    QTRY_VERIFY(openDialog() == nullptr);
    QCOMPARE(keyView(1)->behavior(), model::Behavior(model::TransparentBehavior{}));

    // The combo box list was a window of its own; the offscreen platform does not hand activation back.
    page_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
    // The shortcut below is sent to the picture, so the test first waits until the focus has come
    // back there from the closed dialog.
    QTRY_VERIFY(picture()->hasFocus());
    QTest::keyClick(picture(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!keyView(1)->isEdited());
    // One undo must bring back the loaded map completely, so applying the dialog may not have made
    // more than one step.
    QVERIFY(!editor().layerMapIsDirty());
}

void LayerEditingTest::layerButtonsSwitchThePicture() {
    // Made while layer 0 is shown, so the caps have to read the edited map when the layer is
    // switched and not only react to later edits.
    editor().setKeyBehavior({2, firstKey}, model::ToggleLayerBehavior{5});
    testing::leftClick(child<LayerSelector>(page_, "layerSelector")->button(2));
    QCOMPARE(child<LayerTab>(page_, "layerTab")->selectedLayer(), 2);
    QVERIFY(child<LayerSelector>(page_, "layerSelector")->button(2)->isChecked());
    QCOMPARE(child<LayerSelector>(page_, "layerSelector")->button(2)->toolTip(),
             QStringLiteral("Edit layer 2 ."));
    QVERIFY(!child<LayerSelector>(page_, "layerSelector")->button(0)->isChecked());
    // Every layer's button shows whole beside the picture.
    QWidget* buttonWindow = child<QScrollArea>(page_, "layerStrip")->viewport();
    for (int layer = 0; layer < 8; ++layer) {
        QPushButton* button = child<LayerSelector>(page_, "layerSelector")->button(layer);
        // The button's rectangle in the coordinates of the visible area. Containing all of it
        // means that no part is scrolled out of sight.
        const QRect shown(button->mapTo(buttonWindow, QPoint(0, 0)), button->size());
        QVERIFY2(buttonWindow->rect().contains(shown), qPrintable(QString::number(layer)));
    }
    // A sample spread over the keyboard. Index 70 is the L-shaped key of the pointer test.
    for (const int index : {firstKey, 1, 70, 106}) {
        QCOMPARE(keyView(index)->position(), (model::KeyPosition{2, index}));
        QCOMPARE(keyView(index)->behavior(), editor().keyBehavior({2, index}));
    }
    QVERIFY(keyView(firstKey)->isEdited());
    // An edit of another layer's key leaves the shown caps alone.
    editor().setKeyBehavior({0, 1}, model::NoneBehavior{});
    // Key 1 was edited on layer 0 only, so its cap must go on showing what layer 2 holds.
    QCOMPARE(keyView(1)->behavior(), editor().keyBehavior({2, 1}));
}

// Goes through eight layers as loaded and lays out each cap again. A text that does not fit would
// end in an ellipsis, so a change of font, cap size or legend that cuts one fails here.
void LayerEditingTest::noFactoryCapIsCut() {
    const QString ellipsis(QChar(0x2026));
    for (int layer = 0; layer < 8; ++layer) {
        testing::leftClick(child<LayerSelector>(page_, "layerSelector")->button(layer));
        int caps = 0;
        // Indices may have gaps, so the walk runs to a fixed end and skips those without a cap
        // instead of stopping at the first.
        for (int index = 0; index < 200; ++index) {
            const LayerKeyView* view = keyView(index);
            if (view == nullptr) {
                continue;
            }
            ++caps;
            // Laid out as the painter lays it out.
            const KeycapPrepared prepared = picture::prepareKeycap(
                {view->capRect(), &view->shape(), &view->look(), &view->content(), view->look().color});
            const QString where = QStringLiteral("layer %1 key %2: ").arg(layer).arg(index);
            QVERIFY2(!prepared.caption.endsWith(ellipsis), qPrintable(where + prepared.caption));
            for (const QString& line : prepared.legendLines) {
                QVERIFY2(!line.endsWith(ellipsis), qPrintable(where + prepared.legendLines.join(u'|')));
            }
        }
        // Without this the test would also pass if no cap were found at all.
        QVERIFY(caps > 60);
    }
}

void LayerEditingTest::legendsFollowTheKeyboardSettings() {
    constexpr std::uint32_t key2 = 0x07001F;
    editor().setKeyBehavior({0, 4}, model::KeyPressBehavior{{key2, 0}});
    // Builds the expected legend from the key table: shifted character, line break, plain
    // character, as in the "!\n1" of the cap test. The key must be in the table and have a
    // sub-legend, as both are used unchecked.
    const auto legendIn = [](model::AppKeyboardLanguage language) {
        const model::HidKey* entry =
            model::keyTableFor(language, model::AppKeyboardPlatform::windows).find(key2);
        return *entry->sublegend + QLatin1Char('\n') + entry->symbol;
    };
    QCOMPARE(keyView(4)->content().legend, legendIn(model::AppKeyboardLanguage::us));
    // Changed while the page is open: the caps have to follow the setting without a reload.
    fixture_->keyboardSettings().setLanguage(model::AppKeyboardLanguage::jp);
    QCOMPARE(keyView(4)->content().legend, legendIn(model::AppKeyboardLanguage::jp));
    // If both languages had the same legend here, the check after the switch would prove nothing.
    QVERIFY(legendIn(model::AppKeyboardLanguage::jp) != legendIn(model::AppKeyboardLanguage::us));
}

void LayerEditingTest::pointerFindsKeysByTheirOutlines() {
    constexpr int lShapedEnter = 70;
    QTest::mouseMove(picture(), testing::keyCentre(picture(), lShapedEnter));
    QTRY_VERIFY(keyView(lShapedEnter)->isHovered());
    // The notch of the L-shaped key belongs to no key or to its neighbour, never to the L.
    const QRectF box = picture()->geometry().keys().at(picture()->geometry().slotOf(lShapedEnter)).box;
    // 4 to the right of the box's left edge and 67.5 below its top: for a box at 600, 90 that is
    // 604, 157.5, rounded to 604, 158. The point is inside the bounding box but outside the
    // outline, so a test against the box alone would still find the key.
    QTest::mouseMove(picture(), QPointF(box.left() + 4, box.top() + 1.5 * 45).toPoint());
    QTRY_VERIFY(!keyView(lShapedEnter)->isHovered());

    const QPoint onKey = testing::keyCentre(picture(), 20);
    // Sent by hand, so the test does not have to wait for the delay before a tooltip.
    QHelpEvent help(QEvent::ToolTip, onKey, picture()->mapToGlobal(onKey));
    QApplication::sendEvent(picture(), &help);
    QCOMPARE(QToolTip::text(), keyView(20)->toolTipText());
    // Two empty texts would also be equal, so the comparison above needs this as well.
    QVERIFY(!QToolTip::text().isEmpty());
}

void LayerEditingTest::commandBarAsksBeforeReplacingEdits() {
    KeymapCommandBar* bar = child<KeymapCommandBar>(page_, "keymapCommandBar");
    config::AppPageController& controller = fixture_->state().controller();
    // Nothing pending: Download goes without a question.
    child<QAction>(bar, "downloadAction")->trigger();
    QVERIFY(fixture_->waitUntilIdle());
    QVERIFY(asked_.isEmpty());

    editor().setKeyBehavior({0, 1}, model::NoneBehavior{});
    answer_ = false;
    child<QAction>(bar, "downloadAction")->trigger();
    // The whole list is compared, so exactly one question was asked since the test began.
    QCOMPARE(asked_, QStringList{QStringLiteral("discard")});
    // A refusal must leave everything as it was: no operation started and the edit still on the
    // cap.
    QVERIFY(!controller.isRunning());
    QVERIFY(keyView(1)->isEdited());

    answer_ = true;
    child<QAction>(bar, "downloadAction")->trigger();
    // Read right after the trigger, before the event loop has run again: upload must be off from
    // the start of the download to its end.
    QVERIFY(!child<QAction>(bar, "uploadAction")->isEnabled());
    QVERIFY(fixture_->waitUntilIdle());
    QVERIFY(child<QAction>(bar, "uploadAction")->isEnabled());
    QVERIFY(!keyView(1)->isEdited());
    QVERIFY(!bar->uploadShowsBadge());

    answer_ = false;
    child<QAction>(bar, "resetAction")->trigger();
    // Asked although nothing is pending after the download, because a reset replaces the keymap on
    // the keyboard itself.
    QCOMPARE(asked_.last(),
             QStringLiteral("Manufacture Reset|Reset the keymap of the currently connected keyboard "
                            "to the initial factory defaults."));
    QVERIFY(!controller.isRunning());

    // One edit goes without a question, more only after one.
    editor().setKeyBehavior({0, 1}, model::NoneBehavior{});
    // The log already holds the earlier questions, so the check is that its length does not grow.
    const int questions = static_cast<int>(asked_.size());
    child<QAction>(bar, "discardAction")->trigger();
    QVERIFY(!editor().layerMapIsDirty());
    QCOMPARE(static_cast<int>(asked_.size()), questions);
    editor().setKeyBehavior({0, 1}, model::NoneBehavior{});
    editor().setKeyBehavior({0, 2}, model::NoneBehavior{});
    answer_ = false;
    child<QAction>(bar, "discardAction")->trigger();
    // Two different keys were edited, so the count in the text is 2. With the answer still no,
    // both edits have to stay.
    QCOMPARE(asked_.last(), QStringLiteral("Discard|These edits will be discarded: 2 keys. Discard them?"));
    QVERIFY(editor().layerMapIsDirty());
    answer_ = true;
    child<QAction>(bar, "discardAction")->trigger();
    QVERIFY(!editor().layerMapIsDirty());
}

void LayerEditingTest::discardNamesWhatItDropsAndOneUndoBringsItBack() {
    KeymapCommandBar* bar = child<KeymapCommandBar>(page_, "keymapCommandBar");
    config::MacrosEditor& macros = fixture_->state().macrosEditor();
    const int loadedSteps = static_cast<int>(macros.macro(1).bindings.size());
    for (int step = 0; step < loadedSteps; ++step) {
        // Removes index 0 each time because the later steps move up. The count was taken before
        // the loop, so it does not shrink along with the list.
        macros.removeBinding(1, 0);
    }
    // What Add String Sequence does with a long text: one step per character.
    for (int step = 0; step < 27; ++step) {
        // 27 steps over 26 letters: steps 0 to 25 give A to Z, and step 26 starts again at A, as
        // 26 % 26 is 0.
        macros.addBinding(1, model::KeyPressBehavior{{keyA + static_cast<std::uint32_t>(step % 26), 0}});
    }
    page_->setEditView(KeymapEditorPage::EditView::macro);
    answer_ = false;
    child<QAction>(bar, "discardAction")->trigger();
    // Only the 27 added steps are counted, although the loaded ones were removed as well.
    QCOMPARE(asked_.last(),
             QStringLiteral("Discard|These edits will be discarded: 27 macro steps. Discard them?"));
    QVERIFY(macros.macroIsDirty());

    editor().setKeyBehavior({0, 1}, model::NoneBehavior{});
    // A copy, since the discard below changes the list it is taken from.
    const std::vector<model::BehaviorRaw> typed = macros.macro(1).bindings;
    answer_ = true;
    child<QAction>(bar, "discardAction")->trigger();
    // The MACRO tab is showing, yet the key edited on a layer is named too: discard covers both
    // editors, and "1 key" is in the singular.
    QCOMPARE(asked_.last(),
             QStringLiteral("Discard|These edits will be discarded: 1 key, 27 macro steps. Discard them?"));
    QVERIFY(!fixture_->state().pendingChanges().keymapIsEdited());
    QVERIFY(!keyView(1)->isEdited());

    QVERIFY(child<QAction>(bar, "undoAction")->isEnabled());
    // Unlike a plain edit, which is undone on its own tab, this single undo has to restore the
    // macro steps and the layer edit together.
    child<QAction>(bar, "undoAction")->trigger();
    QCOMPARE(macros.macro(1).bindings, typed);
    QVERIFY(editor().layerMapIsDirty());
    page_->setEditView(KeymapEditorPage::EditView::layer);
    QVERIFY(keyView(1)->isEdited());
}

void LayerEditingTest::namedLayersSayTheirNames() {
    // A keymap text naming layer 1 (too long for its button) and layer 3 (short enough).
    config::LoadedConfig& loaded = fixture_->state().loadedConfig();
    model::KeymapDocument document;
    for (const int layer : {1, 3}) {
        // Only these two layers go into the document. at() throws if the loaded keymap has no such
        // layer, so a changed test configuration shows up here.
        document.keymap.layerMap[layer] = loaded.keymap().layerMap.at(layer);
    }
    document.layerNames = {{1, QStringLiteral("Symbols and numbers")}, {3, QStringLiteral("F")}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("named.keymap"));
    // The names are written to a file and loaded again, so the test covers their whole way from
    // the text to the buttons.
    config::writeKeymapTextFile(document, loaded.keyboardModel(), path);
    loaded.loadConfigFromFile(path);

    auto* selector = child<LayerSelector>(page_, "layerSelector");
    QCOMPARE(selector->button(1)->toolTip(), QStringLiteral("Edit layer 1: Symbols and numbers"));
    QCOMPARE(selector->button(1)->accessibleName(), QStringLiteral("Layer 1: Symbols and numbers"));
    // A name that does not fit leaves the number on the button; the full name is then found in the
    // tooltip and in the accessible name.
    QCOMPARE(selector->button(1)->text(), QStringLiteral("1"));
    QCOMPARE(selector->button(3)->accessibleName(), QStringLiteral("Layer 3: F"));
    QCOMPARE(selector->button(3)->text(), QStringLiteral("F"));
    // A layer without a name keeps its plain texts, so naming some layers does not change the
    // others.
    QCOMPARE(selector->button(0)->toolTip(), QStringLiteral("Edit layer 0 ."));
    QCOMPARE(selector->button(0)->accessibleName(), QStringLiteral("Layer 0"));
    QCOMPARE(selector->button(0)->text(), QStringLiteral("0"));
    // The overview is created after the load and belongs to the test. Its buttons show the long
    // name in full, next to the number.
    const std::unique_ptr<LayersOverview> overview = child<LayerTab>(page_, "layerTab")->createOverview();
    QCOMPARE(overview->layerButton(1)->text(), QStringLiteral("Layer 1: Symbols and numbers"));
    QCOMPARE(overview->layerButton(1)->accessibleName(), QStringLiteral("Layer 1: Symbols and numbers"));
    QCOMPARE(overview->layerButton(0)->text(), QStringLiteral("Layer 0"));
}

QTEST_MAIN(LayerEditingTest)
#include "layer_editing_test.moc"
