#pragma once

#include "model/keyboard/keyboard_model.h"
#include "model/records/keymap.h"

namespace ruzedor::link {

class KeyboardCommands;

// Layers and macros travel in chunks of at most six bindings, one command each.

// Number of chunk commands for a list of `length` bindings.
int chunkCount(int length);

// Commands a keymap read of a keyboard with these dimensions sends at most: every macro is planned
// at its longest, as its length is known only once its configuration has been read. The read
// skips the chunks a shorter macro does not need.
int plannedKeymapReadCommands(const model::KeyboardSpec& spec);
// Reads the keyboard's dimensions, every layer and every macro. The dimensions are checked as
// strictly as by the identity check before anything else is read (model::KeyboardException
// unknownKeyboardSpec).
model::Keymap readKeymapFrom(KeyboardCommands& commands);

// Commands writeKeymapTo sends, the save command included (the storage wait is not counted).
int plannedKeymapWriteCommands(const model::Keymap& keymap);
// Writes every layer and macro in map order, then has the keyboard store the keymap and waits
// for it (see storage_wait.h).
void writeKeymapTo(KeyboardCommands& commands, const model::Keymap& keymap);

} // namespace ruzedor::link
