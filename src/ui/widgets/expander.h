#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace ruzedor::ui {

// A card whose header (title, description, controls at the right and a chevron) opens and
// closes a body underneath: a click anywhere on the header that its controls do not take
// toggles it, as the chevron does.
class Expander : public QFrame {
    Q_OBJECT
public:
    Expander(const QString& title, const QString& description, QWidget* parent = nullptr);

    // Adds a control beside the chevron. A header with controls stacks under its title on a narrow
    // window; one without keeps the chevron beside the (wrapping) title.
    void addHeaderControl(QWidget* control);
    // The body's layout; its inner margin is 16.
    QVBoxLayout* bodyLayout() const { return bodyLayout_; }

    bool isExpanded() const;
    void setExpanded(bool expanded);

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refreshChevron();
    bool onHeader(const QMouseEvent* event) const;

    QWidget* header_ = nullptr;
    QHBoxLayout* headerRow_ = nullptr;
    QHBoxLayout* headerControls_ = nullptr;
    QToolButton* toggle_ = nullptr;
    QFrame* body_ = nullptr;
    QVBoxLayout* bodyLayout_ = nullptr;
    bool headerPressed_ = false;
};

} // namespace ruzedor::ui
