#pragma once

#include "ui/theme/theme_colors.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace ruzedor::ui {

class PageFactory;

// The body of the window: holds the page of the current route, built anew on every route change
// (a kept page is built once and shown again).
class PageHost : public QWidget {
    Q_OBJECT
public:
    PageHost(const PageFactory& factory, QWidget* parent = nullptr);

    void showRoute(const QString& path);
    QWidget* page() const { return page_; }

Q_SIGNALS:
    // A page asked the window's info bar to show a result.
    void noticeRequested(ruzedor::ui::Severity severity, const QString& title, const QString& content);

protected:
    // A new interface language builds the shown page again in it; kept pages are built anew when
    // next shown.
    void changeEvent(QEvent* event) override;

private:
    void rebuildPages();
    // The page's controls that take focus, in the order they were made.
    static QList<QWidget*> focusableControls(QWidget* page);
    // Where the focused control sits among them; -1 when focus is not on the page.
    static int focusedControlIndex(QWidget* page);

    const PageFactory& factory_;
    QPointer<QWidget> page_;
    QHash<QString, QPointer<QWidget>> kept_;
    bool rebuildPending_ = false;
};

} // namespace ruzedor::ui
