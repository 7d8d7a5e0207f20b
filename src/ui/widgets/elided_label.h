#pragma once

#include <QLabel>

namespace ruzedor::ui {

// A one-line label that gives up width gracefully: it shows as much of its text as fits, cut with
// an ellipsis, and never holds its row wider than the window allows. The full text is its tooltip
// while cut.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);

    // Asks for the whole text; accepts any width down to nothing.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    QString fullText_;
};

} // namespace ruzedor::ui
