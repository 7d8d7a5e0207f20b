/*
 * Builds a frameless top-level window around the start-up gate and does the work a system frame
 * would do: resizing, edge cursors and closing. The layout margin leaves a bare band around the
 * gate, and one hit test on that band serves both the press and the move handler. Maximizing
 * removes the band and turns the hit test off.
 */
#include "ui/shell/main_window.h"

#include "ui/shell/root_navigation_page.h"
#include "ui/shell/startup_gate.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace ruzedor::ui {
namespace {

// The band along the window's edges that resizes it.
constexpr int resizeBand = 4;

} // namespace

MainWindow::MainWindow(StartupGate* gate, std::function<void()> quit, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , gate_(gate)
    , quit_(std::move(quit)) {
    // Without tracking, moves arrive only while a button is held, and the edge cursors would not
    // follow a hovering mouse.
    setMouseTracking(true);
    setProperty("role", QStringLiteral("pane"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(resizeBand, resizeBand, resizeBand, resizeBand);
    layout->addWidget(gate_);
}

void MainWindow::prepare(const QString& title) {
    setWindowState(windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized));
    resize(startSize);
    setMinimumSize(minimumWindowSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // On an available area of 1920 x 1040 at the origin, the centre (959, 519) puts the window
        // at (309, 74).
        move(available.center() - QPoint(startSize.width() / 2, startSize.height() / 2));
    }
    setWindowTitle(title);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Before the gate is done the shell is not consulted: the close is accepted and quits at once.
    if (gate_->stage() != StartupGate::Stage::done) {
        event->accept();
        return quit_();
    }
    event->ignore();
    if (gate_->shell()->askQuit()) {
        hide();
        // The timer gets its own copy of quit_ and qApp as context, so destroying this window does
        // not cancel the call.
        deleteLater();
        // Ends the process once the window is gone.
        QTimer::singleShot(0, qApp, quit_);
    }
}

Qt::Edges MainWindow::edgesAt(const QPoint& position) const {
    Qt::Edges edges;
    if (isMaximized()) {
        return edges;
    }
    // The tests are independent, so a corner sets two edges: (2, 2) gives left and top. At width
    // 1300 the right band is x 1296 to 1299.
    if (position.x() < resizeBand) {
        edges |= Qt::LeftEdge;
    }
    if (position.x() >= width() - resizeBand) {
        edges |= Qt::RightEdge;
    }
    if (position.y() < resizeBand) {
        edges |= Qt::TopEdge;
    }
    if (position.y() >= height() - resizeBand) {
        edges |= Qt::BottomEdge;
    }
    return edges;
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    const Qt::Edges edges = edgesAt(event->position().toPoint());
    // The platform window does the resizing, and the handle is null until that window exists.
    if (edges && windowHandle() != nullptr) {
        windowHandle()->startSystemResize(edges);
        return;
    }
    QWidget::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    const Qt::Edges edges = edgesAt(event->position().toPoint());
    const bool diagonal =
        (edges & (Qt::LeftEdge | Qt::RightEdge)) && (edges & (Qt::TopEdge | Qt::BottomEdge));
    if (diagonal) {
        const bool forward =
            edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge);
        setCursor(forward ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
        setCursor(Qt::SizeHorCursor);
    } else if (edges) {
        setCursor(Qt::SizeVerCursor);
    } else {
        unsetCursor();
    }
    QWidget::mouseMoveEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const int band = isMaximized() ? 0 : resizeBand;
        layout()->setContentsMargins(band, band, band, band);
    }
    QWidget::changeEvent(event);
}

} // namespace ruzedor::ui
