#include "ui/shell/shortcuts_behind_dialogs.h"

#include "ui/dialogs/overlay_dialog.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QShortcut>
#include <QWidget>

namespace ruzedor::ui {
namespace {

// The widgets a shortcut belongs to: a QShortcut's parent, the widgets an action was added to.
QList<const QWidget*> ownersOf(const QObject* receiver) {
    QList<const QWidget*> owners;
    if (const auto* shortcut = qobject_cast<const QShortcut*>(receiver)) {
        if (const auto* widget = qobject_cast<const QWidget*>(shortcut->parent())) {
            owners.append(widget);
        }
    } else if (const auto* action = qobject_cast<const QAction*>(receiver)) {
        for (const QObject* object : action->associatedObjects()) {
            if (const auto* widget = qobject_cast<const QWidget*>(object)) {
                owners.append(widget);
            }
        }
    }
    return owners;
}

} // namespace

ShortcutsBehindDialogs::ShortcutsBehindDialogs(QObject* parent)
    : QObject(parent) {
    qApp->installEventFilter(this);
}

bool ShortcutsBehindDialogs::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        // A hidden owner (the closed menu that also lists an action) neither lets it through nor
        // holds it back.
        const QList<const QWidget*> owners = ownersOf(watched);
        if (!owners.isEmpty() && std::none_of(owners.begin(), owners.end(), [](const QWidget* owner) {
                return owner->isVisible() && !isBehindDialog(*owner);
            })) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ruzedor::ui
