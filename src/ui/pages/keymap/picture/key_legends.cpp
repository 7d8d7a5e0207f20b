/*
 * Reads the layout and its key table from the settings once at construction and again on every
 * settings change.
 */
#include "ui/pages/keymap/picture/key_legends.h"

#include "model/keys/host_layout_tables.h"
#include "preferences/keyboard_preferences.h"

namespace ruzedor::ui {

KeyLegends::KeyLegends(const preferences::KeyboardPreferences& settings, QObject* parent)
    : QObject(parent) {
    apply(settings.settings());
    connect(&settings, &preferences::KeyboardPreferences::changed, this,
            [this](const preferences::AppKeyboardSettings& next) {
                // The new table is in place before changed() goes out, so a listener that redraws
                // from table() gets the new legends.
                apply(next);
                Q_EMIT changed();
            });
}

void KeyLegends::apply(const preferences::AppKeyboardSettings& settings) {
    layout_ = settings.hostLayout();
    table_ = &model::keyTableFor(layout_);
}

} // namespace ruzedor::ui
