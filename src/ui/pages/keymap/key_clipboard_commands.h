#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace ruzedor::config {
class LayersEditor;
}

namespace ruzedor::ui {

class LayerPicture;

// Copy, Cut, Paste and Clear of the key the layer picture's focus ring is on: Ctrl+C, Ctrl+X,
// Ctrl+V and Delete while the picture has the focus, and a context menu on a cap (the key under
// the pointer, or the focused one from the keyboard's menu key) that moves the focus ring there
// first. The binding travels through the system clipboard in the palette's drag format, so a paste
// makes the checks a drop makes. Each command is one undo step.
class KeyClipboardCommands : public QObject {
    Q_OBJECT
public:
    KeyClipboardCommands(LayerPicture& picture, config::LayersEditor& editor, QObject* parent = nullptr);

    QMenu* menu() const { return menu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addCommand(const QString& text, const QKeySequence& shortcut, const QString& name,
                        void (KeyClipboardCommands::*command)(int keymapIndex));
    void copy(int keymapIndex);
    void cut(int keymapIndex);
    void paste(int keymapIndex);
    void clear(int keymapIndex);
    void followClipboard();

    LayerPicture& picture_;
    config::LayersEditor& editor_;
    QMenu* menu_ = nullptr;
    QAction* paste_ = nullptr;
};

} // namespace ruzedor::ui
