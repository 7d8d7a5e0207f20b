#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QVariantAnimation;

namespace ruzedor::ui {

// Covers its parent completely while visible: swallows pointer and keyboard input, dims the page and
// shows the turning logo, a message and (once the amount of work is known) a progress bar.
class BusyOverlay : public QWidget {
    Q_OBJECT
public:
    explicit BusyOverlay(const QString& message, QWidget* parent);

    QString message() const;
    // Work done of planned; a planned count of 0 hides the bar (the amount is not known yet).
    // `caption`, under the bar, says what is being done; by default the count of commands.
    void setProgress(int done, int planned, const QString& caption = QString());
    bool isAnimating() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    class Spinner;
    Spinner* spinner_ = nullptr;
    QLabel* message_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* progressText_ = nullptr;
    // Where keyboard focus was before the overlay took it, to give it back.
    QPointer<QWidget> focusBefore_;
};

} // namespace ruzedor::ui
