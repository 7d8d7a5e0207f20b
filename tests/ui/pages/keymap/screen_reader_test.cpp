// What a screen reader gets from the keymap page: caps as buttons named by their place and binding,
// layer buttons as tabs with their selection, the ringed cap as the focused child, and Home/End
// along the row as the eye sees it.
#include "config/edits/layers_editor.h"
#include "keymap_fixture.h"
#include "support/child_widget.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_selector.h"
#include "ui/pages/keymap/layer_tab.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/layer_picture.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;

// Each test gets a new fixture and page. The tests find a cap by its accessible name instead of a
// fixed index, so most checks here depend on the name format "Layer N, key PLACE: binding".
class ScreenReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepareApplication(); }
    void init();
    void cleanup();

    void capsAreButtonsNamedByPlaceLayerAndBinding();
    void aReboundCapKeepsItsPlaceAndSaysItIsEdited();
    void layerButtonsAreTabsSelectedWithTheirLayer();
    void homeEndAndArrowsMoveTheFocusedCapAlongTheRow();

private:
    LayerTab* layerTab() { return child<LayerTab>(page_, "layerTab"); }
    KeyboardPicture* picture() { return layerTab()->picture()->picture(); }
    config::LayersEditor& editor() { return fixture_->state().layersEditor(); }
    // The keymap index of the cap whose name places it at `place` on the base layer; -1 without one.
    int indexAt(const QString& place);
    static QAccessibleInterface* accessible(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }

    // The page is built from the fixture. Members are destroyed in reverse order, so declaring the
    // fixture first lets it outlive the page.
    std::unique_ptr<testing::KeymapFixture> fixture_;
    std::unique_ptr<KeymapEditorPage> page_;
};

void ScreenReaderTest::init() {
    fixture_ = std::make_unique<testing::KeymapFixture>();
    page_ = testing::showActivePage(*fixture_);
    // Widget focus is reported only in an active window, and the focus checks rely on it. A
    // failure here makes Qt Test skip the test function.
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
}

void ScreenReaderTest::cleanup() {
    page_.reset();
    fixture_.reset();
}

// The prefix takes the layer selected at the time of the call, so the lookup follows a layer
// switch. The colon ends the place name: "key P:" does not match a cap named "key PgUp:".
int ScreenReaderTest::indexAt(const QString& place) {
    const QString prefix = QStringLiteral("Layer %1, key %2:").arg(layerTab()->selectedLayer()).arg(place);
    for (KeycapView* view : picture()->keys()) {
        if (accessible(view)->text(QAccessible::Name).startsWith(prefix)) {
            // This is the key's index in the keymap, not its position in the loop. The cast is
            // unchecked and relies on the layer picture's views being LayerKeyView objects.
            return static_cast<LayerKeyView*>(view)->position().index;
        }
    }
    // Callers check for a negative result before they use it as a key index.
    return -1;
}

void ScreenReaderTest::capsAreButtonsNamedByPlaceLayerAndBinding() {
    QAccessibleInterface* group = accessible(picture());
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Keys of layer 0"));
    for (KeycapView* view : picture()->keys()) {
        QAccessibleInterface* cap = accessible(view);
        QCOMPARE(cap->role(), QAccessible::Button);
        QVERIFY2(cap->text(QAccessible::Name).startsWith(QStringLiteral("Layer 0, key ")),
                 qPrintable(cap->text(QAccessible::Name)));
        QVERIFY(cap->state().focusable);
    }
    const int q = indexAt(QStringLiteral("Q"));
    QVERIFY(q >= 0);
    // The text after the place must equal the cap's tooltip, so a change to one without the other
    // fails here.
    QCOMPARE(accessible(layerTab()->picture()->keyView(q))->text(QAccessible::Name),
             QStringLiteral("Layer 0, key Q: ") + layerTab()->picture()->keyView(q)->toolTipText());

    // Another layer: the same place, that layer's binding.
    layerTab()->selectLayer(1);
    QCOMPARE(accessible(picture())->text(QAccessible::Name), QStringLiteral("Keys of layer 1"));
    // The index q found on layer 0 is used again: an index names the same place on every layer,
    // and only the layer number and the binding in the name change.
    const QString onLayer1 = accessible(layerTab()->picture()->keyView(q))->text(QAccessible::Name);
    QVERIFY2(onLayer1.startsWith(QStringLiteral("Layer 1, key Q: ")), qPrintable(onLayer1));
}

