/*
 * Ties a callback to a widget through an event filter object that is the widget's child, so Qt
 * deletes both together.
 */
#include "ui/theme/theme_follower.h"

#include <QEvent>
#include <QWidget>

namespace ruzedor::ui {

namespace {

class ThemeFollower : public QObject {
public:
    ThemeFollower(QWidget* widget, std::function<void()> refresh)
        : QObject(widget)
        , refresh_(std::move(refresh)) {
        widget->installEventFilter(this);
        refresh_();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::StyleChange) {
            // Runs inside the event's delivery, so the callback must not restyle this same widget,
            // or it would call itself again.
            refresh_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> refresh_;
};

} // namespace

void followTheme(QWidget* widget, std::function<void()> refresh) {
    new ThemeFollower(widget, std::move(refresh));
}

} // namespace ruzedor::ui
