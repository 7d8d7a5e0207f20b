#pragma once

#include <QColor>
#include <QWidget>

class QToolButton;

namespace ruzedor::ui {

// Minimize, maximize/restore and close for a window without a system title bar: a block 138 wide
// and 50 high, glyphs in the theme's text colour on a transparent background.
class WindowButtons : public QWidget {
    Q_OBJECT
public:
    explicit WindowButtons(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    QToolButton* minimize_ = nullptr;
    QToolButton* maximize_ = nullptr;
    QToolButton* close_ = nullptr;
    // What the glyphs were last drawn for.
    QColor glyphColor_;
    bool glyphsMaximized_ = false;
};

} // namespace ruzedor::ui
