#pragma once

#include <QObject>

namespace ruzedor::ui {

// Holds back every shortcut whose widgets all sit behind an open dialog (see isBehindDialog): the
// window's Save and Open, the keymap page's Undo, while the key action dialog or another dialog
// waits for an answer. The dialog's own shortcuts still work.
class ShortcutsBehindDialogs : public QObject {
    Q_OBJECT
public:
    // Watches the whole application's shortcuts for as long as it lives.
    explicit ShortcutsBehindDialogs(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ruzedor::ui
