#pragma once

#include <QToolButton>

class QAction;
class QMenu;

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

// The title bar's menu button with the File (Save, Open) and Keyboard (Upload All, Download All,
// Reset All) submenus. It asks the questions that precede an operation and starts the operation
// on the page controller; the button is disabled while an operation runs.
class GlobalActionMenu : public QToolButton {
    Q_OBJECT
public:
    explicit GlobalActionMenu(config::AppState& state, QWidget* parent = nullptr);

    QAction* historyAction() const { return history_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QAction* addItem(QMenu* menu, const QString& iconName);
    void retranslate();
    void refreshEnabled();
    void refreshIcons();
    void openFile();
    void saveFile();

    config::AppState& state_;
    QMenu* menu_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* keyboardMenu_ = nullptr;
    QAction* save_ = nullptr;
    QAction* open_ = nullptr;
    QAction* history_ = nullptr;
    QAction* upload_ = nullptr;
    QAction* download_ = nullptr;
    QAction* reset_ = nullptr;
};

} // namespace ruzedor::ui
