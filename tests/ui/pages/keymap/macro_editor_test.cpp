// The MACRO tab of the real keymap page against a configuration loaded from the virtual keyboard:
// adding, typing, removing and editing steps, the macro's fill and its time settings.
#include "config/edits/macros_editor.h"
#include "keymap_fixture.h"
#include "model/behavior/behavior_codec.h"
#include "support/child_widget.h"
#include "ui/pages/keymap/key_action/behavior_kind_picker.h"
#include "ui/pages/keymap/key_action/key_action_dialog.h"
#include "ui/pages/keymap/key_action/string_sequence_dialog.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/macros/binding_tile.h"
#include "ui/pages/keymap/macros/macro_editor_view.h"
#include "ui/pages/keymap/macros/macro_settings_dialog.h"
#include "ui/widgets/number_box.h"
#include "ui_actions.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;
using test::childrenNamed;

namespace {

// The most steps a macro holds on the virtual keyboard. The tests fill a macro relative to this
// number, but the expected fill labels spell it out as "/ 32", so both have to change together.
constexpr int capacity = 32;
// USB HID usage codes: the upper half is the keyboard page 0x07, the lower half the key, 0x04 for
// A and 0x05 for B.
constexpr std::uint32_t keyA = 0x070004;
constexpr std::uint32_t keyB = 0x070005;

} // namespace

// Each test works on its own fixture and page. Steps are prepared through the editor, the widgets
// are then driven with clicks and keys, and the result is read back from both the editor and what
// the page shows.
class MacroEditorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepareApplication(); }
    // Qt Test runs init before each test slot and cleanup after it, so no edit carries over to the
    // next test.
    void init();
    void cleanup();

    void typedTextPreviewsAndInsertsItsKeyPresses();
    void textWithoutKnownCharactersCannotBeInserted();
    void textLongerThanTheRoomIsCutAndTheUserIsTold();
    void addKeyAppendsAnEmptyKeyPressUntilTheMacroIsFull();
    void tilesEditAndRemoveTheirStep();
    void keyboardFocusStaysWithTheSteps();
    void timeBoxesKeepToTheRangeAndDefaults();

private:
    config::MacrosEditor& editor() { return fixture_->state().macrosEditor(); }
    MacroEditorView* view() { return child<MacroEditorView>(page_, "macroEditorView"); }
    // The selected macro's steps, in order.
    QList<BindingTile*> tiles() { return childrenNamed<BindingTile>(view(), "bindingTile"); }
    // Searches the children of the page's window, hidden ones included. A null result therefore
    // means the dialog is gone, not merely closed, which is why tests wait for null with
    // QTRY_VERIFY.
    template <typename Dialog> Dialog* openDialog() { return page_->window()->findChild<Dialog*>(); }
    void fillSelectedMacro(int steps);

    // Declared before the page, which is built from its state, so that the page is also destroyed
    // first when the members go in reverse order.
    std::unique_ptr<testing::KeymapFixture> fixture_;
    std::unique_ptr<KeymapEditorPage> page_;
};

void MacroEditorTest::init() {
    fixture_ = std::make_unique<testing::KeymapFixture>();
    page_ = std::make_unique<KeymapEditorPage>(fixture_->state(), fixture_->keyboardSettings());
    page_->resize(1300, 890);
    page_->show();
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
    page_->setEditView(KeymapEditorPage::EditView::macro);
    // The tests address the macro as editor().macro(1), so they depend on this selection.
    testing::leftClick(view()->macroButton(1));
    QCOMPARE(view()->selectedMacro(), 1);
}

void MacroEditorTest::cleanup() {
    page_.reset();
    fixture_.reset();
}

// Leaves the selected macro with exactly this many plain B steps, whatever the loaded
// configuration had in it. It goes through the editor and not the widgets, so tests that need the
// tiles wait for their number first.
void MacroEditorTest::fillSelectedMacro(int steps) {
    const int macro = view()->selectedMacro();
    while (editor().macro(macro).bindings.size() > 0) {
        editor().removeBinding(macro, 0);
    }
    for (int step = 0; step < steps; ++step) {
        // B is the filler so that an A step put in later can be told apart from it.
        editor().addBinding(macro, model::KeyPressBehavior{{keyB, 0}});
    }
}

void MacroEditorTest::typedTextPreviewsAndInsertsItsKeyPresses() {
    fillSelectedMacro(2);
    testing::leftClick(child<QPushButton>(view(), "addStringButton"));
    auto* dialog = openDialog<StringSequenceDialog>();
    QVERIFY(dialog != nullptr);
    QVERIFY(!child<QPushButton>(dialog, "insertButton")->isEnabled());
    QTest::keyClicks(dialog->textBox(), QStringLiteral("ab"));
    const std::vector<model::Behavior> expected{model::KeyPressBehavior{{keyA, 0}},
                                                model::KeyPressBehavior{{keyB, 0}}};
    QCOMPARE(dialog->preview(), expected);
    QVERIFY(child<QPushButton>(dialog, "insertButton")->isEnabled());
    QVERIFY(!child<QLabel>(dialog, "sequenceNotice")->isVisible());
    testing::leftClick(child<QPushButton>(dialog, "insertButton"));
    QTRY_VERIFY(openDialog<StringSequenceDialog>() == nullptr);

    // With two filler steps in front, the typed "ab" has to land at indexes 2 and 3, after the
    // steps already there.
    const std::vector<model::BehaviorRaw> steps = editor().macro(1).bindings;
    QCOMPARE(steps.size(), std::size_t(4));
    QCOMPARE(model::behaviorFromRaw(steps[2]), expected[0]);
    QCOMPARE(model::behaviorFromRaw(steps[3]), expected[1]);
    QTRY_COMPARE(tiles().size(), qsizetype(4));
    QCOMPARE(child<QLabel>(view(), "macroFillLabel")->text(), QStringLiteral("4 / 32"));
}

