// Comparing the keymap page with a configuration file: the counts on the layer buttons, the
// outlined caps of the shown layer, following edits, and the ways the comparison ends.
#include "config/app_page_controller.h"
#include "config/edits/layers_editor.h"
#include "keymap_fixture.h"
#include "support/child_widget.h"
#include "ui/pages/keymap/keymap_comparison.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_selector.h"
#include "ui/pages/keymap/layer_tab.h"
#include "ui/pages/keymap/picture/cap_marks.h"
#include "ui/pages/keymap/picture/layer_picture.h"

#include <map>
#include <QAction>
#include <QTemporaryDir>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;

namespace {

// Two keys of layer 0 and one of layer 3, bound to what the factory keymap has on none of them.
const std::vector<model::KeyPosition> changedKeys{{0, 0}, {0, 1}, {3, 2}};
// Stands for a change in the tests: setting it on one of the file's changed keys removes a
// difference, setting it on any other key adds one.
const model::Behavior fileBinding = model::MomentaryLayerBehavior{5};

} // namespace

// saveFile() writes a file that differs from the loaded keymap in known keys, and compareWith()
// starts the comparison through the page's own action. The tests then read the result from two
// places: the badges, which count over all layers, and the outlines, which cover just the layer
// shown.
class KeymapComparisonTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepareApplication(); }
    void init();
    void cleanup();

    void differingKeysAreCountedAndOutlinedUntilDismissed();
    void editsRefreshTheComparison();
    void anIdenticalFileShowsNoBadges();
    void loadingAnotherConfigurationEndsTheComparison();
    void devicePartsAndTheUploadOfTheEditsKeepTheComparison();
    void anUnreadableFileFailsWithoutAComparison();

private:
    config::LayersEditor& editor() { return fixture_->state().layersEditor(); }
    config::AppPageController& controller() { return fixture_->state().controller(); }
    LayerTab* tab() { return child<LayerTab>(page_, "layerTab"); }
    // The file the keymap is compared with: the loaded keymap with `keys` bound to fileBinding.
    QString saveFile(const std::vector<model::KeyPosition>& keys);
    void compareWith(const QString& path);
    // Maps a layer to the text of its badge. Layers without a badge have no entry, so an empty map
    // means no differences are shown.
    std::map<int, QString> badges() {
        return testing::layerBadges(*child<LayerSelector>(tab(), "layerSelector"));
    }
    // The keymap indices of the shown layer whose caps are outlined as differing.
    std::vector<int> outlinedKeys() { return testing::markedKeys(*tab()->picture(), CapMark::differs); }

    // Declared before page_ so that it is destroyed after it.
    std::unique_ptr<testing::KeymapFixture> fixture_;
    std::unique_ptr<KeymapEditorPage> page_;
    // Belongs to the test object rather than to a single test, so the saved files stay until the
    // whole run ends.
    QTemporaryDir folder_;
};

void KeymapComparisonTest::init() {
    fixture_ = std::make_unique<testing::KeymapFixture>();
    page_ = std::make_unique<KeymapEditorPage>(fixture_->state(), fixture_->keyboardSettings());
    page_->resize(1300, 890);
    page_->show();
    // Exposed is enough here: the tests trigger actions and call the editor, and send no key
    // presses.
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
}

void KeymapComparisonTest::cleanup() {
    page_.reset();
    fixture_.reset();
}

// Binds the keys, saves, then discards the edits. The page ends on the loaded keymap again while
// the file keeps the bindings, so the two differ in exactly these keys.
QString KeymapComparisonTest::saveFile(const std::vector<model::KeyPosition>& keys) {
    for (const model::KeyPosition& key : keys) {
        editor().setKeyBehavior(key, fileBinding);
    }
    // The name carries the number of keys: the three changed keys give compared-3.config, an empty
    // list compared-0.config.
    const QString path = folder_.filePath(QStringLiteral("compared-%1.config").arg(keys.size()));
    controller().saveConfigFile(path);
    // QVERIFY returns without a value on failure, which does not compile in a function returning
    // QString; the lambda gives it a void function to return from.
    [&] { QVERIFY(fixture_->waitUntilIdle()); }();
    // Comes after the wait, so the edits stay in place until the save is over.
    controller().discardKeymapEdits();
    return path;
}

// The path is handed to the fixture's dialogs before the action is triggered, so that the action
// finds its answer ready. Success is not checked here, because one test passes a file that does
// not exist.
void KeymapComparisonTest::compareWith(const QString& path) {
    fixture_->dialogs().setPath(path);
    child<QAction>(page_, "compareAction")->trigger();
    QVERIFY(fixture_->waitUntilIdle());
}

