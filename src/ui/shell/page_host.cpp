#include "ui/shell/page_host.h"

#include "ui/shell/page_factory.h"

#include <QVBoxLayout>

namespace ruzedor::ui {

PageHost::PageHost(const PageFactory& factory, QWidget* parent)
    : QWidget(parent)
    , factory_(factory) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void PageHost::showRoute(const QString& path) {
    // Pages stop watching what they watch (the online status poll) when they go away. Deleted
    // later: a route change may come from inside a signal the old page is still handling.
    if (page_ != nullptr) {
        page_->hide();
        layout()->removeWidget(page_);
        if (!factory_.isKept(page_->objectName())) {
            page_->deleteLater();
        }
    }
    page_ = factory_.isKept(path) ? kept_.value(path) : nullptr;
    if (page_ != nullptr) {
        // Hidden when it was left; the layout shows only widgets that were never hidden.
        layout()->addWidget(page_);
        page_->show();
        return;
    }
    page_ = factory_.create(path, this);
    if (page_ != nullptr) {
        page_->setObjectName(path);
        layout()->addWidget(page_);
        if (factory_.isKept(path)) {
            kept_.insert(path, page_);
        }
    }
}

} // namespace ruzedor::ui
