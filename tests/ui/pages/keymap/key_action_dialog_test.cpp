// The key action dialog edits a copy of a behavior; these tests drive its controls as a user
// would and check what "Apply" would hand over.
#include "keymap_fixture.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "support/child_widget.h"
#include "support/pixel_checks.h"
#include "ui/pages/keymap/key_action/behavior_kind_picker.h"
#include "ui/pages/keymap/key_action/choice_picker.h"
#include "ui/pages/keymap/key_action/key_action_dialog.h"
#include "ui/pages/keymap/key_action/key_code_picker.h"
#include "ui/pages/keymap/key_action/modifier_selector.h"
#include "ui/pages/keymap/key_action/number_picker.h"
#include "ui/pages/keymap/picture/key_legends.h"
#include "ui/pages/keymap/picture/keycap_view.h"
#include "ui/widgets/expander.h"
#include "ui_actions.h"

#include <optional>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;
using test::childOrNull;

// Opens a key action dialog over a freshly shown window for each test, works its controls through
// child widgets looked up by object name or class, and checks the outcome. The outcome is read in
// two places: `edited()` is the behavior as the controls now stand, while `applied_` is filled by
// the callback that `open` puts into the dialog's setup. The settings, the legends and the window
// are rebuilt around each test in that order and torn down in reverse, because each later one, or
// the dialog inside the window, uses the earlier ones. A dialog that closes is deleted a little
// later, so tests that close one and look at it again hold it in a QPointer and wait for that to
// become null.
class KeyActionDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void undefinedKeyShowsThePlaceholderAndCannotApply();
    void outOfRangeLayerWarnsUntilANumberIsPicked();
    void selectProfileOffersFiveProfiles();
    void macroModeOffersKeyPressOnly();
    void timeSliderSetsWholeMilliseconds();
    void returningToTheInitialBehaviorDisablesApply();
    void cancelAndClickOutsideApplyNothing();
    void clicksInsideTheCardKeepItOpen_data();
    void clicksInsideTheCardKeepItOpen();
    void keyboardStaysInTheCardAndEscapeCloses();
    void suggestionRowsShowTheSymbolAndTheDescriptionOnly();
    void enterPicksTheBestSuggestion();
    void characterChosenByNameBringsItsModifiers();
    void layerTapAppliesOnlyWithAKey();

private:
    // Types into the dialog's first key code box and takes the top suggestion with Enter.
    static void pickKeyByEnter(KeyActionDialog* dialog, const QString& text);
    // Only the address of `features` goes into the setup, so an object passed here must stay alive
    // for as long as the dialog reads it.
    KeyActionDialog* open(model::KeyActionMode mode, const model::Behavior& initial,
                          const model::KeyboardFeatures& features = model::modelByProductCode(1).features);

    // The folder lasts for the whole run, so `init` names the same preferences.ini for each test.
    QTemporaryDir folder_;
    // Members are destroyed in reverse order of declaration, so the window, with any dialog still
    // in it, goes before the legends and settings it uses, even where `cleanup` has not run.
    std::unique_ptr<test::TestSettings> settings_;
    std::unique_ptr<KeyLegends> legends_;
    std::unique_ptr<QWidget> window_;
    // Empty until the apply callback runs, which lets a test tell "nothing was applied" from any
    // behavior that was.
    std::optional<model::Behavior> applied_;
};

void KeyActionDialogTest::initTestCase() {
    testing::prepareApplication();
}

// The legends are built from the settings' keyboard part, so the settings come first. Qt Test
// skips the test function when a check in here fails, so a test body can count on a window that is
// really on screen, as pixel grabs and position lookups need.
void KeyActionDialogTest::init() {
    settings_ = std::make_unique<test::TestSettings>(folder_.filePath(QStringLiteral("preferences.ini")));
    legends_ = std::make_unique<KeyLegends>(settings_->keyboard());
    window_ = std::make_unique<QWidget>();
    window_->resize(1300, 890);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Qt Test runs the test functions on one object, so a behavior applied by an earlier test
    // would otherwise still be here and spoil the "nothing applied" checks.
    applied_.reset();
}

// The window goes first because a dialog may still be open in it, and that dialog was given a
// reference to the legends, which in turn were built from the settings.
void KeyActionDialogTest::cleanup() {
    window_.reset();
    legends_.reset();
    settings_.reset();
}

