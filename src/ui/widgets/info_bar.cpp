/*
 * Draws a message strip whose options, fixed at construction, decide which child widgets exist and
 * how the text is arranged. The severity picks the background, the icon and whether assistive
 * technology is alerted. The background is painted from the current theme on each paint, while the
 * icons are ready-made images that refreshIcons() rebuilds after a style change. The icon and
 * close button stay null when their options are off, so code using them must check.
 */
#include "ui/widgets/info_bar.h"

#include "ui/theme/icons.h"
#include "ui/widgets/accessible_roles.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace ruzedor::ui {
namespace {

QString severityIconName(Severity severity) {
    switch (severity) {
    case Severity::success:
        return QStringLiteral("checkmark_circle_filled");
    case Severity::warning:
        return QStringLiteral("warning_filled");
    case Severity::error:
        return QStringLiteral("error_circle_filled");
    case Severity::informational:
        // Leaves the switch for the return below, which also gives a value outside the enum an
        // icon.
        break;
    }
    return QStringLiteral("info_filled");
}

} // namespace

InfoBar::InfoBar(const QString& title, const QString& content, Options options, QWidget* parent)
    : QFrame(parent)
    , options_(options) {
    setAttribute(Qt::WA_StyledBackground, false);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 8, 10);
    row->setSpacing(12);
    if (options_.showIcon) {
        icon_ = new QLabel(this);
        icon_->setFixedSize(20, 20);
        row->addWidget(icon_, 0, options_.longForm ? Qt::AlignTop : Qt::AlignVCenter);
    }
    textColumn_ = options_.longForm ? static_cast<QBoxLayout*>(new QVBoxLayout)
                                    : static_cast<QBoxLayout*>(new QHBoxLayout);
    textColumn_->setSpacing(options_.longForm ? 6 : 12);
    title_ = new QLabel(title, this);
    title_->setProperty("role", QStringLiteral("strong"));
    title_->setWordWrap(true);
    title_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    textColumn_->addWidget(title_);
    content_ = new QLabel(content, this);
    content_->setWordWrap(true);
    content_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // An empty content is hidden explicitly; contentTakesLines() relies on that.
    content_->setVisible(!content.isEmpty());
    textColumn_->addWidget(content_, 1);
    row->addLayout(textColumn_, 1);
    if (options_.closable) {
        close_ = new QToolButton(this);
        close_->setAccessibleName(qtTrId("shell.close"));
        close_->setToolTip(close_->accessibleName());
        close_->setAutoRaise(true);
        row->addWidget(close_, 0, Qt::AlignTop);
        // The bar only passes the request on; hiding or deleting it is up to the receiver.
        connect(close_, &QToolButton::clicked, this, &InfoBar::closeRequested);
    }
    if (options_.severity == Severity::warning || options_.severity == Severity::error) {
        // Screen readers speak an alert when it appears, as a sighted user sees the red bar.
        exposeAsAlert(this);
    }
    setAccessibleName(title);
    setAccessibleDescription(content);
    refreshIcons();
}

void InfoBar::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    if (options_.severity == Severity::warning || options_.severity == Severity::error) {
        // Runs at each show event, so a bar hidden and shown again is announced again.
        announceAlert(this);
    }
}

QString InfoBar::title() const {
    return title_->text();
}

QString InfoBar::content() const {
    return content_->text();
}

bool InfoBar::contentTakesLines() const {
    if (content_->isHidden()) {
        return false;
    }
    // One and a half lines is the dividing mark: with a line spacing of 16 the limit is 24, so one
    // line of 16 stays below it and two lines of 32 exceed it. The answer depends on the label's
    // current width, so ask after layout.
    return content_->heightForWidth(content_->width()) > content_->fontMetrics().lineSpacing() * 3 / 2;
}

void InfoBar::setBody(QWidget* body) {
    // Joins the end of the text layout: underneath in the long form, at the right in the short
    // one. A second call adds another widget and does not replace the first.
    textColumn_->addWidget(body);
}

void InfoBar::paintEvent(QPaintEvent*) {
    const ThemeColors& theme = currentTheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset centres the one-pixel border on whole pixels, keeping it sharp and
    // inside the widget.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.fillPath(path, theme.severity(options_.severity).background);
    painter.setPen(theme.cardBorder);
    painter.drawPath(path);
}

void InfoBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange) {
        refreshIcons();
    }
    QFrame::changeEvent(event);
}

void InfoBar::refreshIcons() {
    const ThemeColors& theme = currentTheme();
    if (icon_ != nullptr) {
        icon_->setPixmap(tintedPixmap(severityIconName(options_.severity), 20,
                                      theme.severity(options_.severity).icon, devicePixelRatioF()));
    }
    if (close_ != nullptr) {
        close_->setIcon(tintedIcon(QStringLiteral("dismiss"), theme.text, 16));
    }
}

} // namespace ruzedor::ui
