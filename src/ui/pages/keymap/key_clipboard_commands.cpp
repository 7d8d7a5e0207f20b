/*
 * Puts the same four actions into the picture widget, for their shortcuts, and into a context
 * menu. Both routes end in one handler that runs the command on the key focused at that moment,
 * which is why the event filter moves the focus before it opens the menu. Copy and paste meet only
 * in the system clipboard, while clear and paste change the keymap. Paste is enabled by what the
 * clipboard holds, checked at the start, on each change signal and before the menu opens.
 */
#include "ui/pages/keymap/key_clipboard_commands.h"

#include "config/edits/layers_editor.h"
#include "model/behavior/behavior_drop.h"
#include "model/records/key_rearrangement.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/layer_picture.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace ruzedor::ui {

// Both references must outlive this object. The menu is a child of the picture widget and is
// deleted with it.
KeyClipboardCommands::KeyClipboardCommands(LayerPicture& picture, config::LayersEditor& editor,
                                           QObject* parent)
    : QObject(parent)
    , picture_(picture)
    , editor_(editor) {
    menu_ = new QMenu(picture_.picture());
    menu_->setObjectName(QStringLiteral("keyContextMenu"));
    //% "Copy"
    addCommand(qtTrId("keyCommands.copy"), QKeySequence::Copy, QStringLiteral("copyKeyAction"),
               &KeyClipboardCommands::copy);
    //% "Cut"
    addCommand(qtTrId("keyCommands.cut"), QKeySequence::Cut, QStringLiteral("cutKeyAction"),
               &KeyClipboardCommands::cut);
    //% "Paste"
    paste_ = addCommand(qtTrId("keyCommands.paste"), QKeySequence::Paste, QStringLiteral("pasteKeyAction"),
                        &KeyClipboardCommands::paste);
    menu_->addSeparator();
    //% "Clear"
    QAction* clear = addCommand(qtTrId("keyCommands.clear"), QKeySequence(Qt::Key_Delete),
                                QStringLiteral("clearKeyAction"), &KeyClipboardCommands::clear);
    //% "Make the key transparent: the layer below decides what it does."
    clear->setStatusTip(qtTrId("keyCommands.clear.tip"));
    // Menus show no tool tips by default, so the tip needs the switch below as well.
    clear->setToolTip(clear->statusTip());
    menu_->setToolTipsVisible(true);
    picture_.picture()->installEventFilter(this);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &KeyClipboardCommands::followClipboard);
    // Must come after the commands are added, as it uses paste_.
    followClipboard();
}

// The menu owns the action; the picture only lists it, which is what lets Qt::WidgetShortcut fire
// while the picture has the focus.
QAction* KeyClipboardCommands::addCommand(const QString& text, const QKeySequence& shortcut,
                                          const QString& name,
                                          void (KeyClipboardCommands::*command)(int keymapIndex)) {
    auto* action = new QAction(text, menu_);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // Only while the picture has the focus: elsewhere these keys belong to text boxes.
    action->setShortcutContext(Qt::WidgetShortcut);
    KeyboardPicture* picture = picture_.picture();
    picture->addAction(action);
    menu_->addAction(action);
    connect(action, &QAction::triggered, this, [this, picture, command] {
        // A command from the keyboard shows which key it acted on.
        picture->showFocusRing();
        if (picture->focusedIndex() >= 0) {
            (this->*command)(picture->focusedIndex());
        }
    });
    return action;
}

// Handles context menu requests only and consumes each of them; other events pass on.
bool KeyClipboardCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu) {
        return QObject::eventFilter(watched, event);
    }
    auto* request = static_cast<QContextMenuEvent*>(event);
    KeyboardPicture* picture = picture_.picture();
    // A request from the keyboard keeps the focused key. One from the pointer must hit a cap, and
    // a miss is swallowed without a menu.
    if (request->reason() != QContextMenuEvent::Keyboard) {
        const int slot = picture->geometry().keyAt(request->pos());
        if (slot < 0) {
            return true;
        }
        // keyAt gives a place in the geometry's key list, which has to be turned into the keymap
        // index the focus works with.
        picture->focusKey(picture->geometry().keys()[static_cast<std::size_t>(slot)].keymapIndex);
    }
    followClipboard();
    // From the keyboard the menu opens at the middle of the focused cap, as the pointer may be
    // elsewhere.
    const QPoint where = request->reason() == QContextMenuEvent::Keyboard && picture->focusedIndex() >= 0
                             ? picture->keyAt(picture->focusedIndex())->geometry().center()
                             : request->pos();
    menu_->popup(picture->mapToGlobal(where));
    return true;
}

// The custom format is what paste looks for; the plain text lets other programs receive something
// readable. The clipboard takes ownership of the data.
void KeyClipboardCommands::copy(int keymapIndex) {
    const model::Behavior behavior = editor_.keyBehavior({picture_.layer(), keymapIndex});
    auto* data = new QMimeData;
    data->setData(model::behaviorMimeType(), model::behaviorDragPayload(behavior));
    data->setText(behavior.toString());
    QGuiApplication::clipboard()->setMimeData(data);
}

// Copy has to run first, since clear replaces the binding it reads. Only clear edits the keymap.
void KeyClipboardCommands::cut(int keymapIndex) {
    copy(keymapIndex);
    clear(keymapIndex);
}

void KeyClipboardCommands::paste(int keymapIndex) {
    LayerKeyView* view = picture_.keyView(keymapIndex);
    if (view != nullptr) {
        // As a drop of the palette: the same checks, one edit.
        view->dropData(QGuiApplication::clipboard()->mimeData());
    }
}

void KeyClipboardCommands::clear(int keymapIndex) {
    const model::KeyPosition position{picture_.layer(), keymapIndex};
    editor_.applyKeyEdits(model::keyBindingEdits(editor_.editedLayerMap(), position, model::clearedBinding()),
                          QStringLiteral("clear key"));
}

// Plain text from another program lacks the binding format and leaves Paste off, which also
// disables its shortcut.
void KeyClipboardCommands::followClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    paste_->setEnabled(data != nullptr && data->hasFormat(model::behaviorMimeType()));
}

} // namespace ruzedor::ui
