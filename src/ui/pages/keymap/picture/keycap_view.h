#pragma once

#include "model/behavior/behavior.h"
#include "model/behavior/keycap_content.h"
#include "model/keyboard/keyboard_layout.h"
#include "picture/keycap_look.h"
#include "picture/keycap_painter.h"
#include "ui/pages/keymap/picture/cap_marks.h"

#include <optional>
#include <QWidget>

class QMimeData;

namespace ruzedor::ui {

class KeyLegends;

// The key cap drawing lives below the widgets, so the command-line tool draws the same caps.
using picture::KeycapLook;
using picture::KeycapPaint;
using picture::KeycapPrepared;

// The drawing of one behavior as a key cap: caption, legend (or warning glyph), modifier marker
// and tooltip, in the key's own outline. Subclasses decide the fill colour and what input does.
class KeycapView : public QWidget {
    Q_OBJECT
public:
    KeycapView(const KeyLegends& legends, KeycapLook look, model::KeycapShape shape,
               QWidget* parent = nullptr);

    void setBehavior(const model::Behavior& behavior);
    const model::Behavior& behavior() const { return behavior_; }
    const model::KeycapContent& content() const { return content_; }
    const KeycapLook& look() const { return look_; }
    const model::KeycapShape& shape() const { return shape_; }

    // Where the cap is drawn inside the view; the whole view unless set (a picture leaves room
    // around the cap for the focus ring).
    void setCapRect(const QRectF& rect);
    QRectF capRect() const;
    // How much larger than its look's sizes the cap is drawn (a picture scaled to its window):
    // corners and texts grow with it. The cap rect must already be at this scale.
    void setScale(double scale);
    double scale() const { return scale_; }

    void setFocusMarked(bool marked);
    bool isFocusMarked() const { return focusMarked_; }
    // An outline in the mark's colour; none draws no outline.
    void setMark(CapMark mark);
    CapMark mark() const { return mark_; }
    // The pointer is over the cap (as the view or its picture saw it).
    bool isHovered() const { return hovered_; }

    // What a click or the Enter key on the focused key does; nothing for a plain cap.
    virtual void activate() {}

    // Drops on a key of a picture (the picture routes them): whether the data would bind here, the
    // marking while a drag is over the key, and the drop itself (true when it bound something).
    virtual bool acceptsDrop(const QMimeData*) const { return false; }
    virtual void setDropHover(bool) {}
    virtual bool dropData(const QMimeData*) { return false; }

    // The tooltip of the current behavior, with its keys' legends.
    QString toolTipText() const;
    // What assistive technology reads for the cap: its name (the accessible name when set, else
    // the binding's tooltip or legend) and its state (the accessible description by default).
    virtual QString spokenName() const;
    virtual QString spokenState() const;
    // The cap alone, for drag images.
    QPixmap capPixmap() const;

    QSize sizeHint() const override;

protected:
    virtual QColor fillColor() const { return look_.color; }
    // The colour of the cap's texts and marker; the look's unless the fill asks for another.
    virtual QColor textColor() const { return look_.textColor; }
    virtual double capOpacity() const { return 1.0; }
    const KeyLegends& legends() const { return legends_; }
    // Ends the hover without a leave event (the view now shows another key, or a drag took the
    // pointer away).
    void clearHover();
    virtual void hoverChanged(bool) {}

    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshContent();
    void setHovered(bool hovered);

    const KeyLegends& legends_;
    KeycapLook look_;
    model::KeycapShape shape_;
    model::Behavior behavior_;
    model::KeycapContent content_;
    std::optional<QRectF> capRect_;
    double scale_ = 1.0;
    // Outline, drawn body and text layout of the current box; made again when the box changes,
    // the texts alone when the content changes.
    std::optional<KeycapPrepared> prepared_;
    bool textStale_ = false;
    bool focusMarked_ = false;
    CapMark mark_ = CapMark::none;
    bool hovered_ = false;
};

} // namespace ruzedor::ui