void MacroEditorTest::textWithoutKnownCharactersCannotBeInserted() {
    testing::leftClick(child<QPushButton>(view(), "addStringButton"));
    auto* dialog = openDialog<StringSequenceDialog>();
    // Set directly because QTest::keyClicks passes each character on as Latin-1, which has neither
    // of these.
    dialog->textBox()->setText(QStringLiteral("あい"));
    QVERIFY(dialog->preview().empty());
    QVERIFY(!child<QPushButton>(dialog, "insertButton")->isEnabled());
    auto* untypable = child<QLabel>(dialog, "untypableNotice");
    QVERIFY(untypable->isVisible());
    QVERIFY2(untypable->text().contains(QStringLiteral("us keyboard layout cannot type them: あい")),
             qPrintable(untypable->text()));
    dialog->textBox()->setText(QStringLiteral("a"));
    QVERIFY(!untypable->isVisible());
}

void MacroEditorTest::textLongerThanTheRoomIsCutAndTheUserIsTold() {
    // 31 of 32 steps are taken, so only one of the three typed characters fits.
    fillSelectedMacro(capacity - 1);
    QVERIFY(child<QPushButton>(view(), "addStringButton")->isEnabled());
    testing::leftClick(child<QPushButton>(view(), "addStringButton"));
    auto* dialog = openDialog<StringSequenceDialog>();
    QTest::keyClicks(dialog->textBox(), QStringLiteral("abc"));
    // The preview still shows the whole text; the cut applies only to what is inserted.
    QCOMPARE(dialog->preview().size(), std::size_t(3));
    QVERIFY(child<QLabel>(dialog, "sequenceNotice")->isVisible());
    QVERIFY2(child<QLabel>(dialog, "sequenceNotice")->text().contains(QStringLiteral("first 1 of these 3")),
             qPrintable(child<QLabel>(dialog, "sequenceNotice")->text()));
    testing::leftClick(child<QPushButton>(dialog, "insertButton"));
    QTRY_VERIFY(openDialog<StringSequenceDialog>() == nullptr);
    QCOMPARE(editor().macro(1).bindings.size(), std::size_t(capacity));
    // The start of the text survives the cut: "abc" leaves just the A.
    QCOMPARE(model::behaviorFromRaw(editor().macro(1).bindings.back()),
             model::Behavior(model::KeyPressBehavior{{keyA, 0}}));
    QCOMPARE(child<QLabel>(view(), "macroFillLabel")->text(), QStringLiteral("32 / 32"));
    QVERIFY(!child<QPushButton>(view(), "addStringButton")->isEnabled());
    QVERIFY(!child<QPushButton>(view(), "addKeyButton")->isEnabled());
}

void MacroEditorTest::addKeyAppendsAnEmptyKeyPressUntilTheMacroIsFull() {
    // Starts at 30 steps: the first click makes 31 and leaves the button usable, the second makes
    // 32 and disables it.
    fillSelectedMacro(capacity - 2);
    testing::leftClick(child<QPushButton>(view(), "addKeyButton"));
    QCOMPARE(model::behaviorFromRaw(editor().macro(1).bindings.back()),
             model::Behavior(model::KeyPressBehavior{}));
    QCOMPARE(child<QLabel>(view(), "macroFillLabel")->text(), QStringLiteral("31 / 32"));
    testing::leftClick(child<QPushButton>(view(), "addKeyButton"));
    QVERIFY(!child<QPushButton>(view(), "addKeyButton")->isEnabled());
    QCOMPARE(editor().macro(1).bindings.size(), std::size_t(capacity));
}

