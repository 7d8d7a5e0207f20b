#include "ui/pages/keymap/picture/key_legends.h"

#include "preferences/keyboard_preferences.h"

namespace ruzedor::ui {

KeyLegends::KeyLegends(const preferences::KeyboardPreferences& settings, QObject* parent)
    : QObject(parent) {
    apply(settings.settings());
    connect(&settings, &preferences::KeyboardPreferences::changed, this,
            [this](const preferences::AppKeyboardSettings& next) {
                apply(next);
                Q_EMIT changed();
            });
}

void KeyLegends::apply(const preferences::AppKeyboardSettings& settings) {
    table_ = &model::keyTableFor(settings.language, settings.platform);
    language_ = settings.language;
}

} // namespace ruzedor::ui
