/*
 * A 10 ms timer looks for visible ContentDialogs among the top-level widgets and answers the first
 * one found by clicking a button or sending a key. This works while the code under test is blocked
 * inside a dialog, because the dialog's own event loop still delivers the timer's events. A
 * pending whileOpen_ action takes up a poll of its own, and the answer follows on a later one.
 */
#include "support/dialog_driver.h"

#include "support/child_widget.h"
#include "ui/dialogs/content_dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace ruzedor::ui::test {

DialogDriver::DialogDriver(Answer answer)
    : answer_(answer)
    , timer_(new QTimer) {
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { poll(); });
    timer_->start(10);
}

DialogDriver::~DialogDriver() {
    delete timer_;
}

void DialogDriver::poll() {
    QList<ContentDialog*> open;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<ContentDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
            open.append(dialog);
        }
    }
    if (open.isEmpty()) {
        return;
    }
    // Keeps the highest count of any poll, including one that runs whileOpen_: 1, then 2, then 1
    // leaves 2.
    mostOpen_ = qMax(mostOpen_, static_cast<int>(open.size()));
    ContentDialog* dialog = open.first();
    if (whileOpen_) {
        // Emptied before the call, so the action runs once and may itself set a new one.
        auto action = std::exchange(whileOpen_, {});
        action(*dialog);
        // Let what the action started reach the dialog's event loop before answering.
        return;
    }
    answered_.append(dialog->content());
    switch (answer_) {
    case Answer::primary:
        return dialog->primaryButton()->click();
    case Answer::secondary:
        return child<QPushButton>(dialog, "secondaryButton")->click();
    case Answer::enter:
        return QTest::keyClick(dialog, Qt::Key_Return);
    case Answer::escape:
        return QTest::keyClick(dialog, Qt::Key_Escape);
    }
}

} // namespace ruzedor::ui::test
