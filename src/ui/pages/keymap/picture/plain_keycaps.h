#pragma once

#include "model/behavior/behavior.h"
#include "model/keyboard/keyboard_model.h"

class QWidget;

namespace ruzedor::ui {

class KeyboardPicture;
class KeyLegends;
class KeycapView;

// The small picture of the whole keyboard that shows which key is being edited: white flat caps,
// the edited key in the accent colour.
KeyboardPicture* makeMiniPicture(const model::LayoutConfig& layoutConfig, const KeyLegends& legends,
                                 int markedKeymapIndex, QWidget* parent);

// A 45 x 45 preview of a behavior as the key action dialog shows it (no tooltip).
KeycapView* makePreviewCap(const KeyLegends& legends, const model::Behavior& behavior, QWidget* parent);

// A 50 x 50 cap of a key press as the string dialog previews it.
KeycapView* makeTypedKeyCap(const KeyLegends& legends, const model::Behavior& behavior, QWidget* parent);

} // namespace ruzedor::ui
