#pragma once

#include "ui/theme/theme_colors.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace ruzedor::ui {

// The frame of every page: a header with the page title (and room for a command bar at its right)
// above a scrolling body.
class PageScaffold : public QWidget {
    Q_OBJECT
public:
    explicit PageScaffold(const QString& title, QWidget* parent = nullptr);

    void setHeaderTrailing(QWidget* widget);
    QVBoxLayout* bodyLayout() const { return body_; }

Q_SIGNALS:
    // The window became narrow (the header stacks) or wide again.
    void narrowChanged(bool narrow);
    // A result for the window's info bar (a page's own command that is no keyboard operation).
    void noticeRequested(ruzedor::ui::Severity severity, const QString& title, const QString& content);

private:
    QLabel* title_ = nullptr;
    QHBoxLayout* header_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QVBoxLayout* body_ = nullptr;
};

} // namespace ruzedor::ui
