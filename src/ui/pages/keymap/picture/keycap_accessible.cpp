/*
 * Answers accessibility queries for caps and pictures through a factory registered with Qt. A
 * cap's name and description are asked of its view at each query, so no copy here can go stale.
 * Qt's focus stays on the picture while one cap carries the ring, so both interfaces combine the
 * picture's focus with its focused view to report the cap as focused.
 */
#include "ui/pages/keymap/picture/keycap_accessible.h"

#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/keycap_view.h"

#include <mutex>
#include <QAccessibleWidget>

namespace ruzedor::ui {
namespace {

class KeycapAccessible : public QAccessibleWidget {
public:
    explicit KeycapAccessible(KeycapView* view)
        : QAccessibleWidget(view, QAccessible::Button) {}

    // The cast holds because the constructor accepts only a KeycapView.
    KeycapView* view() const { return static_cast<KeycapView*>(widget()); }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return view()->spokenName();
        case QAccessible::Description:
            return view()->spokenState();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Caps of a picture take no focus themselves: the picture holds it and rings one cap.
        if (const auto* picture = qobject_cast<const KeyboardPicture*>(view()->parentWidget())) {
            state.focusable = picture->focusPolicy() != Qt::NoFocus;
            // Both conditions are needed: the picture remembers its focused view after losing the
            // focus.
            state.focused = picture->hasFocus() && picture->focusedView() == view();
        }
        return state;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override {
        auto* picture = qobject_cast<KeyboardPicture*>(view()->parentWidget());
        if (name == setFocusAction()) {
            if (picture != nullptr) {
                // The picture takes the focus before the ring moves, since it announces a cap only
                // while it has the focus itself.
                picture->setFocus(Qt::OtherFocusReason);
                picture->focusView(view());
            } else {
                view()->setFocus(Qt::OtherFocusReason);
            }
        } else if (name == pressAction()) {
            view()->activate();
        }
    }
};

class KeyboardPictureAccessible : public QAccessibleWidget {
public:
    explicit KeyboardPictureAccessible(KeyboardPicture* picture)
        : QAccessibleWidget(picture, QAccessible::Grouping) {}

    // Leads from the focused picture to the ringed cap, which Qt's own focus does not know about;
    // without focus or a ringed cap the default answer stands.
    QAccessibleInterface* focusChild() const override {
        const auto* picture = static_cast<const KeyboardPicture*>(widget());
        if (picture->hasFocus() && picture->focusedView() != nullptr) {
            return QAccessible::queryAccessibleInterface(picture->focusedView());
        }
        return QAccessibleWidget::focusChild();
    }
};

// Qt asks with the object's class name and then with those of its base classes, so a subclass such
// as LayerKeyView is matched when KeycapView's name comes up. Null leaves the object to other
// factories.
QAccessibleInterface* keycapFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(KeycapView::staticMetaObject.className())) {
        if (auto* view = qobject_cast<KeycapView*>(object)) {
            return new KeycapAccessible(view);
        }
    }
    if (className == QLatin1String(KeyboardPicture::staticMetaObject.className())) {
        if (auto* picture = qobject_cast<KeyboardPicture*>(object)) {
            return new KeyboardPictureAccessible(picture);
        }
    }
    return nullptr;
}

} // namespace

// The constructors of both widgets call this, so the factory is in place whichever is built first.
void installKeycapAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(keycapFactory); });
}

} // namespace ruzedor::ui
