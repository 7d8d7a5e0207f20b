#pragma once

#include "model/keymap.h"

namespace ruzedor::link {

class KeyboardCommands;

// Layers and macros travel in chunks of at most six bindings, one command each.

// Number of chunk commands for a list of `length` bindings.
int chunkCount(int length);

// Commands a keymap read sends for a keyboard of these dimensions, not counting the macros'
// binding chunks (their lengths are known only once each macro's configuration has been read).
int plannedKeymapReadCommands(int layerCount, int keymapLength, int macroCount);
// Reads the keyboard's dimensions, every layer and every macro. The dimensions are checked as
// strictly as by the identity check before anything else is read (model::KeyboardException
// unknownKeyboardSpec).
model::Keymap readKeymapFrom(KeyboardCommands& commands);

// Commands writeKeymapTo sends before the storage wait (the save command included).
int plannedKeymapWriteCommands(const model::Keymap& keymap);
// Writes every layer and macro in map order, then has the keyboard store the keymap and waits
// for it (see storage_wait.h).
void writeKeymapTo(KeyboardCommands& commands, const model::Keymap& keymap);

} // namespace ruzedor::link
