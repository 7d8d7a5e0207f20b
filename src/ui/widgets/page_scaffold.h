#pragma once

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
    QScrollArea* scrollArea() const { return scroll_; }
    QLabel* titleLabel() const { return title_; }

Q_SIGNALS:
    // The window became narrow (the header stacks) or wide again.
    void narrowChanged(bool narrow);

private:
    QLabel* title_ = nullptr;
    QHBoxLayout* header_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QVBoxLayout* body_ = nullptr;
};

} // namespace ruzedor::ui