void KeymapComparisonTest::differingKeysAreCountedAndOutlinedUntilDismissed() {
    const QString file = saveFile(changedKeys);
    QVERIFY(!child<QAction>(page_, "dismissComparisonAction")->isVisible());
    compareWith(file);

    QVERIFY(page_->comparison()->isActive());
    QVERIFY(child<QAction>(page_, "dismissComparisonAction")->isVisible());
    // The two actions take turns: compare is hidden while a comparison is active, dismiss while
    // there is none.
    QVERIFY(!child<QAction>(page_, "compareAction")->isVisible());
    // Keys {0, 0} and {0, 1} make 2 on layer 0, and {3, 2} makes 1 on layer 3.
    QCOMPARE(badges(), (std::map<int, QString>{{0, QStringLiteral("2")}, {3, QStringLiteral("1")}}));
    tab()->selectLayer(0);
    QCOMPARE(outlinedKeys(), (std::vector<int>{0, 1}));
    tab()->selectLayer(3);
    QCOMPARE(outlinedKeys(), (std::vector<int>{2}));
    // A layer without differences must drop the outlines of the layer shown before it.
    tab()->selectLayer(1);
    QCOMPARE(outlinedKeys(), std::vector<int>{});

    // Back to a layer with differences, so that the empty outline list after dismissing means
    // something.
    tab()->selectLayer(0);
    child<QAction>(page_, "dismissComparisonAction")->trigger();
    QVERIFY(!page_->comparison()->isActive());
    QCOMPARE(badges(), (std::map<int, QString>{}));
    QCOMPARE(outlinedKeys(), std::vector<int>{});
    QVERIFY(!child<QAction>(page_, "dismissComparisonAction")->isVisible());
}

void KeymapComparisonTest::editsRefreshTheComparison() {
    compareWith(saveFile(changedKeys));
    tab()->selectLayer(0);
    // Binding a key as the file has it: one difference fewer; binding another: one more.
    editor().setKeyBehavior({0, 0}, fileBinding);
    // Key 0 now matches the file, so layer 0 goes from 2 to 1 and key 1 alone stays outlined.
    QCOMPARE(badges(), (std::map<int, QString>{{0, QStringLiteral("1")}, {3, QStringLiteral("1")}}));
    QCOMPARE(outlinedKeys(), (std::vector<int>{1}));
    editor().setKeyBehavior({0, 4}, fileBinding);
    // Key 4 now differs because the file has the loaded binding there, which brings layer 0 back
    // to 2 with another pair of keys.
    QCOMPARE(badges(), (std::map<int, QString>{{0, QStringLiteral("2")}, {3, QStringLiteral("1")}}));
    QCOMPARE(outlinedKeys(), (std::vector<int>{1, 4}));
    // Discarding the edits compares the loaded keymap again.
    controller().discardKeymapEdits();
    // Both edits are gone: key 0 differs again and key 4 matches again.
    QCOMPARE(outlinedKeys(), (std::vector<int>{0, 1}));
}

// With no keys to bind, the saved file equals the loaded keymap. The comparison still counts as
// active, so an empty result is distinct from no comparison.
void KeymapComparisonTest::anIdenticalFileShowsNoBadges() {
    compareWith(saveFile({}));
    QVERIFY(page_->comparison()->isActive());
    QCOMPARE(badges(), (std::map<int, QString>{}));
    QCOMPARE(outlinedKeys(), std::vector<int>{});
}

void KeymapComparisonTest::loadingAnotherConfigurationEndsTheComparison() {
    const QString file = saveFile(changedKeys);
    compareWith(file);
    QVERIFY(page_->comparison()->isActive());
    // Opens the very file it was compared with, so the comparison has to end because the keymap
    // was loaded anew, even though it is the same file.
    controller().openConfigFile(file);
    QVERIFY(fixture_->waitUntilIdle());
    QVERIFY(controller().state().isDone());
    QVERIFY(!page_->comparison()->isActive());
    QCOMPARE(badges(), (std::map<int, QString>{}));
}

void KeymapComparisonTest::devicePartsAndTheUploadOfTheEditsKeepTheComparison() {
    compareWith(saveFile(changedKeys));
    editor().setKeyBehavior({0, 0}, fileBinding);
    // The file differs in keys 0 and 1 of layer 0; the edit makes key 0 match, leaving 1 there and
    // 1 on layer 3. Both operations below must leave these counts alone.
    const std::map<int, QString> afterEdit{{0, QStringLiteral("1")}, {3, QStringLiteral("1")}};
    QCOMPARE(badges(), afterEdit);
    // Neither replaces the keymap compared: the first leaves it alone, the second makes the edits
    // the loaded keymap.
    for (auto operation :
         {&config::AppPageController::downloadDeviceConfig, &config::AppPageController::uploadKeymap}) {
        (controller().*operation)();
        // The operation runs on after the call returns, so its result can be read only once the
        // fixture is idle.
        QVERIFY(fixture_->waitUntilIdle());
        QVERIFY(controller().state().isDone());
        QVERIFY(page_->comparison()->isActive());
        QCOMPARE(badges(), afterEdit);
    }
    // The upload turned the edit into the loaded keymap, so nothing is left unsaved although the
    // comparison goes on.
    QVERIFY(!editor().layerMapIsDirty());
}

void KeymapComparisonTest::anUnreadableFileFailsWithoutAComparison() {
    // The file is never created, so reading it has to fail. The controller reports the failure and
    // the page stays as it was, without an active comparison or badges.
    compareWith(folder_.filePath(QStringLiteral("missing.config")));
    QVERIFY(controller().state().isFailed());
    QVERIFY(!page_->comparison()->isActive());
    QCOMPARE(badges(), (std::map<int, QString>{}));
}

QTEST_MAIN(KeymapComparisonTest)
#include "keymap_comparison_test.moc"
