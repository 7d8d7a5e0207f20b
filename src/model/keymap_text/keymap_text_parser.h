#pragma once

#include "model/keyboard/keyboard_model.h"
#include "model/keymap_text/keymap_document.h"
#include "model/keymap_text/keymap_text_error.h"

#include <QString>
#include <QStringView>

namespace ruzedor::model {

// The document a keymap text stands for on a keyboard of `model`. The text's rows, layer and
// macro numbers and macro lengths are checked against the model; a layer's keys without a cap
// that the text does not list hold the undefined binding. Throws KeymapTextError at the first
// mistake, `fileName` naming the file in its text.
KeymapDocument parseKeymapText(QStringView text, const KeyboardModel& model, const QString& fileName);

} // namespace ruzedor::model
