#pragma once

#include "model/keyboard/key_tester.h"
#include "ui/widgets/page_scaffold.h"

#include <memory>
#include <optional>

class QComboBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;

namespace ruzedor {
class Clock;
}
namespace ruzedor::preferences {
class KeyboardPreferences;
}
namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

class KeyLegends;
class LayerPicture;

// The key tester: the picture of a chosen layer, read-only. While the page is shown, each key
// pressed on the computer's keyboard in this window (the physical key, through its scan code) lights
// the caps of that layer bound to it and marks them tested; a list shows each press with its hold
// time and flags chatter. Only this window's own key events are read: nothing is captured from the
// rest of the desktop, and the keys still do what they do in the window. It needs no keyboard
// connection: it tests what the keyboard sends against the layer as it is loaded and edited.
//
// Hold times and chatter are read on `clock` (the process's monotonic clock when null) as each key
// event arrives, never from the events' own timestamps: those come from whoever made the event (the
// X server's time for what the server sends, the toolkit's time since the start of the process for
// the events it makes itself), so a press and its release can carry times of two clocks.
class KeyTesterPage : public PageScaffold {
    Q_OBJECT
public:
    KeyTesterPage(config::AppState& state, const preferences::KeyboardPreferences& keyboardSettings,
                  QWidget* parent = nullptr, std::shared_ptr<const Clock> clock = nullptr);
    ~KeyTesterPage() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls();
    void startLayer(int layer);
    void take(const QKeyEvent& event, bool pressed);
    void showPresses();
    void showMarks();

    config::AppState& state_;
    std::shared_ptr<const Clock> clock_;
    KeyLegends* legends_ = nullptr;
    QComboBox* layerBox_ = nullptr;
    QPushButton* reset_ = nullptr;
    QLabel* count_ = nullptr;
    LayerPicture* picture_ = nullptr;
    QListWidget* list_ = nullptr;
    std::optional<model::KeyTester> tester_;
    // The caps of the keys held now.
    std::vector<int> held_;
    bool listening_ = false;
};

} // namespace ruzedor::ui
