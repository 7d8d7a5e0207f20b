/*
 * Pairs a number field with an optional slider and keeps both on one value. display() stores a
 * value and writes it to both controls; report() tells listeners. User changes, through the slider
 * or commitText(), call both, while setValue() only displays and so emits nothing.
 */
#include "ui/widgets/number_box.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>

namespace ruzedor::ui {

std::optional<int> committedNumber(const QString& text, int minimum, int maximum) {
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (!ok) {
        return std::nullopt;
    }
    // Parsed as 64 bits so a number too large for int is clamped: in a range of 1 to 100,
    // 5000000000 gives 100. Empty text gives no number.
    return static_cast<int>(qBound(qlonglong{minimum}, number, qlonglong{maximum}));
}

NumberBox::NumberBox(Range range, bool withSlider, QWidget* parent)
    : QWidget(parent)
    , range_(range)
    , value_(range.minimum) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (withSlider) {
        auto* minimumLabel = new QLabel(QString::number(range_.minimum), this);
        row->addWidget(minimumLabel);
        slider_ = new QSlider(Qt::Horizontal, this);
        slider_->setObjectName(QStringLiteral("numberSlider"));
        slider_->setRange(range_.minimum, range_.maximum);
        slider_->setSingleStep(range_.sliderStep);
        slider_->setPageStep(range_.sliderStep * 10);
        slider_->setMinimumWidth(60);
        slider_->setFocusPolicy(Qt::StrongFocus);
        row->addWidget(slider_, 1);
        row->addWidget(new QLabel(QString::number(range_.maximum), this));
        connect(slider_, &QSlider::valueChanged, this, [this](int position) {
            // Snap to the slider's divisions, counted from the minimum.
            const int step = qMax(1, range_.sliderStep);
            // Adding half a step rounds to the nearest division: with minimum 10 and step 5,
            // position 18 gives 10 + (8 + 2) / 5 * 5 = 20, and 17 gives 15. The cap below matters
            // when the range is not a whole number of steps.
            const int snapped = range_.minimum + (position - range_.minimum + step / 2) / step * step;
            const int value = qMin(snapped, range_.maximum);
            display(value);
            report(value);
        });
    }
    edit_ = new QLineEdit(this);
    edit_->setFixedWidth(100);
    // Nine digits always fit an int, and a minus sign cannot be typed.
    edit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edit_));
    edit_->installEventFilter(this);
    row->addWidget(edit_);
    connect(edit_, &QLineEdit::editingFinished, this, &NumberBox::commitText);
    display(value_);
}

void NumberBox::setValue(int value) {
    display(qBound(range_.minimum, value, range_.maximum));
}

void NumberBox::setAccessibleLabel(const QString& label) {
    edit_->setAccessibleName(label);
    if (slider_ != nullptr) {
        slider_->setAccessibleName(label);
    }
}

void NumberBox::commitText() {
    const std::optional<int> committed = committedNumber(edit_->text(), range_.minimum, range_.maximum);
    if (!committed) {
        // Without a number value_ stays as it was and nothing is reported.
        return;
    }
    display(*committed);
    report(*committed);
}

void NumberBox::display(int value) {
    value_ = value;
    edit_->setText(QString::number(value));
    if (slider_ != nullptr) {
        // Without the blocker, moving the handle would run the slider's slot again, which would
        // snap and report a value set by code.
        const QSignalBlocker blocker(slider_);
        slider_->setValue(value);
    }
}

void NumberBox::report(int value) {
    Q_EMIT valueChanged(value);
}

void NumberBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        // Text that was never committed gives way to the last value.
        display(value_);
    }
    QWidget::changeEvent(event);
}

bool NumberBox::eventFilter(QObject* watched, QEvent* event) {
    // While the box has the focus, a press anywhere else commits it: clicks on labels or empty
    // space take no focus themselves, so the box would otherwise keep its uncommitted text.
    if (watched == edit_ && event->type() == QEvent::FocusIn) {
        // The application-wide filter is needed only while editing, so losing the focus removes
        // it.
        qApp->installEventFilter(this);
    } else if (watched == edit_ && event->type() == QEvent::FocusOut) {
        qApp->removeEventFilter(this);
    } else if (event->type() == QEvent::MouseButtonPress && edit_->hasFocus()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget != edit_ && !edit_->isAncestorOf(widget)) {
            // Losing the focus makes the field emit editingFinished, which runs commitText().
            edit_->clearFocus();
        }
    }
    // The press is not consumed, so it still reaches the widget under the pointer.
    return QWidget::eventFilter(watched, event);
}

} // namespace ruzedor::ui
