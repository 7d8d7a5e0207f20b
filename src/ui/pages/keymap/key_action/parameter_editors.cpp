/*
 * Builds the widgets that edit a behavior's parameters, chosen by the parameter layout of its
 * type, and computes a number that tells when a different set of widgets is needed. The editors
 * keep no behavior: a user action becomes a small function from one behavior to the changed one
 * and is handed to `apply`. That function works on the behavior it receives, not on the one the
 * editors were built from, so consecutive edits such as a code and then its modifiers can add up.
 */
#include "ui/pages/keymap/key_action/parameter_editors.h"

#include "model/behavior/behavior_command_texts.h"
#include "model/behavior/behavior_commands.h"
#include "model/behavior/behavior_edits.h"
#include "model/behavior/key_action_kinds.h"
#include "model/records/config_verification.h"
#include "ui/pages/keymap/key_action/choice_picker.h"
#include "ui/pages/keymap/key_action/key_code_picker.h"
#include "ui/pages/keymap/key_action/modifier_selector.h"
#include "ui/pages/keymap/key_action/number_picker.h"
#include "ui/widgets/expander.h"

#include <algorithm>
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

// Counts, not highest numbers: a count of 8 offers 0 to 7, and a stored 8 shows the picker's
// warning.
constexpr int layerCount = 8;
constexpr int macroCount = 8;
constexpr int profileCount = 5;

// Owns nothing: the widget belongs to its Qt parent and the layout to the widget.
struct Column {
    QWidget* widget;
    QVBoxLayout* layout;
};

QString keyCodeTitle() {
    //% "Key code"
    return qtTrId("parameterEditors.keyCode.title");
}

QString keyCodePlaceholder() {
    //% "Type a Keycode"
    return qtTrId("parameterEditors.keyCode.placeholder");
}

Column makeColumn(QWidget* parent) {
    auto* widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    return {widget, layout};
}

// Adds a key box and its modifier check boxes for one key slot. The slot is captured in each edit,
// so two of these can stand in one column and change different keys of the same behavior.
void addKeyEditors(const Column& column, const model::Behavior& behavior, model::KeySlot slot,
                   const QString& title, const QString& placeholder, const KeyLegends& legends,
                   const ApplyChange& apply) {
    auto* picker = new KeyCodePicker(title, placeholder, legends, column.widget);
    // `apply` is captured by value because the reference parameter is gone by the time the user
    // picks a key.
    QObject::connect(picker, &KeyCodePicker::codeChosen, picker, [apply, slot](std::uint32_t code) {
        apply([slot, code](const model::Behavior& b) { return model::withKeyCode(b, slot, code); });
    });
    column.layout->addWidget(picker);
    // An empty slot takes the modifiers of a default KeyStroke.
    const std::uint8_t mods = model::keyIn(behavior, slot).value_or(model::KeyStroke{}).mods;
    auto* modifiers = new ModifierSelector(mods, column.widget);
    QObject::connect(modifiers, &ModifierSelector::modifierToggled, modifiers,
                     [apply, slot](std::uint8_t mask, bool set) {
                         apply([slot, mask, set](const model::Behavior& b) {
                             return model::withModifier(b, slot, mask, set);
                         });
                     });
    column.layout->addWidget(modifiers);
    // A pressed key brings the modifiers held with it in place of the checked ones.
    QObject::connect(picker, &KeyCodePicker::modifiersPressed, modifiers, [modifiers](std::uint8_t pressed) {
        // setChecked() emits toggled just for a box whose state changes, and each such change runs
        // its own withModifier edit. With Left Shift (0x02) checked and 0x40 pressed, bit 1 is
        // cleared and bit 6 set, which makes two edits; the other six boxes stay silent.
        for (int bit = 0; bit < 8; ++bit) {
            modifiers->checkBox(bit)->setChecked((pressed & (1u << bit)) != 0);
        }
        // Opens the expander to show what was set, but does not close one the user opened when the
        // key came without modifiers.
        if (pressed != 0) {
            modifiers->expander()->setExpanded(true);
        }
    });
}

