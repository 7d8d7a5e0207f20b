#pragma once

#include <QFrame>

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
    QLabel* titleLabel() const { return title_; }

private:
    QLabel* title_ = nullptr;
    QHBoxLayout* controls_ = nullptr;
};

// The title and description column shared by setting rows and expander headers.
QWidget* makeTitleColumn(const QString& title, const QString& description, QWidget* parent,
                         QLabel** titleOut);

} // namespace ruzedor::ui
