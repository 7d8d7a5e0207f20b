#pragma once

#include <functional>
#include <QPointer>
#include <QStringList>

class QTimer;

namespace ruzedor::ui {
class ContentDialog;
}

namespace ruzedor::ui::test {

// Answers the modal dialogs the code under test opens (they run their own event loop), and
// remembers the content of every dialog it answered.
class DialogDriver {
public:
    enum class Answer { primary, secondary, enter, escape };

    explicit DialogDriver(Answer answer);
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // Runs before the answer, while the dialog is open (e.g. to send a second close request).
    void setWhileOpen(std::function<void(ContentDialog&)> action) { whileOpen_ = std::move(action); }
    // The content texts of the dialogs answered so far, in order.
    const QStringList& answered() const { return answered_; }
    // How many content dialogs were open at once at the moment one was answered.
    int mostOpenAtOnce() const { return mostOpen_; }

private:
    void poll();

    Answer answer_;
    QTimer* timer_;
    std::function<void(ContentDialog&)> whileOpen_;
    QStringList answered_;
    int mostOpen_ = 0;
};

} // namespace ruzedor::ui::test