void MacroEditorTest::tilesEditAndRemoveTheirStep() {
    fillSelectedMacro(3);
    // The steps are now B, B, B, A, so the last tile can be recognized by its key.
    editor().addBinding(1, model::KeyPressBehavior{{keyA, 0}});
    QTRY_COMPARE(tiles().size(), qsizetype(4));
    BindingTile* last = tiles().back();
    testing::leftClick(last);
    auto* dialog = openDialog<KeyActionDialog>();
    QVERIFY(dialog != nullptr);
    // Key presses are the one kind of step offered for this keyboard's macros.
    QCOMPARE(child<BehaviorKindPicker>(dialog, "kindPicker")->count(), 1);
    QCOMPARE(dialog->edited(), model::Behavior(model::KeyPressBehavior{{keyA, 0}}));
    child<QPushButton>(dialog, "cancelButton")->click();
    QTRY_VERIFY(openDialog<KeyActionDialog>() == nullptr);

    BindingTile* second = tiles()[1];
    QVERIFY(child<QToolButton>(second, "removeBindingButton")->isHidden());
    // Sent by hand so that the hover state does not depend on where the real mouse pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(second, &enter);
    QVERIFY(second->isHovered());
    QVERIFY(!child<QToolButton>(second, "removeBindingButton")->isHidden());
    // The tooltip counts from one, so the tile at index 1 is step 2.
    QCOMPARE(child<QToolButton>(second, "removeBindingButton")->toolTip(), QStringLiteral("Remove step 2"));
    testing::leftClick(child<QToolButton>(second, "removeBindingButton"));
    QCOMPARE(editor().macro(1).bindings.size(), std::size_t(3));
    // The A still at the end shows that one of the B steps before it was removed.
    QCOMPARE(model::behaviorFromRaw(editor().macro(1).bindings.back()),
             model::Behavior(model::KeyPressBehavior{{keyA, 0}}));
    QTRY_COMPARE(tiles().size(), qsizetype(3));
}

void MacroEditorTest::keyboardFocusStaysWithTheSteps() {
    fillSelectedMacro(3);
    QTRY_COMPARE(tiles().size(), qsizetype(3));
    // A widget reports focus only while its window is active, so the focus checks below need this.
    page_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
    // Looks the tiles up anew on each call, because an edit can replace them and leave an older
    // pointer dangling.
    const auto focused = [this](qsizetype step) { return tiles().at(step)->hasFocus(); };

    // Delete hands the focus to the tile taking the step's place, or to the one before the end.
    tiles()[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tiles()[1], Qt::Key_Delete);
    // Compared without waiting: the tiles and the focus must be settled by the time the key press
    // returns. Of three tiles the middle one went, so the former third now holds the focus at
    // index 1.
    QCOMPARE(tiles().size(), qsizetype(2));
    QVERIFY(focused(1));
    QTest::keyClick(tiles()[1], Qt::Key_Delete);
    QVERIFY(focused(0));

    // A step edited from the keyboard gets the focus back on its rebuilt tile.
    QTest::keyClick(tiles()[0], Qt::Key_Return);
    auto* dialog = openDialog<KeyActionDialog>();
    QVERIFY(dialog != nullptr);
    // Ticking the first box turns the step's modifiers from 0 into 1, which the stored step below
    // confirms.
    child<QWidget>(dialog, "parameterEditors")->findChild<QCheckBox*>()->click();
    QVERIFY(child<QPushButton>(dialog, "applyButton")->isEnabled());
    QTest::keyClick(child<QPushButton>(dialog, "applyButton"), Qt::Key_Space);
    QTRY_VERIFY(openDialog<KeyActionDialog>() == nullptr);
    QCOMPARE(model::behaviorFromRaw(editor().macro(1).bindings[0]),
             model::Behavior(model::KeyPressBehavior{{keyB, 1}}));
    QVERIFY(focused(0));

    // The last step gone, Add Key is next in line.
    QTest::keyClick(tiles()[0], Qt::Key_Delete);
    QVERIFY(tiles().empty());
    QVERIFY(child<QPushButton>(view(), "addKeyButton")->hasFocus());
}

void MacroEditorTest::timeBoxesKeepToTheRangeAndDefaults() {
    testing::leftClick(child<QPushButton>(view(), "macroSettingsButton"));
    auto* dialog = openDialog<MacroSettingsDialog>();
    QVERIFY(dialog != nullptr);
    QLineEdit* wait = child<NumberBox>(dialog, "waitTimeBox")->textBox();
    wait->setFocus();
    wait->selectAll();
    // Above the upper limit: Return pulls 12000 down to 10000, both in the box and in the macro.
    QTest::keyClicks(wait, QStringLiteral("12000"));
    QTest::keyClick(wait, Qt::Key_Return);
    QCOMPARE(wait->text(), QStringLiteral("10000"));
    QCOMPARE(editor().macro(1).config.defaultWaitMs, 10000);

    wait->selectAll();
    // An emptied box has no number to store, so Return leaves the macro at 10000.
    QTest::keyClick(wait, Qt::Key_Delete);
    QTest::keyClick(wait, Qt::Key_Return);
    QCOMPARE(editor().macro(1).config.defaultWaitMs, 10000);

    // Moves the tap time away from its default first, so that the button has something to reset:
    // 500 goes back to 30, and the open dialog's box follows.
    editor().setTapTime(1, 500);
    testing::leftClick(child<QPushButton>(dialog, "tapDefaultButton"));
    QCOMPARE(editor().macro(1).config.defaultTapMs, 30);
    QCOMPARE(child<NumberBox>(dialog, "tapTimeBox")->textBox()->text(), QStringLiteral("30"));
}

// Supplies main with a QApplication. The moc include after it is needed because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(MacroEditorTest)
#include "macro_editor_test.moc"
