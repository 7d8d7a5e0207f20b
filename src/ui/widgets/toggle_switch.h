#pragma once

#include <QAbstractButton>

namespace ruzedor::ui {

// An on/off switch: a pill with a knob, accent-filled while on. Space toggles it like a check box.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ruzedor::ui
