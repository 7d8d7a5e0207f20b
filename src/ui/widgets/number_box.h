#pragma once

#include <optional>
#include <QWidget>

class QLabel;
class QLineEdit;
class QSlider;

namespace ruzedor::ui {

// The value a typed text commits to: none when the text is not a whole number, otherwise the
// number clamped into [minimum, maximum].
std::optional<int> committedNumber(const QString& text, int minimum, int maximum);

// A 100-wide digits-only box showing a whole number in a range, optionally preceded by the minimum,
// a slider and the maximum. Typed text is committed on Enter or when the focus leaves the box
// (also by a click elsewhere); the committed value is clamped into the range and shown.
class NumberBox : public QWidget {
    Q_OBJECT
public:
    struct Range {
        int minimum = 0;
        int maximum = 0;
        // Slider step; 1 for a continuous slider.
        int sliderStep = 1;
    };

    NumberBox(Range range, bool withSlider, QWidget* parent = nullptr);

    int value() const { return value_; }
    // Shows a value from outside (clamped into the range), without reporting it.
    void setValue(int value);
    void setAccessibleLabel(const QString& label);

    QLineEdit* textBox() const { return edit_; }

Q_SIGNALS:
    void valueChanged(int value);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commitText();
    void display(int value);
    void report(int value);

    Range range_;
    int value_ = 0;
    QLineEdit* edit_ = nullptr;
    QSlider* slider_ = nullptr;
};

} // namespace ruzedor::ui
