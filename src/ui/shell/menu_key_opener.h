#pragma once

#include <QObject>

class QToolButton;

namespace ruzedor::ui {

// Opens a menu button's menu from the keyboard as desktop menu bars do: F10, or Alt pressed and
// released alone, while the button's window is the active one and no dialog is open over it.
class MenuKeyOpener : public QObject {
    Q_OBJECT
public:
    explicit MenuKeyOpener(QToolButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isForButtonsWindow(QObject* watched) const;
    void open();

    QToolButton& button_;
    // Alt went down with nothing else held, and nothing happened since.
    bool altAlone_ = false;
};

} // namespace ruzedor::ui
