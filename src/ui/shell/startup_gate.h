#pragma once

#include <functional>
#include <memory>
#include <QStackedWidget>

class QLabel;

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

class RootNavigationPage;

// Shows the splash while the start-up task runs, the error with "Retry" when it failed, and the
// application once it succeeded. The start-up task creates the application state, which opens
// the HID library.
class StartupGate : public QStackedWidget {
    Q_OBJECT
public:
    enum class Stage { starting, failed, done };
    using Startup = std::function<std::unique_ptr<config::AppState>()>;
    using ShellBuilder = std::function<RootNavigationPage*(config::AppState& state, QWidget* parent)>;

    StartupGate(Startup startup, ShellBuilder buildShell, QWidget* parent = nullptr);
    ~StartupGate() override;

    // Runs the start-up task once the splash has been painted, so the window shows at once.
    void start();
    Stage stage() const { return stage_; }
    QString errorText() const;
    RootNavigationPage* shell() const { return shell_; }
    config::AppState* state() const { return state_.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int unpaintedStartDelayMs = 200;

    QWidget* makeSplash();
    QWidget* makeErrorView();
    void startAfterPaint();
    void runStartup();
    void fail(const QString& text);
    void setStage(Stage stage);

    Startup startup_;
    ShellBuilder buildShell_;
    Stage stage_ = Stage::starting;
    bool waitingForPaint_ = false;
    std::unique_ptr<config::AppState> state_;
    QWidget* splash_ = nullptr;
    QWidget* errorView_ = nullptr;
    QLabel* errorText_ = nullptr;
    RootNavigationPage* shell_ = nullptr;
};

} // namespace ruzedor::ui
