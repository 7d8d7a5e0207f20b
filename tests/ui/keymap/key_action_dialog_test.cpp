// The key action dialog edits a copy of a behavior; these tests drive its controls as a user
// would and check what "Apply" would hand over.
#include "keymap_fixture.h"
#include "model/keyboard_model_registry.h"
#include "ui/keymap/behavior_kind_picker.h"
#include "ui/keymap/choice_picker.h"
#include "ui/keymap/key_action_dialog.h"
#include "ui/keymap/key_legends.h"
#include "ui/keymap/keycap_view.h"
#include "ui/keymap/number_picker.h"
#include "ui_actions.h"

#include <optional>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;

// init() gives each test fresh settings, legends and a host window; open() puts a dialog into that
// window and records what it applies. The tests then compare edited(), the dialog's working copy,
// with applied_, the behavior handed over.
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

private:
    // The default features are those of the model with product code 1; a test passes its own set
    // when it needs kinds beyond them.
    KeyActionDialog* open(model::KeyActionMode mode, const model::Behavior& initial,
                          const model::KeyboardFeatures& features = model::modelByProductCode(1).features);

    QTemporaryDir folder_;
    std::unique_ptr<test::TestSettings> settings_;
    // Built from settings_ and passed by reference to each dialog, so it has to outlive the
    // dialogs and be released before the settings.
    std::unique_ptr<KeyLegends> legends_;
    std::unique_ptr<QWidget> window_;
    // Empty as long as onApply has not run, which tells "nothing applied" apart from any real
    // behavior.
    std::optional<model::Behavior> applied_;
};

void KeyActionDialogTest::initTestCase() {
    testing::prepareApplication();
}

// Builds in order of dependence: settings, then the legends that read them, then the window. The
// window must be exposed before the tests send it mouse and key events.
void KeyActionDialogTest::init() {
    settings_ = std::make_unique<test::TestSettings>(folder_.filePath(QStringLiteral("preferences.ini")));
    legends_ = std::make_unique<KeyLegends>(settings_->keyboard());
    window_ = std::make_unique<QWidget>();
    window_->resize(1300, 890);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    applied_.reset();
}

// Goes the opposite way to init(): the window comes down first, while the legends and settings are
// still there for any dialog left in it.
void KeyActionDialogTest::cleanup() {
    window_.reset();
    legends_.reset();
    settings_.reset();
}

KeyActionDialog* KeyActionDialogTest::open(model::KeyActionMode mode, const model::Behavior& initial,
                                           const model::KeyboardFeatures& features) {
    KeyActionDialog::Setup setup;
    setup.mode = mode;
    setup.initial = initial;
    setup.features = &features;
    // The only place that fills applied_, so a value there proves that the dialog called back.
    setup.onApply = [this](const model::Behavior& behavior) { applied_ = behavior; };
    auto* dialog = new KeyActionDialog(window_.get(), *legends_, std::move(setup));
    dialog->open();
    return dialog;
}

void KeyActionDialogTest::undefinedKeyShowsThePlaceholderAndCannotApply() {
    KeyActionDialog* dialog = open(model::KeyActionMode::layer, model::UndefinedBehavior{});
    // Index -1 means no kind is selected, and that is when a combo box shows its placeholder.
    // Without a kind there are no parameters to edit, hence the null editors below.
    QCOMPARE(dialog->kindPicker()->currentIndex(), -1);
    QCOMPARE(dialog->kindPicker()->placeholderText(), QStringLiteral("Please set the key action."));
    QVERIFY(!dialog->applyButton()->isEnabled());
    QVERIFY(dialog->parameterEditors() == nullptr);
}

// Layer 9 is not among the numbers offered, so the picker selects nothing and warns instead of
// silently changing the value. Picking 3 clears the warning in both picker and preview.
void KeyActionDialogTest::outOfRangeLayerWarnsUntilANumberIsPicked() {
    KeyActionDialog* dialog = open(model::KeyActionMode::layer, model::MomentaryLayerBehavior{9});
    auto* picker = dialog->parameterEditors()->findChild<NumberPicker*>();
    QVERIFY(picker != nullptr);
    QVERIFY(picker->showsWarning());
    QCOMPARE(picker->comboBox()->currentIndex(), -1);
    QVERIFY(dialog->editedPreview()->content().warning);

    QVERIFY(testing::chooseComboItem(picker->comboBox(), QStringLiteral("3")));
    QVERIFY(!picker->showsWarning());
    QCOMPARE(dialog->edited(), model::Behavior(model::MomentaryLayerBehavior{3}));
    QVERIFY(!dialog->editedPreview()->content().warning);
    QVERIFY(dialog->applyButton()->isEnabled());
    // Until this click the new layer exists only in edited(); applied_ receives it through the
    // callback.
    testing::leftClick(dialog->applyButton());
    QCOMPARE(applied_, std::optional<model::Behavior>(model::MomentaryLayerBehavior{3}));
}

