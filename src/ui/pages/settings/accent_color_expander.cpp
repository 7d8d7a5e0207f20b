#include "ui/pages/settings/accent_color_expander.h"

#include "app/settings/accent_palette.h"
#include "app/settings/app_theme_notifier.h"
#include "ui/pages/settings/accent_palette_button.h"
#include "ui/theme/theme_controller.h"
#include "ui/widgets/flow_layout.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace ruzedor::ui {
namespace {

QString colorName(app::AccentColorType color) {
    const QByteArray id =
        QByteArrayLiteral("accentColor.") + app::accentColorTypeTexts.at(static_cast<std::size_t>(color));
    return qtTrId(id.constData());
}

} // namespace

AccentColorExpander::AccentColorExpander(app::AppThemeNotifier& settings, QWidget* parent)
    //% "Accent Color"
    : Expander(qtTrId("settingsTheme.accentColor.title"), QString(), parent)
    , settings_(settings) {
    swatch_ = new QWidget(this);
    swatch_->setFixedSize(25, 25);
    //% "Accent color in use"
    swatch_->setAccessibleName(qtTrId("settingsTheme.accentColor.swatch"));
    addHeaderControl(swatch_);
    mode_ = new QComboBox(this);
    for (const app::AccentColorMode mode : {app::AccentColorMode::system, app::AccentColorMode::manual}) {
        const QByteArray id = QByteArrayLiteral("accentColorMode.") +
                              app::accentColorModeTexts.at(static_cast<std::size_t>(mode));
        mode_->addItem(qtTrId(id.constData()), static_cast<int>(mode));
    }
    mode_->setAccessibleName(qtTrId("settingsTheme.accentColor.title"));
    addHeaderControl(mode_);

    auto* palette = new QWidget(this);
    auto* flow = new FlowLayout(palette, 8);
    for (int index = 0; index < static_cast<int>(app::accentColorTypeTexts.size()); ++index) {
        const auto color = static_cast<app::AccentColorType>(index);
        auto* button =
            new AccentPaletteButton(toShades(app::namedAccentPalette(color)), colorName(color), palette);
        flow->addWidget(button);
        buttons_.push_back(button);
        connect(button, &AccentPaletteButton::clicked, this,
                [this, color] { settings_.setAccentColor(color); });
    }
    bodyLayout()->addWidget(palette);

    connect(mode_, &QComboBox::activated, this, [this](int index) {
        settings_.setAccentColorMode(static_cast<app::AccentColorMode>(mode_->itemData(index).toInt()));
    });
    connect(&settings_, &app::AppThemeNotifier::changed, this, &AccentColorExpander::refresh);
    setExpanded(settings_.settings().accentColorMode == app::AccentColorMode::manual);
    refresh();
}

void AccentColorExpander::refresh() {
    const app::AppThemeSettings& current = settings_.settings();
    const QSignalBlocker blocker(mode_);
    mode_->setCurrentIndex(mode_->findData(static_cast<int>(current.accentColorMode)));
    const QColor accent = toShades(settings_.effectiveAccentColor())[3];
    swatch_->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(accent.name()));
    const bool manual = current.accentColorMode == app::AccentColorMode::manual;
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        buttons_[index]->setMarked(manual &&
                                   static_cast<int>(index) == static_cast<int>(current.accentColor));
    }
}

} // namespace ruzedor::ui
