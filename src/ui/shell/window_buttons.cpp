/*
 * Builds the three window control buttons and keeps their icons, names and tooltips in step with
 * the theme, the language and the window's state. Style and language changes reach this widget
 * through changeEvent; the window's state is watched with an event filter, because the window can
 * also be maximized by other means than these buttons. Both ways lead to refresh(), which redraws
 * the icons only for a new colour or state but sets the texts every time.
 */
#include "ui/shell/window_buttons.h"

#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace ruzedor::ui {
namespace {

// Their own border rule would hide the application's focus ring, so they bring it back.
const QString focusRing =
    QStringLiteral("QToolButton[keyboardFocus=\"true\"]:focus { border: 2px solid palette(text); }");

QToolButton* makeButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setFixedSize(46, 50);
    button->setIconSize(QSize(12, 12));
    // Reachable with Tab only: a click works the button without taking the focus from the widget
    // the user was in.
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 0; }") + focusRing);
    return button;
}

} // namespace

WindowButtons::WindowButtons(QWidget* parent)
    : QWidget(parent) {
    // Three buttons of 46 by 50 with no margins or spacing: 3 * 46 = 138. A change to the button
    // size in makeButton has to be carried over here.
    setFixedSize(138, 50);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    minimize_ = makeButton(this);
    maximize_ = makeButton(this);
    close_ = makeButton(this);
    close_->setObjectName(QStringLiteral("closeWindowButton"));
    // Setting a style sheet replaces the one from makeButton, so the base rule and the focus ring
    // are repeated beside the hover colour.
    close_->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 0; }"
                                         "QToolButton:hover { background: #C42B1C; }") +
                          focusRing);
    row->addWidget(minimize_);
    row->addWidget(maximize_);
    row->addWidget(close_);
    connect(minimize_, &QToolButton::clicked, this, [this] { window()->showMinimized(); });
    connect(maximize_, &QToolButton::clicked, this, [this] {
        if (window()->isMaximized()) {
            window()->showNormal();
        } else {
            window()->showMaximized();
        }
    });
    // close() sends the window a close event, which the window can still refuse.
    connect(close_, &QToolButton::clicked, this, [this] { window()->close(); });
    // glyphColor_ starts as an invalid colour, which differs from any valid theme colour, so this
    // first call draws the glyphs.
    refresh();
}

void WindowButtons::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::LanguageChange) {
        refresh();
    }
    QWidget::changeEvent(event);
}

bool WindowButtons::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowStateChange) {
        refresh();
    }
    return QWidget::eventFilter(watched, event);
}

void WindowButtons::showEvent(QShowEvent* event) {
    // During construction window() may still be a widget that is later put into the real window,
    // so the filter is installed on showing. Installing it again on a later show does not make it
    // run twice, since Qt keeps one entry per filter object.
    window()->installEventFilter(this);
    refresh();
    QWidget::showEvent(event);
}

void WindowButtons::refresh() {
    const QColor color = currentTheme().text;
    const bool maximized = window()->isMaximized();
    // Building, polishing and showing the window each ask again; the glyphs are drawn anew only
    // when they look different, which keeps them off the way to the window's first frame.
    if (color != glyphColor_ || maximized != glyphsMaximized_) {
        glyphColor_ = color;
        glyphsMaximized_ = maximized;
        minimize_->setIcon(tintedIcon(QStringLiteral("subtract"), color, 12));
        maximize_->setIcon(tintedIcon(
            maximized ? QStringLiteral("square_multiple") : QStringLiteral("maximize"), color, 12));
        close_->setIcon(tintedIcon(QStringLiteral("dismiss"), color, 12));
    }
    //% "Restore"
    const QString restore = qtTrId("shell.window.restore");
    //% "Maximize"
    const QString maximize = qtTrId("shell.window.maximize");
    // The middle button is named after what a click will do: on a maximized window it reads
    // Restore, otherwise Maximize.
    const std::pair<QToolButton*, QString> names[] = {
        //% "Minimize"
        {minimize_, qtTrId("shell.window.minimize")},
        {maximize_, maximized ? restore : maximize},
        //% "Close"
        {close_, qtTrId("shell.window.close")},
    };
    for (const auto& [button, name] : names) {
        button->setAccessibleName(name);
        button->setToolTip(name);
    }
}

} // namespace ruzedor::ui
