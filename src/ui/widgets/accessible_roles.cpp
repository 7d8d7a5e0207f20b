/*
 * Gives widgets an accessible role that their class would not report. The expose functions store
 * the role in a dynamic property through setRole, and roleFactory, which Qt asks when it needs an
 * interface for a widget, reads it back and builds a matching one. Tabs get their own interface,
 * which takes name, selection and press action from the button. The announce functions only send
 * events and change no widget.
 */
#include "ui/widgets/accessible_roles.h"

#include <mutex>
#include <QAbstractButton>
#include <QAccessibleWidget>

namespace ruzedor::ui {
namespace {

// The dynamic property that carries the role the factory gives the widget.
constexpr const char* roleProperty = "ruzedorAccessibleRole";

class TabButtonAccessible : public QAccessibleWidget {
public:
    explicit TabButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::PageTab) {}

    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    // A name set explicitly on the widget wins; the fallback applies only when the base class
    // finds none. Mnemonic marks are removed, so "&Layers" is read as "Layers".
    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) {
            // Compact navigation entries show only an icon; their label is the tooltip.
            text = button()->text().isEmpty() ? button()->toolTip() : button()->text();
            text.remove(QLatin1Char('&'));
        }
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        // Read from the button on each query, so there is no copy to keep in step.
        state.selected = button()->isChecked();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && button()->isEnabled()) {
            button()->click();
        }
    }
};

// Qt calls the factory with the widget's own class name and then those of its base classes. Only
// the first is answered; null leaves the object to Qt's other factories.
QAccessibleInterface* roleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || className != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    const QVariant role = object->property(roleProperty);
    if (!role.isValid()) {
        return nullptr;
    }
    const auto value = static_cast<QAccessible::Role>(role.toInt());
    // The tab interface casts its widget to a button, so any other widget with this role gets the
    // general interface.
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button != nullptr && value == QAccessible::PageTab) {
        return new TabButtonAccessible(button);
    }
    return new QAccessibleWidget(widget, value);
}

void setRole(QWidget* widget, QAccessible::Role role) {
    static std::once_flag installed;
    // The factory is global to the process and is needed only once, however many widgets get a
    // role.
    std::call_once(installed, [] { QAccessible::installFactory(roleFactory); });
    // Must come before the query below, which may call the factory, and that reads this property.
    widget->setProperty(roleProperty, static_cast<int>(role));
    // Qt keeps the first interface it made for a widget (naming it or adding children makes one);
    // one made before the role was set is dropped, so the next query makes it with the role.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made != nullptr && made->role() != role) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace

void exposeAsTab(QAbstractButton* button) {
    setRole(button, QAccessible::PageTab);
}

void exposeAsTabList(QWidget* container, const QString& name) {
    setRole(container, QAccessible::PageTabList);
    container->setAccessibleName(name);
}

void exposeAsDialog(QWidget* widget) {
    setRole(widget, QAccessible::Dialog);
}

void exposeAsAlert(QWidget* widget) {
    setRole(widget, QAccessible::AlertMessage);
}

// The event says which state changed, not its new value; a reader then asks state(). Call this
// after the button's checked state has changed.
void announceSelection(QAbstractButton* button) {
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

void announceNameChange(QWidget* widget) {
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void announceAlert(QWidget* widget) {
    QAccessibleEvent event(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace ruzedor::ui
