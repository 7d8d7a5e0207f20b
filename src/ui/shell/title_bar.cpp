#include "ui/shell/title_bar.h"

#include "ui/shell/window_buttons.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"
#include "ui/widgets/elided_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

namespace ruzedor::ui {

TitleBar::TitleBar(bool showIdentity, QWidget* parent)
    : QWidget(parent) {
    setProperty("role", QStringLiteral("titleBar"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(50);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 0, 0);
    row->setSpacing(10);
    if (showIdentity) {
        icon_ = new QLabel(this);
        icon_->setFixedSize(24, 24);
        row->addWidget(icon_);
        title_ = new ElidedLabel(this);
        title_->setProperty("role", QStringLiteral("appTitle"));
        row->addWidget(title_, 0, Qt::AlignVCenter);
        refreshTitle();
        refreshIcon();
    }
    // The stretch gives way before the title does; a long title is cut only on a narrow window.
    row->addStretch(1);
    trailing_ = new QHBoxLayout;
    trailing_->setSpacing(4);
    row->addLayout(trailing_);
    if (showIdentity) {
        auto* divider = new QFrame(this);
        divider->setProperty("role", QStringLiteral("vdivider"));
        divider->setFixedHeight(24);
        row->addWidget(divider);
    }
    row->addWidget(new WindowButtons(this));
}

void TitleBar::addTrailing(QWidget* widget) {
    trailing_->addWidget(widget);
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return QWidget::mousePressEvent(event);
    }
    // Prefer the window manager's own move; fall back to moving the window ourselves.
    QWindow* handle = window()->windowHandle();
    if (handle != nullptr && handle->startSystemMove()) {
        return;
    }
    dragging_ = true;
    dragOffset_ = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void TitleBar::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && !window()->isMaximized()) {
        window()->move(event->globalPosition().toPoint() - dragOffset_);
    }
    QWidget::mouseMoveEvent(event);
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        window()->isMaximized() ? window()->showNormal() : window()->showMaximized();
    }
}

void TitleBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange) {
        refreshIcon();
    }
    QWidget::changeEvent(event);
}

void TitleBar::showEvent(QShowEvent* event) {
    // The bar is built before it is put into its window, so it finds the window when shown.
    if (title_ != nullptr && window() != watchedWindow_) {
        if (watchedWindow_ != nullptr) {
            watchedWindow_->removeEventFilter(this);
        }
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
        refreshTitle();
    }
    QWidget::showEvent(event);
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::WindowTitleChange) {
        refreshTitle();
    }
    return QWidget::eventFilter(watched, event);
}

void TitleBar::refreshTitle() {
    // The window's title names the virtual keyboard's state file when one stands in for the keyboard.
    const QString windowTitle = window() != this ? window()->windowTitle() : QString();
    title_->setFullText(windowTitle.isEmpty() ? QStringLiteral("Ruzedor Tool") : windowTitle);
}

void TitleBar::refreshIcon() {
    if (icon_ == nullptr) {
        return;
    }
    const QIcon appIcon(QStringLiteral(":/icon/app_icon.svg"));
    const QPixmap pixmap = appIcon.pixmap(QSize(24, 24), devicePixelRatioF());
    // A glyph in the text colour stands in when the icon file cannot be loaded.
    icon_->setPixmap(pixmap.isNull() ? tintedPixmap(QStringLiteral("keyboard"), 24, currentTheme().text,
                                                    devicePixelRatioF())
                                     : pixmap);
}

} // namespace ruzedor::ui
