#pragma once

#include "support/test_settings.h"
#include "support/virtual_app.h"
#include "ui/pages/keymap/picture/cap_marks.h"

#include <map>
#include <memory>
#include <QTemporaryDir>
#include <vector>

namespace ruzedor::ui {
class KeymapEditorPage;
class LayerPicture;
class LayerSelector;
} // namespace ruzedor::ui

namespace ruzedor::ui::testing {

// The application state with the virtual keyboard's configuration loaded, and the user's
// preferences (US legends on Windows by default) in a throw-away file.
class KeymapFixture {
public:
    KeymapFixture();

    config::AppState& state() { return *app_.state; }
    preferences::KeyboardPreferences& keyboardSettings() { return settings_->keyboard(); }
    // The path the next file dialog answers.
    test::PresetPathDialogs& dialogs() { return *app_.dialogs; }
    // Runs the event loop until the keyboard operation in flight is over.
    bool waitUntilIdle();

private:
    QTemporaryDir folder_;
    std::unique_ptr<test::TestSettings> settings_;
    test::VirtualApp app_;
};

// The badge texts of the layer buttons that have one, by layer.
std::map<int, QString> layerBadges(const LayerSelector& selector);
// The keymap indices of the shown layer whose caps carry `mark`.
std::vector<int> markedKeys(const LayerPicture& picture, CapMark mark);

// The keymap page of the fixture's state, shown and active, with every question answered no.
std::unique_ptr<KeymapEditorPage> showActivePage(KeymapFixture& fixture);

// Loads the bundled Barlow faces and the English texts; once per test process.
void prepareApplication();

} // namespace ruzedor::ui::testing
