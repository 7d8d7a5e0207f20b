#pragma once

#include "ui/pages/keymap/picture/keycap_view.h"

#include <QPoint>

class QMimeData;

namespace ruzedor::ui {

// A ready-made behavior of the key palette, dragged onto a layer key to bind it there. Dimmed
// while it does not match the palette's search; a click does nothing. From the keyboard, Tab
// reaches it and Enter or Space offers it (activated) for the key focused on the layer picture.
class PaletteKey : public KeycapView {
    Q_OBJECT
public:
    static KeycapLook paletteLook();

    PaletteKey(const KeyLegends& legends, model::KeycapShape shape, const model::Behavior& behavior,
               QWidget* parent = nullptr);

    void setMatching(bool matching);
    bool isMatching() const { return matching_; }
    // What a drag of this key carries.
    QMimeData* mimeData() const;

    void activate() override { Q_EMIT activated(); }

Q_SIGNALS:
    void activated();

protected:
    double capOpacity() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void startDrag();

    bool matching_ = true;
    QPoint pressedAt_;
    bool pressed_ = false;
};

} // namespace ruzedor::ui
