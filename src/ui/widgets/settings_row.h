#pragma once

#include <QFrame>
#include <QPointer>

class QAbstractButton;
class QHBoxLayout;
class QLabel;

namespace ruzedor::ui {

// A rounded card with a bold title and an optional description at the left and controls at the right.
class SettingsRow : public QFrame {
    Q_OBJECT
public:
    SettingsRow(const QString& title, const QString& description, QWidget* parent = nullptr);

    // Adds a control at the right, after the ones added before.
    void addControl(QWidget* control);
    // A row that stands for one action (open the licences): a click anywhere on it clicks `button`.
    void setClickTarget(QAbstractButton* button);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* title_ = nullptr;
    QPointer<QAbstractButton> clickTarget_;
    QHBoxLayout* controls_ = nullptr;
};

// The title and description column shared by setting rows and expander headers.
QWidget* makeTitleColumn(const QString& title, const QString& description, QWidget* parent,
                         QLabel** titleOut);

} // namespace ruzedor::ui