void ScreenReaderTest::aReboundCapKeepsItsPlaceAndSaysItIsEdited() {
    const int q = indexAt(QStringLiteral("Q"));
    QVERIFY(q >= 0);
    // The interface is fetched once and read before and after the edit, so the test also proves
    // that it reports current text and not a copy from when it was made.
    QAccessibleInterface* cap = accessible(layerTab()->picture()->keyView(q));
    QVERIFY(!cap->text(QAccessible::Description).contains(QStringLiteral("edited")));
    const model::Behavior z = model::KeyPressBehavior{model::KeyStroke{0x07001D}};
    editor().setKeyBehavior({0, q}, z);
    const QString name = cap->text(QAccessible::Name);
    QVERIFY2(name.startsWith(QStringLiteral("Layer 0, key Q: ")), qPrintable(name));
    QVERIFY2(name.contains(QStringLiteral("z and Z")), qPrintable(name));
    // An exact match: the description holds nothing besides the edit state, while the binding
    // itself is in the name.
    QCOMPARE(cap->text(QAccessible::Description), QStringLiteral("edited"));
}

void ScreenReaderTest::layerButtonsAreTabsSelectedWithTheirLayer() {
    auto* selector = child<LayerSelector>(layerTab(), "layerSelector");
    QAccessibleInterface* three = accessible(selector->button(3));
    QCOMPARE(three->role(), QAccessible::PageTab);
    QCOMPARE(three->text(QAccessible::Name), QStringLiteral("Layer 3"));
    QVERIFY(!three->state().selected);
    QVERIFY(accessible(selector->button(0))->state().selected);

    // The press goes through the accessibility action, with no mouse event, so it covers the path
    // assistive technology takes to switch layers.
    three->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(layerTab()->selectedLayer(), 3);
    QVERIFY(three->state().selected);
    // Selection is exclusive: choosing layer 3 must also clear the state of layer 0, which was
    // selected at the start.
    QVERIFY(!accessible(selector->button(0))->state().selected);
    QCOMPARE(three->parent()->role(), QAccessible::PageTabList);
}

void ScreenReaderTest::homeEndAndArrowsMoveTheFocusedCapAlongTheRow() {
    struct Step {
        Qt::Key key;
        const char* place;
    };
    const int q = indexAt(QStringLiteral("Q"));
    QVERIFY(q >= 0);
    // The picture takes the keyboard focus first and then the ring is put on Q, the cap from which
    // the first step starts.
    picture()->setFocus(Qt::TabFocusReason);
    picture()->focusKey(q);
    // Each step starts where the one before ended: Q, Right to W, Home to Tab, Down to Caps, End
    // to PgDw, Up to PgUp, Home to Tab. Reordering or removing a step changes what the later ones
    // must expect.
    const Step steps[] = {{Qt::Key_Right, "W"},  {Qt::Key_Home, "Tab"}, {Qt::Key_Down, "Caps"},
                          {Qt::Key_End, "PgDw"}, {Qt::Key_Up, "PgUp"},  {Qt::Key_Home, "Tab"}};
    for (const Step& step : steps) {
        QTest::keyClick(picture(), step.key);
        const int expected = indexAt(QString::fromLatin1(step.place));
        QVERIFY2(expected >= 0, step.place);
        QCOMPARE(picture()->focusedIndex(), expected);
        // The ringed cap is the one assistive technology reads as focused.
        KeycapView* ringed = picture()->keyAt(expected);
        QVERIFY(ringed->isFocusMarked());
        QVERIFY(accessible(ringed)->state().focused);
        // Comparing pointers works because Qt keeps one cached interface for each object.
        QCOMPARE(accessible(picture())->focusChild(), accessible(ringed));
    }
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