// Shows the dialog and returns at once, so the caller can drive it while it is open. The raw
// pointer is good only until the dialog closes; a test that closes it and goes on using it must
// take the result into a QPointer.
KeyActionDialog* KeyActionDialogTest::open(model::KeyActionMode mode, const model::Behavior& initial,
                                           const model::KeyboardFeatures& features) {
    KeyActionDialog::Setup setup;
    setup.mode = mode;
    setup.initial = initial;
    setup.features = &features;
    // Writing to the member rather than to a local keeps the callback valid after this function
    // has returned, when a test clicks Apply.
    setup.onApply = [this](const model::Behavior& behavior) { applied_ = behavior; };
    auto* dialog = new KeyActionDialog(window_.get(), *legends_, std::move(setup));
    dialog->open();
    return dialog;
}

// An undefined behavior matches no kind, so the picker stands at index -1 and shows its
// placeholder. With no kind there are no parameters to edit, which is why the editors are looked
// up with the variant that accepts a missing child.
void KeyActionDialogTest::undefinedKeyShowsThePlaceholderAndCannotApply() {
    KeyActionDialog* dialog = open(model::KeyActionMode::layer, model::UndefinedBehavior{});
    QCOMPARE(child<BehaviorKindPicker>(dialog, "kindPicker")->currentIndex(), -1);
    QCOMPARE(child<BehaviorKindPicker>(dialog, "kindPicker")->placeholderText(),
             QStringLiteral("Please set the key action."));
    QVERIFY(!child<QPushButton>(dialog, "applyButton")->isEnabled());
    QVERIFY(childOrNull<QWidget>(dialog, "parameterEditors") == nullptr);
}

// A stored layer number that the list does not offer must be neither dropped nor replaced
// silently: the box shows no choice, and both the picker and the preview warn. Picking a listed
// number clears both warnings.
void KeyActionDialogTest::outOfRangeLayerWarnsUntilANumberIsPicked() {
    KeyActionDialog* dialog = open(model::KeyActionMode::layer, model::MomentaryLayerBehavior{9});
    auto* picker = child<QWidget>(dialog, "parameterEditors")->findChild<NumberPicker*>();
    QVERIFY(picker != nullptr);
    // `isHidden` reports the label's own hidden state and does not depend on whether its ancestors
    // are on screen, as `isVisible` would.
    QVERIFY(!child<QLabel>(picker, "numberWarning")->isHidden());
    QCOMPARE(child<QComboBox>(picker, "numberChoiceBox")->currentIndex(), -1);
    QVERIFY(child<KeycapView>(dialog, "editedPreview")->content().warning);

    QVERIFY(testing::chooseComboItem(child<QComboBox>(picker, "numberChoiceBox"), QStringLiteral("3")));
    QVERIFY(child<QLabel>(picker, "numberWarning")->isHidden());
    QCOMPARE(dialog->edited(), model::Behavior(model::MomentaryLayerBehavior{3}));
    QVERIFY(!child<KeycapView>(dialog, "editedPreview")->content().warning);
    QVERIFY(child<QPushButton>(dialog, "applyButton")->isEnabled());
    testing::leftClick(child<QPushButton>(dialog, "applyButton"));
    // Comparing with a filled optional also fails when the callback never ran, so this checks both
    // that Apply reported something and what it was.
    QCOMPARE(applied_, std::optional<model::Behavior>(model::MomentaryLayerBehavior{3}));
}

// The number belongs to the select command alone here: the default Bluetooth command shows no
// number picker, and choosing "Select Profile" brings one.
void KeyActionDialogTest::selectProfileOffersFiveProfiles() {
    KeyActionDialog* dialog = open(model::KeyActionMode::layer, model::BluetoothBehavior{});
    auto* command = child<QWidget>(dialog, "parameterEditors")->findChild<ChoicePicker*>();
    QVERIFY(child<QWidget>(dialog, "parameterEditors")->findChild<NumberPicker*>() == nullptr);
    QVERIFY(
        testing::chooseComboItem(child<QComboBox>(command, "choiceBox"), QStringLiteral("Select Profile")));
    // Polls, and starts each lookup again from the dialog, so the check holds even if the editors
    // are rebuilt a moment after the choice. A pointer fetched before the change could be stale.
    QTRY_VERIFY(child<QWidget>(dialog, "parameterEditors")->findChild<NumberPicker*>() != nullptr);
    QComboBox* profiles = child<QComboBox>(
        child<QWidget>(dialog, "parameterEditors")->findChild<NumberPicker*>(), "numberChoiceBox");
    QStringList numbers;
    for (int row = 0; row < profiles->count(); ++row) {
        numbers << profiles->itemText(row);
    }
    QCOMPARE(numbers, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                   QStringLiteral("3"), QStringLiteral("4")}));
    // Takes the last of the five, so the highest profile number is seen to reach the behavior
    // together with its command.
    QVERIFY(testing::chooseComboItem(profiles, QStringLiteral("4")));
    QCOMPARE(dialog->edited(), model::Behavior(model::BluetoothBehavior{model::BluetoothCommand::select, 4}));
}

