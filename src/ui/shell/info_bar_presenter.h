#pragma once

#include "ui/widgets/info_bar.h"

#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;

namespace ruzedor::ui {

// Shows one info bar at a time centred at the bottom of a host widget, over its content, for a
// limited time (or until its close button is pressed; a bar whose content takes more than a line
// stays until then). A new bar replaces the one shown.
class InfoBarPresenter : public QObject {
    Q_OBJECT
public:
    explicit InfoBarPresenter(QWidget* host);

    // `body`, when given, goes under the content (InfoBar::setBody); the bar then stays until closed.
    void show(Severity severity, const QString& title, const QString& content, int milliseconds,
              QWidget* body = nullptr);
    // The bar on screen, or null.
    InfoBar* current() const { return bar_; }
    void dismiss();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget* host_;
    QPointer<InfoBar> bar_;
    QTimer* timer_;
};

} // namespace ruzedor::ui
