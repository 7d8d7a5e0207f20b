#pragma once

#include "model/records/macro_recording.h"

#include <functional>
#include <optional>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace ruzedor::config {
class MacrosEditor;
}
namespace ruzedor::model {
struct KeyboardFeatures;
}

namespace ruzedor::ui {

// Record and Record waits of the MACRO tab. While recording, every key pressed and released in the
// window (the physical key, through its scan code) becomes a step of the macro, in the steps the
// keyboard's macros know (press and release steps, or taps carrying the held modifiers), with the
// waits between them when asked and possible; no shortcut or widget sees those keys. Esc or Stop ends the
// recording, and so does the macro's step limit, with a notice; the steps then join the macro as one edit,
// which one undo takes back, and are edited as any others.
class MacroRecorder : public QWidget {
    Q_OBJECT
public:
    MacroRecorder(config::MacrosEditor& editor, std::function<int()> selectedMacro,
                  std::function<int()> capacity, std::function<const model::KeyboardFeatures&()> features,
                  QWidget* parent = nullptr);
    ~MacroRecorder() override;

    bool isRecording() const { return recording_.has_value(); }
    void start();
    // Ends the recording and adds what it took; nothing when not recording.
    void stop();
    // Rests while the macro has no room; offers waits only where the keyboard's macros have them.
    void setRoomLeft(bool hasRoom);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Stops taking keys and hands over what was recorded.
    model::MacroRecording endCapture();
    void commit(const model::MacroRecording& recording);
    void take(const QKeyEvent& event, bool pressed);
    void showState();

    config::MacrosEditor& editor_;
    std::function<int()> selectedMacro_;
    std::function<int()> capacity_;
    std::function<const model::KeyboardFeatures&()> features_;
    QPushButton* record_ = nullptr;
    QCheckBox* waits_ = nullptr;
    QLabel* hint_ = nullptr;
    std::optional<model::MacroRecording> recording_;
    int macro_ = 0;
};

} // namespace ruzedor::ui
