// Copy, cut, paste, clear and swap of keys and layers on the LAYER tab of the real keymap page,
// against the factory keymap of the virtual keyboard: shortcuts on the focused cap, the caps'
// and the layer buttons' context menus, Alt+drag, the retargeting question and one undo per command.
#include "config/edits/layers_editor.h"
#include "keymap_fixture.h"
#include "model/behavior/behavior_codec.h"
#include "model/behavior/behavior_drop.h"
#include "model/records/key_rearrangement.h"
#include "support/child_widget.h"
#include "support/dialog_driver.h"
#include "ui/dialogs/content_dialog.h"
#include "ui/pages/keymap/key_action/key_action_dialog.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_selector.h"
#include "ui/pages/keymap/layer_tab.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/layer_picture.h"
#include "ui_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;
using model::KeyPosition;
using test::child;
using test::DialogDriver;

namespace {

// Factory keys of layer 0: Esc, F1, Q, W.
constexpr int escKey = 0;
constexpr int f1Key = 1;
constexpr int qKey = 37;
constexpr int wKey = 38;
// The binding a key reads back after Clear or Cut, and what the factory keymap has on the Q key of
// layer 4, as the last swap below shows.
const model::Behavior transparent = model::TransparentBehavior{};

// Matches the shown text exactly and returns null when no entry has it. One test relies on that
// null to prove that a layer is not offered; callers that trigger the result at once need the
// entry to exist.
QAction* menuAction(const QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

// Commands go in through the page's widgets as key, mouse and context menu events or triggered
// actions, and the outcome is read back from the layers editor. Undoing until the layer map is
// clean again shows how many steps a command took. Qt Test calls init() and cleanup() around each
// test function, so no edits carry over from one test to the next.
class KeyRearrangingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepareApplication(); }
    void init();
    void cleanup();

    void shortcutsCopyPasteCutAndClearTheFocusedCap();
    void pasteTakesOnlyWhatALayerKeyMayHold();
    void aCapsContextMenuFocusesItAndOffersTheCommands();
    void altDragSwapsTwoCapsInOneStep();
    void layerButtonsMenuCopiesALayerInOneStep();
    void swappingLayersAsksAboutTheLayerKeysThatLeadThere();

private:
    config::LayersEditor& editor() { return fixture_->state().layersEditor(); }
    LayerTab* tab() { return child<LayerTab>(page_, "layerTab"); }
    KeyboardPicture* picture() { return tab()->picture()->picture(); }
    // Reads the editor's binding, not the drawn cap, so a check shows that a command reached the
    // edits.
    model::Behavior behaviorAt(int layer, int index) { return editor().keyBehavior({layer, index}); }
    void focusCap(int index);
    // Opens the layer button's context menu as a right click would and returns it.
    QMenu* openLayerMenu(int layer);
    // Returns the entry for layer `other` in the named submenu of the menu of `layer`, or null
    // when there is no menu or no such entry.
    QAction* layerMenuItem(int layer, const char* submenu, int other);

    // Declared before page_ so that members are destroyed page first: the page is built on the
    // fixture's state.
    std::unique_ptr<testing::KeymapFixture> fixture_;
    std::unique_ptr<KeymapEditorPage> page_;
};

void KeyRearrangingTest::init() {
    fixture_ = std::make_unique<testing::KeymapFixture>();
    page_ = std::make_unique<KeymapEditorPage>(fixture_->state(), fixture_->keyboardSettings());
    page_->resize(1300, 890);
    page_->show();
    // Keyboard focus and shortcuts need an active window, so a merely exposed one would not do
    // here.
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
    // The clipboard outlives the page. A binding left by an earlier test would enable Paste, which
    // the context menu test expects to be off.
    QGuiApplication::clipboard()->clear();
}

void KeyRearrangingTest::cleanup() {
    // The page goes before the fixture whose state and keyboard settings it was given.
    page_.reset();
    fixture_.reset();
}

void KeyRearrangingTest::focusCap(int index) {
    // Two kinds of focus are needed: the picture widget must have keyboard focus to get the key
    // events, and its focused index says which cap the shortcuts act on.
    picture()->setFocus(Qt::TabFocusReason);
    picture()->focusKey(index);
    QCOMPARE(picture()->focusedIndex(), index);
}