// With the default model's features macro mode leaves a single kind, already selected because it
// is the kind of the initial behavior.
void KeyActionDialogTest::macroModeOffersKeyPressOnly() {
    KeyActionDialog* dialog = open(model::KeyActionMode::macro, model::KeyPressBehavior{{0x070004, 0}});
    QCOMPARE(child<BehaviorKindPicker>(dialog, "kindPicker")->count(), 1);
    QCOMPARE(child<BehaviorKindPicker>(dialog, "kindPicker")->itemText(0), QStringLiteral("KeyPress"));
    QCOMPARE(child<BehaviorKindPicker>(dialog, "kindPicker")->currentIndex(), 0);
}

void KeyActionDialogTest::timeSliderSetsWholeMilliseconds() {
    model::KeyboardFeatures everything = model::modelByProductCode(1).features;
    // `set()` without arguments turns on every kind bit. The default features offer just KeyPress
    // in macro mode, so the wait time could not be edited without this. It works on a copy,
    // leaving the registry's model as it is.
    everything.supportedKindIds.set();
    KeyActionDialog* dialog = open(model::KeyActionMode::macro, model::MacroWaitTimeBehavior{}, everything);
    auto* slider = child<QWidget>(dialog, "parameterEditors")->findChild<QSlider*>();
    QVERIFY(slider != nullptr);
    // The default wait time is 15, and the slider has to show that rather than its own minimum.
    QCOMPARE(slider->value(), 15);
    slider->setFocus();
    // End jumps to the slider's maximum, 10000, and Left then takes one single step, giving 9999.
    // A coarser step or a rounded value would show in the second comparison.
    QTest::keyClick(slider, Qt::Key_End);
    QCOMPARE(dialog->edited(), model::Behavior(model::MacroWaitTimeBehavior{10000}));
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(dialog->edited(), model::Behavior(model::MacroWaitTimeBehavior{9999}));
    // `findChild` returns the first label it meets, so the label with the time must stay the first
    // one found among the editors.
    QVERIFY(child<QWidget>(dialog, "parameterEditors")->findChild<QLabel*>()->text() ==
            QStringLiteral("9999 ms"));
}

// Apply depends on whether the edited behavior differs from the initial one, not on whether a
// control was touched: going from 2 to 5 enables it, and going back to 2 disables it again.
void KeyActionDialogTest::returningToTheInitialBehaviorDisablesApply() {
    KeyActionDialog* dialog = open(model::KeyActionMode::layer, model::ToLayerBehavior{2});
    auto* picker = child<QWidget>(dialog, "parameterEditors")->findChild<NumberPicker*>();
    QVERIFY(testing::chooseComboItem(child<QComboBox>(picker, "numberChoiceBox"), QStringLiteral("5")));
    QVERIFY(child<QPushButton>(dialog, "applyButton")->isEnabled());
    QVERIFY(testing::chooseComboItem(child<QComboBox>(picker, "numberChoiceBox"), QStringLiteral("2")));
    QVERIFY(!child<QPushButton>(dialog, "applyButton")->isEnabled());
    // Choosing the kind it already has keeps the parameters.
    QVERIFY(
        testing::chooseComboItem(child<BehaviorKindPicker>(dialog, "kindPicker"), QStringLiteral("ToLayer")));
    QCOMPARE(dialog->edited(), model::Behavior(model::ToLayerBehavior{2}));
}

void KeyActionDialogTest::cancelAndClickOutsideApplyNothing() {
    const QPoint outside(5, 5);
    for (const bool byCancel : {true, false}) {
        QPointer<KeyActionDialog> dialog = open(model::KeyActionMode::layer, model::ToLayerBehavior{2});
        // The kind is changed first so that there is an edit to lose; closing an untouched dialog
        // would prove nothing about it being thrown away.
        QVERIFY(testing::chooseComboItem(child<BehaviorKindPicker>(dialog, "kindPicker"),
                                         QStringLiteral("None")));
        if (byCancel) {
            testing::leftClick(child<QPushButton>(dialog, "cancelButton"));
        } else {
            // The click is sent to the dialog itself, in the dialog's own coordinates. Near its
            // top left corner that is the area around the card, not the card.
            QTest::mouseClick(dialog, Qt::LeftButton, {}, outside);
        }
        // The dialog is deleted some time after it closes, so this waits for the QPointer to
        // clear. It also keeps the second round from starting while the first dialog is still
        // there.
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(!applied_.has_value());
    }
}

