#pragma once

#include "ui/theme/theme_colors.h"

#include <QAbstractButton>

namespace ruzedor::ui {

// A 40 x 40 button filled with one accent colour's normal shade (lighter while hovered, darker
// while pressed); a check mark of size 22 marks the chosen colour, black or white for contrast.
class AccentPaletteButton : public QAbstractButton {
    Q_OBJECT
public:
    AccentPaletteButton(const AccentShades& shades, const QString& name, QWidget* parent = nullptr);

    void setMarked(bool marked);
    bool isMarked() const { return marked_; }
    QColor fillColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    AccentShades shades_;
    bool marked_ = false;
    bool hovered_ = false;
};

} // namespace ruzedor::ui
