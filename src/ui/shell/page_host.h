#pragma once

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

private:
    const PageFactory& factory_;
    QPointer<QWidget> page_;
    QHash<QString, QPointer<QWidget>> kept_;
};

} // namespace ruzedor::ui
