#pragma once

#include <functional>
#include <QHash>
#include <QSet>
#include <QString>

class QWidget;

namespace ruzedor::ui {

// Builds the page of each route. A page is built when the window goes to its route and destroyed
// when it leaves it, unless it is kept: a kept page, once built, lives as long as the window and
// is only hidden while another route is shown, so it keeps where the user was. Replacing one
// route's builder swaps that page everywhere.
class PageFactory {
public:
    using Builder = std::function<QWidget*(QWidget* parent)>;
    enum class Lifetime { route, window };

    void set(const QString& path, Builder builder, Lifetime lifetime = Lifetime::route) {
        builders_.insert(path, std::move(builder));
        if (lifetime == Lifetime::window) {
            kept_.insert(path);
        } else {
            kept_.remove(path);
        }
    }
    bool has(const QString& path) const { return builders_.contains(path); }
    bool isKept(const QString& path) const { return kept_.contains(path); }
    // The page of `path`, or null for a path without a page.
    QWidget* create(const QString& path, QWidget* parent) const;

private:
    QHash<QString, Builder> builders_;
    QSet<QString> kept_;
};

} // namespace ruzedor::ui
