#pragma once

#include <functional>
#include <QHash>
#include <QString>

class QWidget;

namespace ruzedor::ui {

// Builds the page of each route. A page is built when the window goes to its route and destroyed
// when it leaves it. Replacing one route's builder swaps that page everywhere.
class PageFactory {
public:
    using Builder = std::function<QWidget*(QWidget* parent)>;

    void set(const QString& path, Builder builder) { builders_.insert(path, std::move(builder)); }
    bool has(const QString& path) const { return builders_.contains(path); }
    // The page of `path`, or null for a path without a page.
    QWidget* create(const QString& path, QWidget* parent) const;

private:
    QHash<QString, Builder> builders_;
};

} // namespace ruzedor::ui
