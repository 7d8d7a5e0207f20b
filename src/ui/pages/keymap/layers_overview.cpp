/*
 * Shows the layers of a keymap as thumbnail buttons in a grid and lets the user pick one. The
 * constructor does all the drawing and keeps no reference to the sheet. A click stores the layer
 * in chosen_ and accepts the dialog, so the choice is meaningful only after an accepted exec(), as
 * LayerTab::showOverview checks; Close rejects it.
 */
#include "ui/pages/keymap/layers_overview.h"

#include <cmath>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

// Wide enough to read the legends of the letter keys, narrow enough for eight on a laptop screen.
constexpr double thumbnailWidth = 330.0;
constexpr int columns = 2;

// Scales the layout to the fixed width, which needs a natural width above zero: 660 by 220 gives a
// scale of 0.5 and a 330 by 110 picture. Rounding up keeps the last edge from being cut off.
QPixmap thumbnail(const picture::CheatSheet& sheet, int layer, qreal pixelRatio) {
    const QSizeF natural = sheet.layoutConfig.size;
    const double scale = thumbnailWidth / natural.width();
    const QSize size(static_cast<int>(std::ceil(natural.width() * scale)),
                     static_cast<int>(std::ceil(natural.height() * scale)));
    // At a pixel ratio of 2 that picture holds 660 by 220 real pixels, while the painter still
    // works in 330 by 110.
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    // A new pixmap's content is undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    picture::paintSheetKeyboard(painter, sheet, layer);
    return pixmap;
}

QString layerName(const picture::CheatSheet& sheet, int layer, bool blank) {
    const QString name = model::layerTitle(layer, sheet.layerNames, qtTrId("layerCommands.layer").arg(layer));
    //% "%1 (blank)"
    return blank ? qtTrId("layersOverview.blankLayer").arg(name) : name;
}

} // namespace

LayersOverview::LayersOverview(const picture::CheatSheet& sheet, int shownLayer, QWidget* parent)
    : QDialog(parent) {
    // Named as the command that opens it.
    setWindowTitle(qtTrId("keymapCommandBar.overview.button"));
    setObjectName(QStringLiteral("layersOverview"));
    auto* column = new QVBoxLayout(this);
    auto* title = new QLabel(windowTitle(), this);
    title->setProperty("role", QStringLiteral("subtitle"));
    column->addWidget(title);
    //% "Pick a layer to edit it. Blank layers only let presses through to the layers below."
    auto* hint = new QLabel(qtTrId("layersOverview.hint"), this);
    hint->setWordWrap(true);
    column->addWidget(hint);

    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    // Counts tiles rather than layers, so gaps in the layer numbers leave no holes in the grid.
    int place = 0;
    for (const auto& [layer, bindings] : sheet.keymap.layerMap) {
        const bool blank = model::isBlankLayer(bindings);
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("overviewLayer%1").arg(layer));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const QPixmap picture = thumbnail(sheet, layer, devicePixelRatioF());
        button->setIcon(QIcon(picture));
        // Without this the picture would shrink to the style's small default icon size.
        button->setIconSize(picture.deviceIndependentSize().toSize());
        button->setText(layerName(sheet, layer, blank));
        button->setAccessibleName(button->text());
        button->setCheckable(true);
        button->setProperty("toggle", true);
        button->setChecked(layer == shownLayer);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoRaise(true);
        // The lambda needs its own copy of the layer, as it runs long after the loop. chosen_ is
        // set before accept() so the caller finds it once exec() returns.
        connect(button, &QToolButton::clicked, this, [this, layer = layer] {
            chosen_ = layer;
            accept();
        });
        // Fills row by row: place 3 lands in row 1, column 1.
        grid->addWidget(button, place / columns, place % columns);
        buttons_.push_back(button);
        ++place;
    }
    column->addLayout(grid, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    //% "Close"
    buttons->button(QDialogButtonBox::Close)->setText(qtTrId("history.close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);

    // A shown layer that is not in the keymap has no button, and the focus is then left to Qt.
    if (QToolButton* shown = layerButton(shownLayer)) {
        shown->setFocus(Qt::OtherFocusReason);
    }
}

// Matches the object name given in the constructor, so both must use the same pattern.
QToolButton* LayersOverview::layerButton(int layer) const {
    const QString name = QStringLiteral("overviewLayer%1").arg(layer);
    for (QToolButton* button : buttons_) {
        if (button->objectName() == name) {
            return button;
        }
    }
    return nullptr;
}

} // namespace ruzedor::ui
