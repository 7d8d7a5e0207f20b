#include "ui/shell/page_host.h"

#include "ui/shell/page_factory.h"
#include "ui/widgets/page_scaffold.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace ruzedor::ui {

PageHost::PageHost(const PageFactory& factory, QWidget* parent)
    : QWidget(parent)
    , factory_(factory) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void PageHost::changeEvent(QEvent* event) {
    // One change of language sends several events, possibly from inside a control of the page.
    if (event->type() == QEvent::LanguageChange && !rebuildPending_) {
        rebuildPending_ = true;
        QTimer::singleShot(0, this, &PageHost::rebuildPages);
    }
    QWidget::changeEvent(event);
}

void PageHost::rebuildPages() {
    rebuildPending_ = false;
    const QString path = page_ != nullptr ? page_->objectName() : QString();
    for (const QPointer<QWidget>& kept : std::as_const(kept_)) {
        if (kept != nullptr && kept != page_) {
            kept->deleteLater();
        }
    }
    kept_.clear();
    if (path.isEmpty()) {
        return;
    }
    // The rebuilt page is built like the old one: the control that had focus (the language choice,
    // most likely) gets it back. Focus leaves the old page first, or hiding it would move focus on
    // as if Tab had been pressed and ring an unrelated control.
    const int focusedControl = focusedControlIndex(page_);
    if (focusedControl >= 0) {
        setFocus(Qt::OtherFocusReason);
    }
    // Not a kept page any more: showRoute lets it go like any other.
    page_->setObjectName(QString());
    showRoute(path);
    if (focusedControl >= 0 && page_ != nullptr) {
        const QList<QWidget*> controls = focusableControls(page_);
        if (focusedControl < controls.size()) {
            controls.at(focusedControl)->setFocus(Qt::OtherFocusReason);
        }
    }
}

QList<QWidget*> PageHost::focusableControls(QWidget* page) {
    QList<QWidget*> controls;
    for (QWidget* child : page->findChildren<QWidget*>()) {
        if (child->focusPolicy() != Qt::NoFocus) {
            controls.append(child);
        }
    }
    return controls;
}

int PageHost::focusedControlIndex(QWidget* page) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || !page->isAncestorOf(focused)) {
        return -1;
    }
    return static_cast<int>(focusableControls(page).indexOf(focused));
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
        if (auto* scaffold = qobject_cast<PageScaffold*>(page_)) {
            connect(scaffold, &PageScaffold::noticeRequested, this, &PageHost::noticeRequested);
        }
        page_->setObjectName(path);
        layout()->addWidget(page_);
        if (factory_.isKept(path)) {
            kept_.insert(path, page_);
        }
    }
}

} // namespace ruzedor::ui