// `toggles` says whether a click on that spot should also flip the modifiers expander, whose
// header reacts over its whole width.
void KeyActionDialogTest::clicksInsideTheCardKeepItOpen_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("dialog title") << QStringLiteral("title") << false;
    QTest::newRow("empty card space") << QStringLiteral("space") << false;
    QTest::newRow("expander title") << QStringLiteral("expander title") << true;
    QTest::newRow("empty expander header") << QStringLiteral("expander header") << true;
}

void KeyActionDialogTest::clicksInsideTheCardKeepItOpen() {
    QFETCH(QString, target);
    QFETCH(bool, toggles);
    QPointer<KeyActionDialog> dialog =
        open(model::KeyActionMode::layer, model::KeyPressBehavior{{0x070004, 0}});
    Expander* modifiers =
        child<QWidget>(dialog, "parameterEditors")->findChild<ModifierSelector*>()->expander();
    // Read before the click, so the test compares with the real starting state instead of assuming
    // the expander is closed.
    const bool expanded = modifiers->isExpanded();
    // Gives the centre of the first label with this text in top-level window coordinates. When no
    // label matches it returns (-1, -1), which lies outside the window and so fails the bounds
    // check before the click.
    const auto labelWithText = [](QWidget* inside, const QString& text) {
        for (QLabel* label : inside->findChildren<QLabel*>()) {
            if (label->text() == text) {
                return label->mapTo(inside->window(), label->rect().center());
            }
        }
        return QPoint(-1, -1);
    };
    QPoint at;
    if (target == QStringLiteral("title")) {
        at = labelWithText(child<QFrame>(dialog, "overlayCard"), QStringLiteral("Key Action"));
    } else if (target == QStringLiteral("space")) {
        // The card's inner margin above its first row.
        at = child<QFrame>(dialog, "overlayCard")
                 ->mapTo(window_.get(), QPoint(child<QFrame>(dialog, "overlayCard")->width() / 2, 6));
    } else if (target == QStringLiteral("expander title")) {
        at = labelWithText(modifiers, QStringLiteral("Select Modifiers"));
    } else {
        // Between the title and the chevron.
        const QRect chevron = child<QToolButton>(modifiers, "expanderToggle")->geometry();
        // The chevron's geometry is relative to its parent, so the point is mapped from the
        // parent. Two widths left of the centre clears the button: for a chevron 20 wide, that is
        // 40 left of its centre and 30 left of its edge.
        at = child<QToolButton>(modifiers, "expanderToggle")
                 ->parentWidget()
                 ->mapTo(window_.get(), chevron.center() - QPoint(chevron.width() * 2, 0));
    }
    QVERIFY(window_->rect().contains(at));
    // The press goes where the pointer is: to the innermost widget under it.
    QWidget* under = window_->childAt(at);
    // Makes sure the point really hits something in the card; otherwise a layout change could turn
    // this into a click outside, or onto nothing, without being noticed.
    QVERIFY(under != nullptr && child<QFrame>(dialog, "overlayCard")->isAncestorOf(under));
    // `mouseClick` expects the position in the coordinates of the widget it is given, hence the
    // mapping back from the window.
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(window_.get(), at));
    QVERIFY(!dialog.isNull() && dialog->isVisible());
    // A spot that does not toggle must leave the expander exactly as it was.
    QCOMPARE(modifiers->isExpanded(), toggles ? !expanded : expanded);
    QVERIFY(!applied_.has_value());
}

