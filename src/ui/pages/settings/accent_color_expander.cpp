/*
 * Lets the user choose between the system accent colour and a named one. The controls only write
 * to the theme preferences; their `changed` signal brings the result back through `refresh`, which
 * sets the mode box, the swatch and the marked button together. A change made elsewhere therefore
 * shows up here in the same way. The position of a button in `buttons_` equals the enum value of
 * its colour, and both the construction and the marking depend on that.
 */
#include "ui/pages/settings/accent_color_expander.h"

#include "preferences/accent_palette.h"
#include "preferences/theme_preferences.h"
#include "ui/pages/settings/accent_palette_button.h"
#include "ui/theme/theme_controller.h"
#include "ui/widgets/flow_layout.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace ruzedor::ui {
namespace {

QString colorName(preferences::AccentColorType color) {
    // The enum value is the index into the text table, so enum and table must keep the same order.
    // The text is also the end of the translation id, and `at` throws for a value beyond the
    // table.
    const QByteArray id = QByteArrayLiteral("accentColor.") +
                          preferences::accentColorTypeTexts.at(static_cast<std::size_t>(color));
    return qtTrId(id.constData());
}

} // namespace

AccentColorExpander::AccentColorExpander(preferences::ThemePreferences& settings, QWidget* parent)
    //% "Accent Color"
    : Expander(qtTrId("settingsTheme.accentColor.title"), QString(), parent)
    , settings_(settings) {
    swatch_ = new QWidget(this);
    swatch_->setFixedSize(25, 25);
    //% "Accent color in use"
    swatch_->setAccessibleName(qtTrId("settingsTheme.accentColor.swatch"));
    addHeaderControl(swatch_);
    mode_ = new QComboBox(this);
    mode_->setObjectName(QStringLiteral("accentModeBox"));
    for (const preferences::AccentColorMode mode :
         {preferences::AccentColorMode::system, preferences::AccentColorMode::manual}) {
        const QByteArray id = QByteArrayLiteral("accentColorMode.") +
                              preferences::accentColorModeTexts.at(static_cast<std::size_t>(mode));
        mode_->addItem(qtTrId(id.constData()), static_cast<int>(mode));
    }
    mode_->setAccessibleName(qtTrId("settingsTheme.accentColor.title"));
    addHeaderControl(mode_);

    auto* palette = new QWidget(this);
    auto* flow = new FlowLayout(palette, 8);
    // Runs over the table of texts, so a colour added to the enum gets a button only once it has
    // its text there.
    for (int index = 0; index < static_cast<int>(preferences::accentColorTypeTexts.size()); ++index) {
        const auto color = static_cast<preferences::AccentColorType>(index);
        auto* button = new AccentPaletteButton(toShades(preferences::namedAccentPalette(color)),
                                               colorName(color), palette);
        button->setObjectName(QStringLiteral("accentPaletteButton"));
        flow->addWidget(button);
        buttons_.push_back(button);
        // A click on a colour means that colour, whichever mode was chosen before.
        connect(button, &AccentPaletteButton::clicked, this,
                [this, color] { settings_.chooseAccentColor(color); });
    }
    bodyLayout()->addWidget(palette);

    // `activated` comes only from a choice by the user, so setting the index in `refresh` does not
    // write the mode back to the preferences.
    connect(mode_, &QComboBox::activated, this, [this](int index) {
        settings_.setAccentColorMode(
            static_cast<preferences::AccentColorMode>(mode_->itemData(index).toInt()));
    });
    connect(&settings_, &preferences::ThemePreferences::changed, this, &AccentColorExpander::refresh);
    // Decided once from the stored mode: open if the named colours are in use. Later mode changes
    // leave the body as the user has it.
    setExpanded(settings_.settings().accentColorMode == preferences::AccentColorMode::manual);
    // The signal reports later changes only, so the first state has to be read here.
    refresh();
}

void AccentColorExpander::refresh() {
    const preferences::AppThemeSettings& current = settings_.settings();
    const QSignalBlocker blocker(mode_);
    mode_->setCurrentIndex(mode_->findData(static_cast<int>(current.accentColorMode)));
    const QColor accent = toShades(settings_.effectiveAccentColor())[3];
    swatch_->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(accent.name()));
    const bool manual = current.accentColorMode == preferences::AccentColorMode::manual;
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        // In system mode no button is marked, even though the settings still hold a named colour.
        // In manual mode a stored colour with value 2 marks the third button.
        buttons_[index]->setMarked(manual &&
                                   static_cast<int>(index) == static_cast<int>(current.accentColor));
    }
}

} // namespace ruzedor::ui
