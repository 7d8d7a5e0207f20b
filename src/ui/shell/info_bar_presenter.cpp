/*
 * Keeps at most one info bar over the bottom of a host widget. Showing a bar first dismisses the
 * previous one, then builds, places and raises the new one and may start the shared timer. The
 * time-out, the close button and a replacement all end in the same dismissal, while an event
 * filter re-places the bar when the host is resized.
 */
#include "ui/shell/info_bar_presenter.h"

#include "ui/widgets/info_bar.h"

#include <QEvent>
#include <QLayout>
#include <QTimer>
#include <QWidget>

namespace ruzedor::ui {

InfoBarPresenter::InfoBarPresenter(QWidget* host)
    : QObject(host)
    , host_(host)
    , timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &InfoBarPresenter::dismiss);
    host_->installEventFilter(this);
}

void InfoBarPresenter::show(Severity severity, const QString& title, const QString& content, int milliseconds,
                            QWidget* body) {
    dismiss();
    InfoBar::Options options;
    options.severity = severity;
    options.longForm = !content.isEmpty();
    options.closable = true;
    bar_ = new InfoBar(title, content, options, host_);
    if (body != nullptr) {
        bar_->setBody(body);
    }
    connect(bar_, &InfoBar::closeRequested, this, &InfoBarPresenter::dismiss);
    place();
    bar_->show();
    bar_->raise();
    bar_->layout()->activate();
    // A cause that takes lines to explain takes longer to read than any fixed time: such a bar
    // stays until it is closed.
    if (body == nullptr && !bar_->contentTakesLines()) {
        timer_->start(milliseconds);
    }
}

void InfoBarPresenter::dismiss() {
    // A time-out left running from this bar would close the next one early.
    timer_->stop();
    if (bar_ != nullptr) {
        bar_->hide();
        // The bar's own closeRequested signal can lead here, so it must outlive this call.
        bar_->deleteLater();
        bar_ = nullptr;
    }
}

bool InfoBarPresenter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host_ && event->type() == QEvent::Resize) {
        place();
    }
    return QObject::eventFilter(watched, event);
}

void InfoBarPresenter::place() {
    if (bar_ == nullptr) {
        return;
    }
    // A 1300 wide host gives a 640 wide bar at x 330; a 220 wide one gives 188, raised to 200, at
    // x 10.
    const int width = qMin(host_->width() - 32, 640);
    bar_->setFixedWidth(qMax(width, 200));
    bar_->adjustSize();
    const int height = bar_->heightForWidth(bar_->width()) > 0 ? bar_->heightForWidth(bar_->width())
                                                               : bar_->sizeHint().height();
    bar_->setGeometry((host_->width() - bar_->width()) / 2, host_->height() - height - 24, bar_->width(),
                      height);
}

} // namespace ruzedor::ui
