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

    // Runs the start-up task once the event loop is running, so the splash is drawn first.
    void start();
    Stage stage() const { return stage_; }
    QString errorText() const;
    RootNavigationPage* shell() const { return shell_; }
    config::AppState* state() const { return state_.get(); }

private:
    QWidget* makeSplash();
    QWidget* makeErrorView();
    void runStartup();
    void setStage(Stage stage);

    Startup startup_;
    ShellBuilder buildShell_;
    Stage stage_ = Stage::starting;
    std::unique_ptr<config::AppState> state_;
    QWidget* splash_ = nullptr;
    QWidget* errorView_ = nullptr;
    QLabel* errorText_ = nullptr;
    RootNavigationPage* shell_ = nullptr;
};

} // namespace ruzedor::ui