// Runs one sequence on a single page: copy Esc, paste it on Q, clear Q, undo twice, then cut F1.
// The undos in the middle matter, because the step count checked for the cut assumes that no
// earlier edit is left.
void KeyRearrangingTest::shortcutsCopyPasteCutAndClearTheFocusedCap() {
    const model::Behavior esc = behaviorAt(0, escKey);
    const model::Behavior q = behaviorAt(0, qKey);
    focusCap(escKey);
    QTest::keyClick(picture(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    // The clipboard carries the same payload as a dragged behavior, under the same MIME type, so
    // copy and drag share one encoding.
    QCOMPARE(copied->data(model::behaviorMimeType()), model::behaviorDragPayload(esc));
    // Copying alone is no edit.
    QVERIFY(!editor().layerMapIsDirty());

    focusCap(qKey);
    QTest::keyClick(picture(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(behaviorAt(0, qKey), esc);
    // The cap has to follow the editor too, hence the check on the drawn key as well.
    QVERIFY(tab()->picture()->keyView(qKey)->isEdited());

    QTest::keyClick(picture(), Qt::Key_Delete);
    QCOMPARE(behaviorAt(0, qKey), transparent);
    // Paste and Clear are separate steps. The first undo takes back the Clear and shows Esc again,
    // the second takes back the paste and shows the factory Q.
    QTest::keyClick(picture(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(behaviorAt(0, qKey), esc);
    QTest::keyClick(picture(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(behaviorAt(0, qKey), q);

    // Cut copies, then clears: one step.
    focusCap(f1Key);
    // Taken before the cut, to compare with both the clipboard and the binding after undo.
    const model::Behavior f1 = behaviorAt(0, f1Key);
    QTest::keyClick(picture(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(behaviorAt(0, f1Key), transparent);
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(model::behaviorMimeType()),
             model::behaviorDragPayload(f1));
    // One entry means one step. Its value is 1 here, where one key changes, and 2 in the swap
    // test, where two keys change.
    QCOMPARE(editor().state().steps(), std::vector<int>{1});
    QTest::keyClick(picture(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!editor().layerMapIsDirty());
}

// Paste is refused at two levels: a payload of the right MIME type whose behavior a layer key may
// not hold, and a clipboard without any such payload.
void KeyRearrangingTest::pasteTakesOnlyWhatALayerKeyMayHold() {
    auto* data = new QMimeData;
    data->setData(model::behaviorMimeType(), model::behaviorDragPayload(model::MacroTapBehavior{}));
    // The clipboard takes ownership of the mime data, so the test must not delete it.
    QGuiApplication::clipboard()->setMimeData(data);
    focusCap(qKey);
    QTest::keyClick(picture(), Qt::Key_V, Qt::ControlModifier);
    // The payload is well formed, so it is the kind of behavior, a macro tap, that keeps the key
    // unchanged.
    QVERIFY(!editor().layerMapIsDirty());

    // Text from elsewhere is no binding: Paste is off.
    QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
    // Polled, because news of a clipboard change may only arrive once the event loop runs.
    QTRY_VERIFY(!child<QAction>(picture(), "pasteKeyAction")->isEnabled());
    // The shortcut must do nothing either while its action is disabled.
    QTest::keyClick(picture(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!editor().layerMapIsDirty());
}

void KeyRearrangingTest::aCapsContextMenuFocusesItAndOffersTheCommands() {
    const QPoint at = testing::keyCentre(picture(), wKey);
    // The event is sent straight to the picture with no mouse press before it, so the focus
    // checked below can only come from the handling of the menu request itself.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, picture()->mapToGlobal(at));
    QApplication::sendEvent(picture(), &request);
    auto* menu = child<QMenu>(picture(), "keyContextMenu");
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(picture()->focusedIndex(), wKey);
    QStringList texts;
    for (QAction* action : menu->actions()) {
        // Separators have no text of their own and would add empty strings to the list.
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    QCOMPARE(texts, (QStringList{QStringLiteral("Copy"), QStringLiteral("Cut"), QStringLiteral("Paste"),
                                 QStringLiteral("Clear")}));
    // init() emptied the clipboard and nothing has been copied since.
    QVERIFY2(!menuAction(menu, QStringLiteral("Paste"))->isEnabled(), "the clipboard holds no binding");
    menuAction(menu, QStringLiteral("Clear"))->trigger();
    menu->close();
    QCOMPARE(behaviorAt(0, wKey), transparent);

    // Off the caps there is no menu.
    menu->hide();
    // The menu was hidden just before, so if it is visible after this event, the event opened it.
    // The point (1, 1) lies in the picture's corner, outside the caps.
    QContextMenuEvent offCaps(QContextMenuEvent::Mouse, QPoint(1, 1), picture()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(picture(), &offCaps);
    QVERIFY(!menu->isVisible());
}

// Plays an Alt+drag from Q to F1 as press, move and release, checking the drop mark between the
// last two. A second press and release on the same cap shows that a drag without distance is no
// edit.
void KeyRearrangingTest::altDragSwapsTwoCapsInOneStep() {
    const model::Behavior q = behaviorAt(0, qKey);
    const model::Behavior f1 = behaviorAt(0, f1Key);
    const QPoint from = testing::keyCentre(picture(), qKey);
    const QPoint to = testing::keyCentre(picture(), f1Key);
    QTest::mousePress(picture(), Qt::LeftButton, Qt::AltModifier, from);
    // Built by hand because QTest::mouseMove takes no modifiers, and the drag needs Alt and the
    // left button reported as held. The button argument is NoButton, since a move is not caused by
    // a button.
    QMouseEvent move(QEvent::MouseMove, to, picture()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::AltModifier);
    QApplication::sendEvent(picture(), &move);
    QVERIFY2(tab()->picture()->keyView(f1Key)->isDropTarget(), "the cap under the pointer is marked");
    QTest::mouseRelease(picture(), Qt::LeftButton, Qt::AltModifier, to);
    QVERIFY(!tab()->picture()->keyView(f1Key)->isDropTarget());
    QCOMPARE(behaviorAt(0, qKey), f1);
    QCOMPARE(behaviorAt(0, f1Key), q);
    // Both keys change in a single step, so the one undo below restores the two of them.
    QCOMPARE(editor().state().steps(), std::vector<int>{2});
    // No key action dialog opened for the Alt-click.
    QVERIFY(page_->window()->findChild<KeyActionDialog*>() == nullptr);
    editor().undoLastEdit();
    QVERIFY(!editor().layerMapIsDirty());

    // Released where it started, it swaps nothing.
    QTest::mousePress(picture(), Qt::LeftButton, Qt::AltModifier, from);
    QTest::mouseRelease(picture(), Qt::LeftButton, Qt::AltModifier, from);
    QVERIFY(!editor().layerMapIsDirty());
}

// Finds the menu with findChild, which gives null when there is none, so callers can check for
// that.
QMenu* KeyRearrangingTest::openLayerMenu(int layer) {
    QPushButton* button = child<LayerSelector>(page_, "layerSelector")->button(layer);
    const QPoint centre = button->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, centre, button->mapToGlobal(centre));
    QApplication::sendEvent(button, &request);
    return page_->findChild<QMenu*>(QStringLiteral("layerContextMenu"));
}

QAction* KeyRearrangingTest::layerMenuItem(int layer, const char* submenu, int other) {
    QMenu* menu = openLayerMenu(layer);
    if (menu == nullptr) {
        return nullptr;
    }
    // Hidden before the entry is returned, so no open popup is in the way when a caller triggers
    // it. The action still works while its menu is hidden.
    menu->hide();
    return menuAction(child<QMenu>(menu, submenu), QStringLiteral("Layer %1").arg(other));
}

void KeyRearrangingTest::layerButtonsMenuCopiesALayerInOneStep() {
    // Snapshot of the whole map, so the undo can be compared over all layers and not just the
    // copied one.
    const model::Keymap::LayerMap before = editor().editedLayerMap();
    QMenu* menu = openLayerMenu(1);
    QVERIFY(menu != nullptr);
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Copy layer 1 to"));
    QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("Swap layer 1 with"));
    QVERIFY2(menuAction(child<QMenu>(menu, "copyLayerMenu"), QStringLiteral("Layer 1")) == nullptr,
             "a layer is no target of its own");
    menu->hide();
    layerMenuItem(1, "copyLayerMenu", 3)->trigger();
    QCOMPARE(editor().editedLayerMap().at(3), before.at(1));
    // The source layer must come through the copy unchanged.
    QCOMPARE(editor().editedLayerMap().at(1), before.at(1));
    // Only the number of steps is checked, not how many keys the step changed.
    QCOMPARE(editor().state().steps().size(), 1u);
    editor().undoLastEdit();
    QCOMPARE(editor().editedLayerMap(), before);
}

// Swaps layers 1 and 2 three times from the same starting keymap, once for each answer to the
// question: cancel, retarget, keep. Undoing between the rounds is what lets `before` and `fnKeys`
// serve for all of them.
void KeyRearrangingTest::swappingLayersAsksAboutTheLayerKeysThatLeadThere() {
    const model::Keymap::LayerMap before = editor().editedLayerMap();
    // The factory's two FN keys on layer 0 hold layer 1.
    const std::vector<KeyPosition> fnKeys = model::layerKeysNaming(before, 1, 2);
    QCOMPARE(fnKeys.size(), 2u);
    {
        // Each driver lives in its own block, so it is gone before the next one with a different
        // answer is set up.
        DialogDriver escape(DialogDriver::Answer::escape);
        layerMenuItem(1, "swapLayerMenu", 2)->trigger();
        QCOMPARE(escape.answered(),
                 QStringList{
                     QStringLiteral("2 layer keys lead to layer 1 or 2. Retarget them to follow the swap?")});
        QVERIFY2(!editor().layerMapIsDirty(), "cancelled");
    }
    {
        DialogDriver retarget(DialogDriver::Answer::primary);
        layerMenuItem(1, "swapLayerMenu", 2)->trigger();
        QCOMPARE(retarget.answered().size(), 1);
    }
    const model::Keymap::LayerMap swapped = editor().editedLayerMap();
    QCOMPARE(swapped.at(1), before.at(2));
    QCOMPARE(swapped.at(2), before.at(1));
    for (const KeyPosition& key : fnKeys) {
        // What was layer 1 now sits at 2, so a key that held layer 1 has to name 2 to reach the
        // same bindings.
        QCOMPARE(editor().keyBehavior(key), model::Behavior(model::MomentaryLayerBehavior{2}));
    }
    // One undo must take back the swap and the retargeting together.
    editor().undoLastEdit();
    QCOMPARE(editor().editedLayerMap(), before);
    {
        DialogDriver keep(DialogDriver::Answer::primary);
        // Clicks the other choice while the dialog is open. The checks after the block tell the
        // two answers apart: the primary one would have left the FN keys naming layer 2.
        keep.setWhileOpen([](ContentDialog& dialog) {
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("Keep as they are")) {
                    button->click();
                }
            }
        });
        layerMenuItem(1, "swapLayerMenu", 2)->trigger();
    }
    // Keeping the keys does not cancel the swap: the layers change places while the FN keys go on
    // naming layer 1.
    QCOMPARE(editor().editedLayerMap().at(1), before.at(2));
    for (const KeyPosition& key : fnKeys) {
        QCOMPARE(editor().keyBehavior(key), model::Behavior(model::MomentaryLayerBehavior{1}));
    }
    // Layers no key leads to swap without a question.
    editor().undoLastEdit();
    const model::Behavior pressA = model::KeyPressBehavior{model::KeyStroke{0x070004, 0}};
    // Gives layer 3 a binding that layer 4 lacks, so the swap can be seen on this key.
    editor().setKeyBehavior({3, qKey}, pressA);
    // If a question did appear, this driver would list it in answered() and cancel the swap, so
    // both checks below would fail.
    DialogDriver none(DialogDriver::Answer::escape);
    layerMenuItem(3, "swapLayerMenu", 4)->trigger();
    QVERIFY(none.answered().isEmpty());
    QCOMPARE(behaviorAt(4, qKey), pressA);
    QCOMPARE(behaviorAt(3, qKey), transparent);
}

QTEST_MAIN(KeyRearrangingTest)
#include "key_rearranging_test.moc"
