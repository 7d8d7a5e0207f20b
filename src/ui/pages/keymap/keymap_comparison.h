#pragma once

#include "config/files/config_comparison.h"
#include "model/records/ruzedor_config.h"

#include <optional>
#include <QObject>

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

// The keymap as edited now against a configuration file the user picked: started by the file the
// comparison read delivers, kept up to date with every edit, ended by dismiss or by loading
// another keymap. Edits, device settings and the upload of the edited keymap keep it: the keymap
// the user compares stays what it was.
class KeymapComparison : public QObject {
    Q_OBJECT
public:
    explicit KeymapComparison(config::AppState& state, QObject* parent = nullptr);

    bool isActive() const { return file_.has_value(); }
    // What differs; empty while inactive.
    const config::ConfigComparison& comparison() const { return comparison_; }
    void dismiss();

Q_SIGNALS:
    void changed();

private:
    void start(const model::RuzedorConfig& file);
    void refresh();
    void followPublish();

    config::AppState& state_;
    std::optional<model::RuzedorConfig> file_;
    config::ConfigComparison comparison_;
    // The loaded and the edited keymap as last compared.
    model::Keymap loaded_;
    model::Keymap edited_;
};

} // namespace ruzedor::ui
