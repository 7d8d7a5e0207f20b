#pragma once

#include "model/keys/hid_key_table.h"
#include "model/keys/host_layout.h"

#include <QObject>

namespace ruzedor::preferences {
class KeyboardPreferences;
struct AppKeyboardSettings;
} // namespace ruzedor::preferences

namespace ruzedor::ui {

// The key table of the user's host keyboard settings, for every view that draws key legends;
// tells them when the settings change so legends follow at once.
class KeyLegends : public QObject {
    Q_OBJECT
public:
    explicit KeyLegends(const preferences::KeyboardPreferences& settings, QObject* parent = nullptr);

    const model::HidKeyTable& table() const { return *table_; }
    const model::HostLayout& layout() const { return layout_; }

Q_SIGNALS:
    void changed();

private:
    void apply(const preferences::AppKeyboardSettings& settings);

    const model::HidKeyTable* table_ = nullptr;
    model::HostLayout layout_;
};

} // namespace ruzedor::ui
