// The keymap page driven by the keyboard alone: where Tab goes, and binding a palette behavior to a
// key without dragging.
#include "config/edits/layers_editor.h"
#include "keymap_fixture.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/picker/key_picker_groups.h"
#include "support/child_widget.h"
#include "ui/pages/keymap/keymap_command_bar.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_selector.h"
#include "ui/pages/keymap/layer_tab.h"
#include "ui/pages/keymap/palette/key_palette.h"
#include "ui/pages/keymap/palette/palette_key.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/layer_picture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace ruzedor;
using namespace ruzedor::ui;
using model::KeyGroupCategory;
using test::child;

// Focus and key events are the only input to the picture and the palette keys here. One test
// records the order in which Tab visits the widgets; the other depends on the picture remembering
// its focused cap while a palette key has the keyboard focus.
class KeyboardUseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepareApplication(); }
    void init();
    void cleanup();

    void tabGoesFromTheCommandsToTheTabsLayersPictureCommandsAndPalette();
    void enterOnAPaletteKeyBindsTheFocusedCap();

private:
    LayerTab* layerTab() { return child<LayerTab>(page_, "layerTab"); }
    KeyboardPicture* picture() { return layerTab()->picture()->picture(); }
    config::LayersEditor& editor() { return fixture_->state().layersEditor(); }

    // Must outlive page_, which is shown on this fixture; being declared first, it is destroyed
    // last.
    std::unique_ptr<testing::KeymapFixture> fixture_;
    std::unique_ptr<KeymapEditorPage> page_;
};

void KeyboardUseTest::init() {
    fixture_ = std::make_unique<testing::KeymapFixture>();
    page_ = testing::showActivePage(*fixture_);
    // Without an active window, focusWidget() and hasFocus() would not follow the focus changes
    // made below.
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
}

void KeyboardUseTest::cleanup() {
    page_.reset();
    fixture_.reset();
}

void KeyboardUseTest::tabGoesFromTheCommandsToTheTabsLayersPictureCommandsAndPalette() {
    // From the first command on, Tab by Tab until the palette's search box.
    QWidget* first = child<KeymapCommandBar>(page_, "keymapCommandBar")->nextInFocusChain();
    // The focus chain also holds hidden widgets and ones that Tab skips, so walk on to the first
    // real Tab stop. It must lie inside the command bar, or the recorded order would start at the
    // wrong place.
    while (first != nullptr && !(first->isVisible() && first->focusPolicy() & Qt::TabFocus)) {
        first = first->nextInFocusChain();
    }
    QVERIFY(first != nullptr && child<KeymapCommandBar>(page_, "keymapCommandBar")->isAncestorOf(first));
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> visited{QApplication::focusWidget()};
    QWidget* search = child<QLineEdit>(layerTab(), "paletteSearchBox");
    // Tab runs in a cycle, so the limit of 200 ends the loop if the search box is never reached;
    // the comparison after the loop then fails.
    while (visited.last() != search && visited.size() < 200) {
        QTest::keyClick(visited.last(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget());
    }
    QCOMPARE(visited.last(), search);

    // Gives a widget's place in the recorded order, or -1 if Tab never stopped on it. The
    // greater-than checks below therefore also prove that the widget was visited.
    const auto at = [&visited](QWidget* widget) { return visited.indexOf(widget); };
    const qsizetype tabs = at(child<QTabWidget>(page_, "editorTabs")->tabBar());
    const qsizetype pictureAt = at(picture());
    // Place 0 is the first command, so the tab bar has to come later than that.
    QVERIFY(tabs > 0);
    QVERIFY(pictureAt > tabs);
    // Every layer button in between, lowest layer first.
    qsizetype previous = tabs;
    // `previous` starts at the tab bar and moves up with each button: layer 0 must come after the
    // tabs, layer 1 after layer 0, and so on through layer 7, all ahead of the picture.
    for (int layer = 0; layer < 8; ++layer) {
        const qsizetype button = at(child<LayerSelector>(layerTab(), "layerSelector")->button(layer));
        QVERIFY2(button > previous && button < pictureAt, qPrintable(QString::number(layer)));
        previous = button;
    }
    // The layer's own commands come after the picture and before the palette, as they are drawn.
    const qsizetype exportAt = at(child<QToolButton>(layerTab(), "exportActionButton"));
    QVERIFY(exportAt > pictureAt);
    QVERIFY(exportAt < at(search));
}

// Presses Return on the same palette key twice, first with no cap chosen and then with cap 1
// focused, so the difference in outcome comes from the picture's focus alone.
void KeyboardUseTest::enterOnAPaletteKeyBindsTheFocusedCap() {
    const model::CategorizedKeyMap all = model::categorizedKeyMapAll(
        [](int id) { return model::modelByProductCode(1).features.isBehaviorSupported(id); });
    int group = -1;
    // Looks the group up by name, so the test does not depend on where the group stands among the
    // quantum groups.
    for (std::size_t index = 0; index < all.at(KeyGroupCategory::quantum).size(); ++index) {
        if (all.at(KeyGroupCategory::quantum)[index].name == QStringLiteral("Layer_Momentary Layer")) {
            group = static_cast<int>(index);
        }
    }
    KeyPalette* palette = child<KeyPalette>(layerTab(), "keyPalette");
    palette->selectCategory(KeyGroupCategory::quantum);
    // Entry 2 of the group is the one that binds momentary layer 2, as the check after the second
    // Return shows.
    PaletteKey* momentary = palette->key(KeyGroupCategory::quantum, group, 2);
    QVERIFY(momentary != nullptr);
    const model::Behavior before = editor().keyBehavior({0, 1});

    // Nothing focused on the picture yet: nothing to bind to.
    momentary->setFocus(Qt::TabFocusReason);
    QVERIFY(momentary->hasFocus());
    // The key has the focus and gets Return, yet without a target cap the keymap must stay clean.
    QTest::keyClick(momentary, Qt::Key_Return);
    QVERIFY(!editor().layerMapIsDirty());

    picture()->setFocus(Qt::TabFocusReason);
    // One step to the right from where the picture starts lands on cap 1, the key whose binding
    // was saved in `before`.
    QTest::keyClick(picture(), Qt::Key_Right);
    QCOMPARE(picture()->focusedIndex(), 1);
    // Moves the keyboard focus away from the picture. The binding must still go to cap 1, so the
    // picture has to keep its focused index.
    momentary->setFocus(Qt::TabFocusReason);
    QTest::keyClick(momentary, Qt::Key_Return);
    // Checked in the editor and then on the drawn cap, so neither can lag behind the other.
    QCOMPARE(editor().keyBehavior({0, 1}), model::Behavior(model::MomentaryLayerBehavior{2}));
    QCOMPARE(layerTab()->picture()->keyView(1)->behavior(),
             model::Behavior(model::MomentaryLayerBehavior{2}));

    // One edit: one undo takes it back.
    editor().undoLastEdit();
    QCOMPARE(editor().keyBehavior({0, 1}), before);
    QVERIFY(!editor().layerMapIsDirty());
}

QTEST_MAIN(KeyboardUseTest)
#include "keyboard_use_test.moc"
