#pragma once

#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace ruzedor::ui {

class ElidedLabel;

// The window's own title bar: the application icon and the window's title at the left (or an empty
// title area on the splash), extra items and the window buttons at the right. Dragging the bar moves the
// window; a double click maximizes or restores it.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    TitleBar(bool showIdentity, QWidget* parent = nullptr);

    // Adds an item (e.g. the global action menu button) before the divider and the window buttons.
    void addTrailing(QWidget* widget);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshIcon();
    void refreshTitle();

    QHBoxLayout* trailing_ = nullptr;
    QLabel* icon_ = nullptr;
    ElidedLabel* title_ = nullptr;
    QPointer<QWidget> watchedWindow_;
    QPoint dragOffset_;
    bool dragging_ = false;
};

} // namespace ruzedor::ui
