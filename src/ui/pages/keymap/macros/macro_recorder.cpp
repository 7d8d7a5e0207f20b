#include "ui/pages/keymap/macros/macro_recorder.h"

#include "config/edits/macros_editor.h"
#include "model/keyboard/keyboard_model.h"
#include "model/keys/host_key_press.h"
#include "ui/pages/keymap/key_action/key_press_capture.h"
#include "ui/pages/keymap/toggle_look.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ruzedor::ui {

MacroRecorder::MacroRecorder(config::MacrosEditor& editor, std::function<int()> selectedMacro,
                             std::function<int()> capacity,
                             std::function<const model::KeyboardFeatures&()> features, QWidget* parent)
    : QWidget(parent)
    , editor_(editor)
    , selectedMacro_(std::move(selectedMacro))
    , capacity_(std::move(capacity))
    , features_(std::move(features)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    record_ = new QPushButton(this);
    record_->setObjectName(QStringLiteral("recordButton"));
    record_->setCheckable(true);
    //% "Type keys in this window to add them as steps; Esc stops."
    record_->setToolTip(qtTrId("macroRecorder.record.tooltip"));
    followCheckedState(record_);
    row->addWidget(record_);
    //% "Record waits"
    waits_ = new QCheckBox(qtTrId("macroRecorder.waits"), this);
    waits_->setObjectName(QStringLiteral("recordWaitsBox"));
    row->addWidget(waits_);
    row->addStretch(1);
    column->addLayout(row);
    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("recordHint"));
    hint_->setProperty("role", QStringLiteral("secondary"));
    hint_->setWordWrap(true);
    hint_->hide();
    column->addWidget(hint_);
    connect(record_, &QPushButton::clicked, this, [this](bool checked) { checked ? start() : stop(); });
    showState();
}

MacroRecorder::~MacroRecorder() {
    if (isRecording()) {
        qApp->removeEventFilter(this);
    }
}

namespace {

model::MacroAbilities abilitiesOf(const model::KeyboardFeatures& features) {
    return model::macroAbilitiesOf([&features](int id) { return features.isBehaviorSupported(id); });
}

} // namespace

void MacroRecorder::setRoomLeft(bool hasRoom) {
    record_->setEnabled(hasRoom || isRecording());
    const bool waits = abilitiesOf(features_()).waits;
    waits_->setEnabled(waits);
    //% "Also add the pauses between the keys as wait times."
    const QString waitsTip = qtTrId("macroRecorder.waits.tooltip");
    //% "This keyboard's macros have no wait steps: the macro's own wait time goes between the keys."
    const QString noWaitsTip = qtTrId("macroRecorder.waits.unsupported");
    waits_->setToolTip(waits ? waitsTip : noWaitsTip);
}

void MacroRecorder::start() {
    if (isRecording()) {
        return;
    }
    macro_ = selectedMacro_();
    const model::MacroInfo macro = editor_.macro(macro_);
    const int room = capacity_() - static_cast<int>(macro.bindings.size());
    recording_.emplace(room, waits_->isChecked(), macro.config.defaultWaitMs, abilitiesOf(features_()));
    // Keys go to the recording before any widget or shortcut sees them.
    qApp->installEventFilter(this);
    // The button keeps the focus, so the window's keys stay here.
    record_->setFocus(Qt::OtherFocusReason);
    hint_->show();
    showState();
}

void MacroRecorder::stop() {
    if (isRecording()) {
        commit(endCapture());
    }
}

model::MacroRecording MacroRecorder::endCapture() {
    qApp->removeEventFilter(this);
    model::MacroRecording recording = std::move(*recording_);
    recording_.reset();
    return recording;
}

void MacroRecorder::commit(const model::MacroRecording& recording) {
    editor_.addBindings(macro_, recording.steps());
    const auto count = static_cast<int>(recording.steps().size());
    if (recording.isFull()) {
        //% "The macro is full: recording stopped after %n step(s)."
        hint_->setText(qtTrId("macroRecorder.full", count));
    } else {
        //% "Recorded %n step(s)."
        hint_->setText(qtTrId("macroRecorder.done", count));
    }
    showState();
}

void MacroRecorder::showState() {
    const bool recording = isRecording();
    //% "Stop"
    const QString stopText = qtTrId("macroRecorder.stop");
    //% "Record"
    const QString recordText = qtTrId("macroRecorder.record");
    record_->setText(recording ? stopText : recordText);
    record_->setChecked(recording);
    if (recording) {
        //% "Recording: %n step(s). Type in this window; Esc or Stop ends it."
        hint_->setText(qtTrId("macroRecorder.recording", static_cast<int>(recording_->steps().size())));
    }
}

bool MacroRecorder::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepted, so no shortcut fires: the key comes as a press instead.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            take(*key, event->type() == QEvent::KeyPress);
        }
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void MacroRecorder::take(const QKeyEvent& event, bool pressed) {
    if (event.key() == Qt::Key_Escape) {
        if (pressed) {
            stop();
        }
        return;
    }
    const std::optional<model::KeyStroke> stroke =
        model::keyStrokeFromHostPress({event.nativeScanCode(), event.key(), event.modifiers()});
    if (!stroke) {
        hint_->setText(KeyPressCapture::unmappedText());
        return;
    }
    // The key alone: held modifiers are keys of their own in the recording.
    const model::RecordedKeyEvent recorded{static_cast<std::int64_t>(event.timestamp()), pressed,
                                           stroke->key};
    if (recording_->add(recorded) == model::MacroRecording::Outcome::full) {
        stop();
        return;
    }
    showState();
}

void MacroRecorder::hideEvent(QHideEvent* event) {
    // Leaving the tab ends the recording: its keys would land where the user no longer looks. The
    // steps join the macro once the hiding is over, unless the page is going away with it.
    if (isRecording()) {
        QTimer::singleShot(0, this, [this, recording = endCapture()] { commit(recording); });
    }
    QWidget::hideEvent(event);
}

} // namespace ruzedor::ui
