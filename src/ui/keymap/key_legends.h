#pragma once

#include "app/settings/app_keyboard_types.h"
#include "model/hid_key_table.h"

#include <QObject>

namespace ruzedor::app {
class AppKeyboardNotifier;
struct AppKeyboardSettings;
} // namespace ruzedor::app

namespace ruzedor::ui {

// The key table of the user's host keyboard settings, for every view that draws key legends;
// tells them when the settings change so legends follow at once.
class KeyLegends : public QObject {
    Q_OBJECT
public:
    explicit KeyLegends(const app::AppKeyboardNotifier& settings, QObject* parent = nullptr);

    const model::HidKeyTable& table() const { return *table_; }
    app::AppKeyboardLanguage language() const { return language_; }

Q_SIGNALS:
    void changed();

private:
    void apply(const app::AppKeyboardSettings& settings);

    const model::HidKeyTable* table_ = nullptr;
    app::AppKeyboardLanguage language_ = app::AppKeyboardLanguage::us;
};

} // namespace ruzedor::ui