void KeyActionDialogTest::keyboardStaysInTheCardAndEscapeCloses() {
    // A focusable button behind the dialog gives Tab somewhere to escape to, and gives the focus a
    // place to return to after closing.
    auto* outside = new QPushButton(QStringLiteral("outside"), window_.get());
    outside->show();
    window_->activateWindow();
    // `QApplication::focusWidget()` is null while no window is active, so the focus checks below
    // depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    outside->setFocus();

    QPointer<KeyActionDialog> dialog = open(model::KeyActionMode::layer, model::KeyPressBehavior{});
    // The kind picker, the first control, takes the keys at once.
    QTRY_COMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(child<BehaviorKindPicker>(dialog, "kindPicker")));

    // Tab walks the card in reading order (Apply is still disabled) and wraps around inside it.
    auto* editors = child<QWidget>(dialog, "parameterEditors");
    QList<QWidget*> expected;
    // The walk starts on the kind picker, so that picker comes last: five Tab presses visit the
    // other four controls and then wrap round to it.
    expected << editors->findChild<KeyCodePicker*>()->textBox()
             << child<QToolButton>(editors->findChild<KeyCodePicker*>(), "pressKeyButton")
             << child<QToolButton>(editors->findChild<ModifierSelector*>()->expander(), "expanderToggle")
             << child<QPushButton>(dialog, "cancelButton") << child<BehaviorKindPicker>(dialog, "kindPicker");
    QList<QWidget*> visited;
    for (qsizetype step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget());
    }
    QCOMPARE(visited, expected);
    // From the first control, going back must wrap to the last one, Cancel, and not leave the card
    // for the button outside.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(child<QPushButton>(dialog, "cancelButton")));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(!applied_.has_value());
    // Closing has to hand the focus back to the widget that had it before the dialog opened.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(outside));
}

