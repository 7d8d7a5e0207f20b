/*
 * Keeps the key table and language that match the host keyboard settings, and announces each
 * change.
 */
#include "ui/keymap/key_legends.h"

#include "app/settings/app_keyboard_notifier.h"

namespace ruzedor::ui {

KeyLegends::KeyLegends(const app::AppKeyboardNotifier& settings, QObject* parent)
    : QObject(parent) {
    // Sets table_ before anyone can call table(), which dereferences it unchecked.
    apply(settings.settings());
    connect(&settings, &app::AppKeyboardNotifier::changed, this,
            [this](const app::AppKeyboardSettings& next) {
                // The table is switched before the signal, so slots that read table() get the new
                // one.
                apply(next);
                Q_EMIT changed();
            });
}

void KeyLegends::apply(const app::AppKeyboardSettings& settings) {
    table_ = &model::keyTableFor(settings.language, settings.platform);
    language_ = settings.language;
}

} // namespace ruzedor::ui
