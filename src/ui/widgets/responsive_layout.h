#pragma once

#include <QObject>
#include <QPointer>

class QBoxLayout;
class QWidget;

namespace ruzedor::ui {

// Lays a row out as a column while the window is narrower than a breakpoint, so text and controls
// stay readable at the window's minimum size instead of being cut off. The window's width decides
// (not the row's own, which its contents would hold wide).
class ResponsiveLayout : public QObject {
    Q_OBJECT
public:
    // The width below which rows stack.
    static constexpr int defaultBreakpoint = 760;

    // Watches `host` (which owns this object) and its window, and switches `layout` between
    // left-to-right and top-to-bottom.
    ResponsiveLayout(QWidget* host, QBoxLayout* layout, int windowBreakpoint = defaultBreakpoint);

Q_SIGNALS:
    void stackedChanged(bool stacked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* window);
    void apply(int windowWidth);

    QWidget* host_;
    QBoxLayout* layout_;
    int breakpoint_;
    QPointer<QWidget> window_;
    bool stacked_ = false;
};

} // namespace ruzedor::ui
