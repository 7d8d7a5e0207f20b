#pragma once

#include <functional>
#include <QWidget>

namespace ruzedor::ui {

class StartupGate;

// The top-level window without a system title bar: 1300 x 890 centred, at least 400 x 700, its
// edges resize it. A close request ends the program at once while the start-up gate is shown and
// asks the quit question afterwards.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize startSize{1300, 890};
    static constexpr QSize minimumWindowSize{400, 700};

    // `quit` ends the program after the window was destroyed.
    MainWindow(StartupGate* gate, std::function<void()> quit, QWidget* parent = nullptr);

    StartupGate* gate() const { return gate_; }
    // Size, minimum size and position on the screen, before the window is first shown.
    void prepare(const QString& title);

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Qt::Edges edgesAt(const QPoint& position) const;

    StartupGate* gate_;
    std::function<void()> quit_;
};

} // namespace ruzedor::ui
