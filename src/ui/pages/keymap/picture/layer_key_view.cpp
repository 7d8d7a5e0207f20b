#include "ui/pages/keymap/picture/layer_key_view.h"

#include "config/edits/layers_editor.h"
#include "model/behavior/behavior_codec.h"
#include "model/behavior/behavior_drop.h"
#include "model/behavior/keycap_content.h"
#include "picture/layer_look.h"
#include "ui/pages/keymap/picture/key_legends.h"
#include "ui/theme/theme_colors.h"

#include <QMimeData>
#include <QMouseEvent>

namespace ruzedor::ui {
namespace {

QColor halfTransparent(QColor color) {
    color.setAlphaF(color.alphaF() * 0.5f);
    return color;
}

} // namespace

KeycapLook LayerKeyView::layerLook() {
    return picture::layerKeycapLook();
}

LayerKeyView::LayerKeyView(const LayerKeyContext& context, int keymapIndex, model::KeycapShape shape,
                           QWidget* parent)
    : KeycapView(context.legends, layerLook(), std::move(shape), parent)
    , context_(context)
    , position_{-1, keymapIndex} {
    setCursor(Qt::PointingHandCursor);
    connect(&context_.editor, &config::LayersEditor::keyChanged, this, &LayerKeyView::followKeyChange);
    setLayer(0);
}

void LayerKeyView::setLayer(int layer) {
    if (layer == position_.layer) {
        return;
    }
    position_.layer = layer;
    // The hover flag belongs to the key shown, not to the place on screen.
    clearHover();
    showLook(context_.editor.keyLook(position_));
}

void LayerKeyView::followKeyChange(model::KeyPosition position, const config::KeyLook& look) {
    if (position == position_) {
        showLook(look);
    }
}

void LayerKeyView::showLook(const config::KeyLook& look) {
    setBehavior(look.behavior);
    if (look.edited != edited_) {
        edited_ = look.edited;
        update();
    }
}

QString LayerKeyView::spokenName() const {
    // The loaded base layer's legend names the place: the key a user knows as "Q" stays "Q" on every
    // layer and after it is rebound.
    const model::Keymap::LayerMap& loaded = context_.editor.state().base();
    const auto layer = loaded.find(0);
    const bool known = layer != loaded.end() && position_.index >= 0 &&
                       position_.index < static_cast<int>(layer->second.size());
    const model::KeycapContent content =
        known ? model::keycapContent(
                    model::behaviorFromRaw(layer->second[static_cast<std::size_t>(position_.index)]),
                    legends().table())
              : model::KeycapContent{};
    // The legend's last line is the key's own symbol ("1" under "!"); kinds without one have a caption.
    QString place = content.legend.split(QLatin1Char('\n')).constLast().simplified();
    if (place.isEmpty()) {
        place = content.caption.simplified();
    }
    if (place.isEmpty()) {
        //% "number %1"
        place = qtTrId("layerKey.accessible.keyNumber").arg(position_.index);
    }
    QString binding = KeycapView::spokenName();
    if (binding.isEmpty()) {
        // An undefined binding draws an empty cap (a repaired one among them): say so.
        //% "Undefined"
        binding = qtTrId("layerKey.accessible.undefined");
    }
    //% "Layer %1, key %2: %3"
    return qtTrId("layerKey.accessible.name").arg(position_.layer).arg(place, binding);
}

QString LayerKeyView::spokenState() const {
    QStringList parts;
    if (edited_) {
        //% "edited"
        parts << qtTrId("layerKey.accessible.edited");
    }
    switch (mark()) {
    case CapMark::differs:
        //% "differs from the file"
        parts << qtTrId("layerKey.accessible.differs");
        break;
    case CapMark::found:
        //% "found by the search"
        parts << qtTrId("layerKey.accessible.found");
        break;
    case CapMark::tested:
        //% "tested"
        parts << qtTrId("layerKey.accessible.tested");
        break;
    case CapMark::attention:
        //% "needs attention"
        parts << qtTrId("layerKey.accessible.attention");
        break;
    case CapMark::pending:
        //% "not on the keyboard yet"
        parts << qtTrId("layerKey.accessible.pending");
        break;
    case CapMark::customized:
        //% "differs from the factory keymap"
        parts << qtTrId("layerKey.accessible.customized");
        break;
    case CapMark::none:
        break;
    }
    //% ", "
    return parts.join(qtTrId("layerKey.accessible.separator"));
}

void LayerKeyView::activate() {
    Q_EMIT openRequested(position_);
}

QColor LayerKeyView::fillColor() const {
    if (dropTarget_) {
        return Qt::white;
    }
    const QColor base = edited_ ? currentTheme().accent : picture::layerKeyGrey;
    return isHovered() ? halfTransparent(base) : base;
}

QColor LayerKeyView::textColor() const {
    // An edited key's accent fill may be light (yellow, teal on the dark theme).
    return edited_ && !dropTarget_ ? readableOn(currentTheme().accent) : KeycapView::textColor();
}

void LayerKeyView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        activate();
    }
}

std::optional<model::Behavior> LayerKeyView::droppable(const QMimeData* data) const {
    if (data == nullptr || !data->hasFormat(model::behaviorMimeType())) {
        return std::nullopt;
    }
    return model::layerKeyDropBehavior(data->data(model::behaviorMimeType()), context_.features());
}

bool LayerKeyView::acceptsDrop(const QMimeData* data) const {
    return droppable(data).has_value();
}

void LayerKeyView::setDropHover(bool hover) {
    if (hover != dropTarget_) {
        dropTarget_ = hover;
        update();
    }
}

bool LayerKeyView::dropData(const QMimeData* data) {
    setDropHover(false);
    const std::optional<model::Behavior> behavior = droppable(data);
    if (!behavior) {
        return false;
    }
    context_.editor.setKeyBehavior(position_, *behavior);
    return true;
}

} // namespace ruzedor::ui
