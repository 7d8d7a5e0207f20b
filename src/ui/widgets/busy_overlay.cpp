#include "ui/widgets/busy_overlay.h"

#include "ui/theme/theme_colors.h"
#include "ui/widgets/accessible_roles.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QSvgRenderer>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace ruzedor::ui {

// The loading logo, turning one full turn every 2 seconds while shown.
class BusyOverlay::Spinner : public QWidget {
public:
    explicit Spinner(QWidget* parent)
        : QWidget(parent)
        , renderer_(QStringLiteral(":/icon/loading_logo.svg"), this)
        , animation_(new QVariantAnimation(this)) {
        setFixedSize(100, 100);
        animation_->setStartValue(0.0);
        animation_->setEndValue(360.0);
        animation_->setDuration(2000);
        animation_->setLoopCount(-1);
        connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            angle_ = value.toDouble();
            update();
        });
    }
    void start() { animation_->start(); }
    void stop() { animation_->stop(); }
    bool running() const { return animation_->state() == QAbstractAnimation::Running; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(width() / 2.0, height() / 2.0);
        painter.rotate(angle_);
        painter.translate(-width() / 2.0, -height() / 2.0);
        renderer_.render(&painter, QRectF(rect()));
    }

private:
    QSvgRenderer renderer_;
    QVariantAnimation* animation_;
    double angle_ = 0;
};

BusyOverlay::BusyOverlay(const QString& message, QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(24);
    column->addStretch(1);
    spinner_ = new Spinner(this);
    column->addWidget(spinner_, 0, Qt::AlignHCenter);
    message_ = new QLabel(message, this);
    message_->setStyleSheet(QStringLiteral("color: white; font-size: 16px;"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    // The full column width: the layout measures a wrapped label's height at the width it gives
    // it, while an aligned label would get a narrower one and lose its lines' top and bottom.
    column->addWidget(message_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("busyProgress"));
    progress_->setTextVisible(false);
    progress_->setFixedWidth(320);
    progress_->setAccessibleName(message);
    // The overlay takes the focus while it shows, as a modal dialog would: screen readers read its
    // message then.
    exposeAsDialog(this);
    setAccessibleName(message);
    column->addWidget(progress_, 0, Qt::AlignHCenter);
    progressText_ = new QLabel(this);
    progressText_->setObjectName(QStringLiteral("busyProgressCaption"));
    progressText_->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    column->addWidget(progressText_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    setProgress(0, 0);
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    hide();
}

QString BusyOverlay::message() const {
    return message_->text();
}

void BusyOverlay::setProgress(int done, int planned, const QString& caption) {
    const bool known = planned > 0;
    progress_->setVisible(known);
    progressText_->setVisible(known);
    if (known) {
        progress_->setRange(0, planned);
        progress_->setValue(qBound(0, done, planned));
        //% "%1 of %2 commands"
        progressText_->setText(
            caption.isEmpty() ? qtTrId("shell.busy.progress").arg(progress_->value()).arg(planned) : caption);
    }
}

bool BusyOverlay::isAnimating() const {
    return spinner_->running();
}

bool BusyOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

void BusyOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), currentTheme().overlay);
}

void BusyOverlay::showEvent(QShowEvent* event) {
    raise();
    spinner_->start();
    // Keep keyboard focus away from the covered page while busy.
    QWidget* focused = QApplication::focusWidget();
    if (focused != this && focused != nullptr && focused->window() == window()) {
        focusBefore_ = focused;
    }
    setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(event);
}

void BusyOverlay::hideEvent(QHideEvent* event) {
    spinner_->stop();
    // Hand focus back ourselves: left to Qt, it moves on as if by Tab and rings the next control
    // in the chain (a title bar button) although nobody pressed a key.
    if (hasFocus()) {
        QWidget* back = focusBefore_.data();
        if (back != nullptr && back->isVisible() && back->isEnabled()) {
            back->setFocus(Qt::OtherFocusReason);
        } else {
            window()->setFocus(Qt::OtherFocusReason);
        }
    }
    focusBefore_.clear();
    QWidget::hideEvent(event);
}

} // namespace ruzedor::ui
