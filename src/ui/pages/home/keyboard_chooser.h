#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

namespace ruzedor::config {
class KeyboardChoice;
}

namespace ruzedor::ui {

// Which keyboard the tool talks to, and, while several are connected, the list to pick one
// from. Picking one holds for the session (see config::KeyboardChoice).
class KeyboardChooser : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardChooser(config::KeyboardChoice& choice, QWidget* parent = nullptr);

private:
    void showKeyboards();
    void pick(int index);

    config::KeyboardChoice& choice_;
    QLabel* inUse_ = nullptr;
    QComboBox* list_ = nullptr;
};

} // namespace ruzedor::ui
