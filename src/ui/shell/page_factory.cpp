/*
 * Builds a route's page through its registered builder, which receives the given parent.
 */
#include "ui/shell/page_factory.h"

namespace ruzedor::ui {

QWidget* PageFactory::create(const QString& path, QWidget* parent) const {
    const auto found = builders_.find(path);
    return found == builders_.end() ? nullptr : (*found)(parent);
}

} // namespace ruzedor::ui
