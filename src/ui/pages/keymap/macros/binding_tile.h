#pragma once

#include "ui/pages/keymap/picture/keycap_view.h"

class QToolButton;

namespace ruzedor::ui {

// One step of a macro as a key cap: a wide bar for the macro control kinds, a square cap for the
// others. Hovering shows a remove button in the corner; a click asks to edit the step.
class BindingTile : public KeycapView {
    Q_OBJECT
public:
    BindingTile(const KeyLegends& legends, int index, const model::Behavior& behavior,
                QWidget* parent = nullptr);

    int index() const { return index_; }

    void activate() override;
    // "Step 2: <binding>", counted from 1 as a list is read.
    QString spokenName() const override;
    // Outlines the tile and puts `text` (why the step is incomplete and what to do) before its
    // tooltip and in its accessible description.
    void setIncompleteText(const QString& text);
    QString incompleteText() const { return incompleteText_; }

Q_SIGNALS:
    void editRequested(int index);
    void removeRequested(int index);

protected:
    QColor fillColor() const override;
    void hoverChanged(bool hovered) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    // Keyboard use: Enter edits, Delete removes.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int index_;
    QToolButton* remove_ = nullptr;
    QString incompleteText_;
};

// True for the kinds that steer a macro (tap, press, release, their times, pause for release).
bool isMacroControlKind(model::BehaviorType kind);

} // namespace ruzedor::ui
