#pragma once

#include <QObject>

class QWidget;

namespace ruzedor::ui {

// Remembers, per widget, whether it got the focus from the keyboard, so focus rings show for
// keyboard users only: a ring around a button that was just clicked is noise. The mark lives in
// the widget's "keyboardFocus" property, which the style sheet selects on. Focus that returns
// without a user action (a closed dialog, an activated window) keeps the widget's last mark.
class FocusCue : public QObject {
    Q_OBJECT
public:
    // Watches every widget of the application while it lives.
    explicit FocusCue(QObject* parent = nullptr);

    static constexpr const char* property = "keyboardFocus";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Whether `widget` has the focus and got it from the keyboard; for widgets that paint their own ring.
bool showsFocusCue(const QWidget* widget);

} // namespace ruzedor::ui