// Shared by layers, macros and bluetooth profiles: for each of them the picked number is stored by
// withNumber(), which has to find the right field from the behavior itself.
void addNumberPicker(const Column& column, const QString& title, const QString& placeholder, int count,
                     std::int64_t value, const ApplyChange& apply) {
    auto* picker = new NumberPicker(title, placeholder, count, value, column.widget);
    QObject::connect(picker, &NumberPicker::numberChosen, picker, [apply](int number) {
        apply([number](const model::Behavior& b) { return model::withNumber(b, number); });
    });
    column.layout->addWidget(picker);
}

void addLayerPicker(const Column& column, const model::Behavior& behavior, const ApplyChange& apply) {
    //% "Layer"
    const QString title = qtTrId("parameterEditors.layer.title");
    //% "Select layer number"
    addNumberPicker(column, title, qtTrId("parameterEditors.layer.placeholder"), layerCount,
                    model::numberOf(behavior).value_or(0), apply);
}

// A picker over one of the command enumerations, with their names and descriptions.
template <typename Command, std::size_t N>
ChoicePicker* makeCommandPicker(const QString& heading, const std::array<Command, N>& commands,
                                Command current, QWidget* parent) {
    QStringList names;
    QStringList descriptions;
    // Stays 0 when `current` is not in the list, so the picker then starts on the first command
    // without any edit being made.
    int index = 0;
    for (std::size_t i = 0; i < N; ++i) {
        names << model::pickerName(commands[i]);
        descriptions << model::commandHelp(commands[i]);
        index = commands[i] == current ? static_cast<int>(i) : index;
    }
    return new ChoicePicker(heading, names, descriptions, index, parent);
}

void addBluetoothEditors(const Column& column, const model::BluetoothBehavior& bluetooth,
                         const ApplyChange& apply) {
    // The handler below keeps a reference to this array and looks the command up by row, so the
    // array must outlive the picker and keep the order in which the names were added.
    const auto& commands = model::allBluetoothCommands();
    //% "Command"
    auto* picker = makeCommandPicker(qtTrId("parameterEditors.command.title"), commands, bluetooth.command,
                                     column.widget);
    QObject::connect(picker, &ChoicePicker::chosen, picker, [apply, &commands](int index) {
        const model::BluetoothCommand command = commands[static_cast<std::size_t>(index)];
        apply([command](const model::Behavior& b) { return model::withBluetoothCommand(b, command); });
    });
    column.layout->addWidget(picker);
    // Whether there is a profile picker depends on the command, so a change of command can call
    // for other widgets; parameterEditorsShape() includes the command for this reason.
    if (model::takesProfile(bluetooth.command)) {
        column.layout->addSpacing(8);
        //% "Profile"
        const QString title = qtTrId("parameterEditors.profile.title");
        //% "Select profile number"
        addNumberPicker(column, title, qtTrId("parameterEditors.profile.placeholder"), profileCount,
                        bluetooth.profile, apply);
    }
}

// The form for behaviors whose one parameter is a command. `edit` is the model function that
// stores it, such as withOutputsCommand, and is copied into the handler; `commands` is kept by
// reference and must outlive the picker.
template <typename Command, std::size_t N, typename Edit>
void addCommandEditor(const Column& column, const std::array<Command, N>& commands, Command current,
                      Edit edit, const ApplyChange& apply) {
    auto* picker = makeCommandPicker(QString(), commands, current, column.widget);
    QObject::connect(picker, &ChoicePicker::chosen, picker, [apply, &commands, edit](int index) {
        const Command command = commands[static_cast<std::size_t>(index)];
        apply([command, edit](const model::Behavior& b) { return edit(b, command); });
    });
    column.layout->addWidget(picker);
}

void addTimeSlider(const Column& column, std::int64_t milliseconds, const ApplyChange& apply) {
    auto* row = new QWidget(column.widget);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* slider = new QSlider(Qt::Horizontal, row);
    slider->setRange(model::macroTimeMin, model::macroTimeMax);
    // Set before the signal is connected, so clamping a stored time does not count as an edit.
    slider->setValue(
        static_cast<int>(std::clamp<std::int64_t>(milliseconds, model::macroTimeMin, model::macroTimeMax)));
    // Shows the stored time unclamped: a value above macroTimeMax reads as it is while the slider
    // stands at its end, until the slider is moved.
    auto* text = new QLabel(QStringLiteral("%1 ms").arg(milliseconds), row);
    text->setMinimumWidth(64);
    layout->addWidget(slider, 1);
    layout->addWidget(text);
    // Fires for each value passed while dragging, so `apply` runs many times in one drag.
    QObject::connect(slider, &QSlider::valueChanged, slider, [apply, text](int value) {
        text->setText(QStringLiteral("%1 ms").arg(value));
        apply([value](const model::Behavior& b) { return model::withMilliseconds(b, value); });
    });
    column.layout->addWidget(row);
}

} // namespace