void KeyActionDialogTest::suggestionRowsShowTheSymbolAndTheDescriptionOnly() {
    KeyActionDialog* dialog = open(model::KeyActionMode::layer, model::KeyPressBehavior{});
    auto* picker = child<QWidget>(dialog, "parameterEditors")->findChild<KeyCodePicker*>();
    picker->textBox()->setFocus();
    QTest::keyClicks(picker->textBox(), QStringLiteral("parenthesis"));
    QAbstractItemView* popup = child<QCompleter>(picker, "keyCompleter")->popup();
    QTRY_VERIFY(popup->isVisible());

    // Between the bold symbol at the left and the description at the right the row is empty:
    // nothing else, such as the row's plain text, is drawn over it.
    const QModelIndex first = popup->model()->index(0, 0);
    // The symbol is drawn bold and bold glyphs can be wider, so it is measured with a bold copy of
    // the popup's font; the description uses the plain font.
    QFont bold = popup->font();
    bold.setBold(true);
    const int symbolEnd =
        12 + QFontMetrics(bold).horizontalAdvance(first.data(KeyCodePicker::symbolRole).toString());
    const int descriptionWidth = QFontMetrics(popup->font()).horizontalAdvance(first.data().toString());
    // In a row 400 wide, with the symbol ending at 30 and a description 150 wide, the band starts
    // at 36 and is 400 - 12 - 150 - 30 - 12 = 196 wide. It ends at 232, and the description starts
    // at 238, so 6 pixels stay clear on both sides.
    const QRect row = popup->visualRect(first);
    // The middle band of the row, where any text would leave ink.
    const QRect gap(row.left() + symbolEnd + 6, row.center().y() - 6,
                    row.width() - 12 - descriptionWidth - symbolEnd - 12, 12);
    // Without this check a long description could make the width zero or negative; the loops would
    // then look at no pixel and the test would pass without testing anything.
    QVERIFY2(gap.width() > 40, "the row leaves room between symbol and description");
    // `visualRect` is in viewport coordinates, so the viewport is grabbed and not the popup, whose
    // frame would shift the picture.
    const QImage image = popup->viewport()->grab().toImage();
    // Taken from the band itself, so the highlight of a selected row is not mistaken for ink.
    const QColor background = image.pixelColor(gap.topLeft());
    // `bottom()` and `right()` of a QRect are the last pixels inside it, so `<=` covers the band
    // exactly.
    for (int y = gap.top(); y <= gap.bottom(); ++y) {
        for (int x = gap.left(); x <= gap.right(); ++x) {
            // The selection is a faint gradient; text would stand out by far more.
            QVERIFY2(test::colorsNear(image.pixelColor(x, y), background, 8),
                     qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
        }
    }
}

// The edited kind must already have a key code picker. The QTRY checks return from this helper
// alone when they fail, so the calling test goes on to its own comparisons.
void KeyActionDialogTest::pickKeyByEnter(KeyActionDialog* dialog, const QString& text) {
    auto* picker = child<QWidget>(dialog, "parameterEditors")->findChild<KeyCodePicker*>();
    picker->textBox()->setFocus();
    QTest::keyClicks(picker->textBox(), text);
    QAbstractItemView* popup = child<QCompleter>(picker, "keyCompleter")->popup();
    QTRY_VERIFY(popup->isVisible());
    // Return is sent to the popup rather than to the text box, because an open completer popup is
    // what receives the keys.
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
}

// "ent" begins "Enter" but also sits inside "Percent", so the result tells a list ranked by match
// from one in table order.
void KeyActionDialogTest::enterPicksTheBestSuggestion() {
    KeyActionDialog* dialog = open(model::KeyActionMode::layer, model::KeyPressBehavior{{0x070004, 0}});
    pickKeyByEnter(dialog, QStringLiteral("ent"));
    // Enter, not "5 and % [Percent]" that comes first in the table.
    QCOMPARE(dialog->edited(), model::Behavior(model::KeyPressBehavior{{0x070028, 0}}));
    QVERIFY(child<QPushButton>(dialog, "applyButton")->isEnabled());
}

void KeyActionDialogTest::characterChosenByNameBringsItsModifiers() {
    // On German "@" is AltGr+Q: choosing it gives Q with Right Alt, which types "@" there, not a
    // plain Q. The modifiers checked before give way to those.
    settings_->keyboard().setHostLayout(model::HostLayout::fromXkb(QStringLiteral("de"), {}));
    // The layout is set before the dialog opens, on the same settings the legends were built from.
    // Starting with Left Ctrl checked makes it visible that the old modifiers are replaced and not
    // added to.
    KeyActionDialog* dialog =
        open(model::KeyActionMode::layer, model::KeyPressBehavior{{0x070004, model::modifier::leftCtrl}});
    pickKeyByEnter(dialog, QStringLiteral("@"));
    QCOMPARE(dialog->edited(),
             model::Behavior(model::KeyPressBehavior{{0x070014, model::modifier::rightAlt}}));
    auto* modifiers = child<QWidget>(dialog, "parameterEditors")->findChild<ModifierSelector*>();
    // Bit 6 is Right Alt in the USB HID modifier byte, so one box of the eight is checked, and
    // Left Ctrl at bit 0 has been cleared.
    for (int bit = 0; bit < 8; ++bit) {
        QCOMPARE(modifiers->checkBox(bit)->isChecked(), bit == 6);
    }

    // A key chosen by its name keeps the modifiers as they are.
    child<QWidget>(dialog, "parameterEditors")->findChild<KeyCodePicker*>()->textBox()->clear();
    // Right Alt is still set from the "@" chosen above, so it must survive here: a key picked by
    // name changes the usage and leaves the modifier bits.
    pickKeyByEnter(dialog, QStringLiteral("Enter"));
    QCOMPARE(dialog->edited(),
             model::Behavior(model::KeyPressBehavior{{0x070028, model::modifier::rightAlt}}));
}

// Differing from the initial behavior is not enough for Apply; the behavior must also be complete.
// Changing the kind and then the layer both differ from ToLayer 2, yet the button stays disabled
// until a key is picked as well.
void KeyActionDialogTest::layerTapAppliesOnlyWithAKey() {
    KeyActionDialog* dialog = open(model::KeyActionMode::layer, model::ToLayerBehavior{2});
    QVERIFY(testing::chooseComboItem(child<BehaviorKindPicker>(dialog, "kindPicker"),
                                     QStringLiteral("LayerTap")));
    // `edited()` takes the new kind at once, even while its parameters are unfinished.
    QCOMPARE(dialog->edited().type(), model::BehaviorType::layerTap);
    QVERIFY(!child<QPushButton>(dialog, "applyButton")->isEnabled());
    // A layer alone is not enough.
    auto* layer = child<QWidget>(dialog, "parameterEditors")->findChild<NumberPicker*>();
    QVERIFY(testing::chooseComboItem(child<QComboBox>(layer, "numberChoiceBox"), QStringLiteral("3")));
    QVERIFY(!child<QPushButton>(dialog, "applyButton")->isEnabled());
    pickKeyByEnter(dialog, QStringLiteral("ent"));
    QCOMPARE(dialog->edited(), model::Behavior(model::LayerTapBehavior{3, {0x070028, 0}}));
    QVERIFY(child<QPushButton>(dialog, "applyButton")->isEnabled());
}

// Creates the application and runs the private slots in the order they are declared. The class has
// Q_OBJECT in a source file, so its generated moc code has to be included below.
QTEST_MAIN(KeyActionDialogTest)
#include "key_action_dialog_test.moc"
