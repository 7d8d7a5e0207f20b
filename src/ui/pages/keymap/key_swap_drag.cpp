/*
 * Watches the picture's mouse events and keeps the drag in two indices. An Alt press with the left
 * button on a cap sets the source, moves shift the drop mark, and the left release clears both and
 * applies the swap. With no source set, moves and releases go on to the picture.
 */
#include "ui/pages/keymap/key_swap_drag.h"

#include "config/edits/layers_editor.h"
#include "model/records/key_rearrangement.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/layer_picture.h"

#include <QMouseEvent>

namespace ruzedor::ui {

KeySwapDrag::KeySwapDrag(LayerPicture& picture, config::LayersEditor& editor, QObject* parent)
    : QObject(parent)
    , picture_(picture)
    , editor_(editor) {
    picture_.picture()->installEventFilter(this);
}

// Returns -1 between caps; otherwise turns the geometry's slot into a keymap index.
int KeySwapDrag::keymapIndexAt(const QPointF& position) const {
    const model::PictureGeometry& geometry = picture_.picture()->geometry();
    const int slot = geometry.keyAt(position);
    return slot < 0 ? -1 : geometry.keys()[static_cast<std::size_t>(slot)].keymapIndex;
}

// Moves the mark, with -1 removing it. The source cap counts as no target: going from key 5 back
// to source 3 unmarks 5 and marks nothing.
void KeySwapDrag::markTarget(int keymapIndex) {
    if (keymapIndex == marked_) {
        return;
    }
    if (LayerKeyView* old = picture_.keyView(marked_)) {
        old->setDropHover(false);
    }
    marked_ = keymapIndex == source_ ? -1 : keymapIndex;
    if (LayerKeyView* target = picture_.keyView(marked_)) {
        target->setDropHover(true);
    }
}

// The state is reset before the target is checked, so a drag that changes nothing also drops its
// mark and cursor. The source is copied first because the swap still needs it.
void KeySwapDrag::finish(int target) {
    const int source = source_;
    markTarget(-1);
    source_ = -1;
    picture_.picture()->unsetCursor();
    if (target < 0 || target == source) {
        return;
    }
    const int layer = picture_.layer();
    editor_.applyKeyEdits(model::keySwapEdits(editor_.editedLayerMap(), {layer, source}, {layer, target}),
                          QStringLiteral("swap keys"));
}

bool KeySwapDrag::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
        return QObject::eventFilter(watched, event);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress) {
        // Alt matters only here; letting go of it during the drag does not end it.
        if (mouse->button() != Qt::LeftButton || !(mouse->modifiers() & Qt::AltModifier)) {
            return false;
        }
        source_ = keymapIndexAt(mouse->position());
        if (source_ < 0) {
            return false;
        }
        picture_.picture()->setCursor(Qt::ClosedHandCursor);
        // Taken whole, release included: an Alt-click on a cap opens no dialog.
        return true;
    }
    if (source_ < 0) {
        return false;
    }
    if (type == QEvent::MouseMove) {
        markTarget(keymapIndexAt(mouse->position()));
        return true;
    }
    // Releasing another button is consumed, but the drag goes on.
    if (mouse->button() == Qt::LeftButton) {
        finish(keymapIndexAt(mouse->position()));
    }
    return true;
}

} // namespace ruzedor::ui