// Returns a widget owned by `parent`, or null for a type without parameters; the caller has to
// handle both.
QWidget* buildParameterEditors(const model::Behavior& behavior, const KeyLegends& legends,
                               const ApplyChange& apply, QWidget* parent) {
    using model::KeySlot;
    using model::ParameterLayout;
    const ParameterLayout layout = model::parameterLayoutFor(behavior.type());
    // Decided before the column is made, so no empty widget is left behind in the parent.
    if (layout == ParameterLayout::none) {
        return nullptr;
    }
    const Column column = makeColumn(parent);
    switch (layout) {
    case ParameterLayout::key:
        addKeyEditors(column, behavior, KeySlot::first, keyCodeTitle(), keyCodePlaceholder(), legends, apply);
        break;
    case ParameterLayout::modTap:
        //% "Mod Keycode"
        addKeyEditors(column, behavior, KeySlot::first, qtTrId("parameterEditors.modKey.title"),
                      //% "Type a Mod Keycode"
                      qtTrId("parameterEditors.modKey.placeholder"), legends, apply);
        //% "Tap Keycode"
        addKeyEditors(column, behavior, KeySlot::second, qtTrId("parameterEditors.tapKey.title"),
                      //% "Type a Tap Keycode"
                      qtTrId("parameterEditors.tapKey.placeholder"), legends, apply);
        break;
    // The layer is the behavior's number and the key sits in its first slot, so the two editors
    // change separate parts.
    case ParameterLayout::layerTap:
        addLayerPicker(column, behavior, apply);
        addKeyEditors(column, behavior, KeySlot::first, keyCodeTitle(), keyCodePlaceholder(), legends, apply);
        break;
    case ParameterLayout::layerNumber:
        addLayerPicker(column, behavior, apply);
        break;
    case ParameterLayout::macroNumber:
        //% "Macro"
        addNumberPicker(column, qtTrId("parameterEditors.macro.title"),
                        //% "Select macro number"
                        qtTrId("parameterEditors.macro.placeholder"), macroCount,
                        model::numberOf(behavior).value_or(0), apply);
        break;
    case ParameterLayout::bluetooth:
        // The result of as() is dereferenced unchecked here and in the next two cases:
        // parameterLayoutFor() may give these layouts only to types that hold the matching
        // behavior struct.
        addBluetoothEditors(column, *behavior.as<model::BluetoothBehavior>(), apply);
        break;
    case ParameterLayout::outputs:
        addCommandEditor(column, model::allOutputsCommands(), behavior.as<model::OutputsBehavior>()->command,
                         &model::withOutputsCommand, apply);
        break;
    case ParameterLayout::mouseButton:
        addCommandEditor(column, model::allMouseEmulationCommands(),
                         behavior.as<model::MouseKeyPressBehavior>()->button, &model::withMouseButton, apply);
        break;
    case ParameterLayout::time:
        addTimeSlider(column, model::millisecondsOf(behavior).value_or(0), apply);
        break;
    case ParameterLayout::none:
        break;
    }
    // Takes up spare height, so the editors stay together at the top.
    column.layout->addStretch(1);
    return column.widget;
}

// Equal results mean the existing editors still fit. Codes, modifiers, layer numbers and times are
// left out, so a caller that rebuilds only on a new shape keeps the slider being dragged and the
// check boxes that are still to receive a pressed key's modifiers.
int parameterEditorsShape(const model::Behavior& behavior) {
    // A new bluetooth command starts at profile 0, so its profile picker is built afresh.
    int shape = static_cast<int>(behavior.type()) * 16;
    // Each type has a block of 16 values: type 3 with bluetooth command 2 gives 48 + 3 = 51.
    // Command values must stay below 15, or the sum would reach the block of the next type.
    if (const auto* bluetooth = behavior.as<model::BluetoothBehavior>()) {
        shape += static_cast<int>(bluetooth->command) + 1;
    }
    return shape;
}

} // namespace ruzedor::ui