void KeyActionDialogTest::selectProfileOffersFiveProfiles() {
    KeyActionDialog* dialog = open(model::KeyActionMode::layer, model::BluetoothBehavior{});
    auto* command = dialog->parameterEditors()->findChild<ChoicePicker*>();
    // The number picker depends on the command: it is absent for the default one and appears once
    // Select Profile is chosen. It is therefore searched for anew after the choice.
    QVERIFY(dialog->parameterEditors()->findChild<NumberPicker*>() == nullptr);
    QVERIFY(testing::chooseComboItem(command->comboBox(), QStringLiteral("Select Profile")));
    QTRY_VERIFY(dialog->parameterEditors()->findChild<NumberPicker*>() != nullptr);
    QComboBox* profiles = dialog->parameterEditors()->findChild<NumberPicker*>()->comboBox();
    QStringList numbers;
    for (int row = 0; row < profiles->count(); ++row) {
        numbers << profiles->itemText(row);
    }
    // Compares the whole list, so a missing, extra or reordered profile fails as well.
    QCOMPARE(numbers, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                   QStringLiteral("3"), QStringLiteral("4")}));
    QVERIFY(testing::chooseComboItem(profiles, QStringLiteral("4")));
    QCOMPARE(dialog->edited(), model::Behavior(model::BluetoothBehavior{model::BluetoothCommand::select, 4}));
}

void KeyActionDialogTest::macroModeOffersKeyPressOnly() {
    // The initial behavior is of the one kind offered, so it is already selected at index 0.
    KeyActionDialog* dialog = open(model::KeyActionMode::macro, model::KeyPressBehavior{{0x070004, 0}});
    QCOMPARE(dialog->kindPicker()->count(), 1);
    QCOMPARE(dialog->kindPicker()->itemText(0), QStringLiteral("KeyPress"));
    QCOMPARE(dialog->kindPicker()->currentIndex(), 0);
}

void KeyActionDialogTest::timeSliderSetsWholeMilliseconds() {
    model::KeyboardFeatures everything = model::modelByProductCode(1).features;
    // Turns on every kind, so the wait time editor is available whatever the model itself
    // supports.
    everything.supportedKindIds.set();
    KeyActionDialog* dialog = open(model::KeyActionMode::macro, model::MacroWaitTimeBehavior{}, everything);
    auto* slider = dialog->parameterEditors()->findChild<QSlider*>();
    QVERIFY(slider != nullptr);
    // The value of a default-constructed MacroWaitTimeBehavior.
    QCOMPARE(slider->value(), 15);
    slider->setFocus();
    // End jumps to the slider's maximum, 10000, and one Left then gives 9999. This pins both the
    // upper limit and the step of 1 ms.
    QTest::keyClick(slider, Qt::Key_End);
    QCOMPARE(dialog->edited(), model::Behavior(model::MacroWaitTimeBehavior{10000}));
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(dialog->edited(), model::Behavior(model::MacroWaitTimeBehavior{9999}));
    QVERIFY(dialog->parameterEditors()->findChild<QLabel*>()->text() == QStringLiteral("9999 ms"));
}

// Apply depends on the difference from the initial behavior, not on whether something was touched:
// going from 2 to 5 enables it, and going back to 2 disables it.
void KeyActionDialogTest::returningToTheInitialBehaviorDisablesApply() {
    KeyActionDialog* dialog = open(model::KeyActionMode::layer, model::ToLayerBehavior{2});
    auto* picker = dialog->parameterEditors()->findChild<NumberPicker*>();
    QVERIFY(testing::chooseComboItem(picker->comboBox(), QStringLiteral("5")));
    QVERIFY(dialog->applyButton()->isEnabled());
    QVERIFY(testing::chooseComboItem(picker->comboBox(), QStringLiteral("2")));
    QVERIFY(!dialog->applyButton()->isEnabled());
    // Choosing the kind it already has keeps the parameters.
    QVERIFY(testing::chooseComboItem(dialog->kindPicker(), QStringLiteral("ToLayer")));
    QCOMPARE(dialog->edited(), model::Behavior(model::ToLayerBehavior{2}));
}

void KeyActionDialogTest::cancelAndClickOutsideApplyNothing() {
    const QPoint outside(5, 5);
    // Both ways of leaving run in one test. applied_ is not reset between the rounds, so the
    // second relies on the first having left it empty.
    for (const bool byCancel : {true, false}) {
        // QPointer turns null when the dialog is deleted, so the test can watch for that without
        // touching a dangling pointer.
        QPointer<KeyActionDialog> dialog = open(model::KeyActionMode::layer, model::ToLayerBehavior{2});
        // Makes a real change first, so there is something that leaving could wrongly apply.
        QVERIFY(testing::chooseComboItem(dialog->kindPicker(), QStringLiteral("None")));
        if (byCancel) {
            testing::leftClick(dialog->cancelButton());
        } else {
            // The event goes to the dialog widget itself, so the point (5, 5) counts from that
            // widget's top left corner.
            QTest::mouseClick(dialog, Qt::LeftButton, {}, outside);
        }
        // Waits for the dialog to be gone before looking at applied_, so a callback made while it
        // closes would still be noticed.
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(!applied_.has_value());
    }
}

QTEST_MAIN(KeyActionDialogTest)
#include "key_action_dialog_test.moc"
