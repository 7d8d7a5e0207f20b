#include "ui/pages/keymap/auto_advance_bar.h"

#include "ui/pages/keymap/key_action/key_press_capture.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/toggle_look.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_follower.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace ruzedor::ui {
namespace {

QKeySequence toggleShortcut() {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K);
}

QString activeHint() {
    //% "Press keys to bind them to the keys in turn; Esc to stop"
    return qtTrId("autoAdvanceBar.hint");
}

} // namespace

AutoAdvanceBar::AutoAdvanceBar(KeyboardPicture& picture, QWidget& shortcutScope, QWidget* parent)
    : QWidget(parent)
    , picture_(picture) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    //% "Bind by typing"
    toggle_ = new QPushButton(qtTrId("autoAdvanceBar.button"), this);
    toggle_->setCheckable(true);
    //% "Press keys on your keyboard to bind them to the keys of the picture in turn, "
    //% "from the focused key on (%1)"
    toggle_->setToolTip(
        qtTrId("autoAdvanceBar.button.tooltip").arg(toggleShortcut().toString(QKeySequence::NativeText)));
    // A click must not take the focus from the picture, which holds it while keys are captured.
    toggle_->setFocusPolicy(Qt::TabFocus);
    followCheckedState(toggle_);
    row->addWidget(toggle_, 0, Qt::AlignLeft);
    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("autoAdvanceHint"));
    hint_->setProperty("role", QStringLiteral("secondary"));
    hint_->setWordWrap(true);
    hint_->hide();
    row->addWidget(hint_, 1);

    capture_ = new KeyPressCapture(this);
    connect(toggle_, &QPushButton::toggled, this, &AutoAdvanceBar::setActive);
    auto* shortcut = new QShortcut(toggleShortcut(), &shortcutScope);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] { setActive(!isActive()); });
    connect(capture_, &KeyPressCapture::captured, this, [this](const model::KeyStroke& stroke) {
        showHint(activeHint());
        Q_EMIT keyPressed(stroke);
    });
    connect(capture_, &KeyPressCapture::unmapped, this,
            [this] { showHint(KeyPressCapture::unmappedText()); });
    connect(capture_, &KeyPressCapture::cancelled, this, [this] { setActive(false); });
    followTheme(toggle_, [this] { showToggleIcon(); });
}

bool AutoAdvanceBar::isActive() const {
    return capture_->isActive();
}

void AutoAdvanceBar::setActive(bool active) {
    toggle_->setChecked(active);
    hint_->setVisible(active);
    showToggleIcon();
    if (active == isActive()) {
        return;
    }
    if (active) {
        showHint(activeHint());
        capture_->startContinuous(&picture_);
        picture_.showFocusRing();
    } else {
        capture_->stop();
    }
}

void AutoAdvanceBar::showToggleIcon() {
    // On the accent fill of the checked look the glyph takes the colour of the text on it.
    toggle_->setIcon(tintedIcon(QStringLiteral("keyboard"),
                                toggle_->isChecked() ? currentTheme().onAccent : currentTheme().text));
}

void AutoAdvanceBar::showHint(const QString& text) {
    hint_->setText(text);
}

} // namespace ruzedor::ui
