#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QFrame;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace ruzedor::ui {

// A content dialog drawn inside the window: a dimmed layer over the whole window with a card in
// its middle. It is modal for pointer input (the layer takes every click), keeps the keyboard
// focus inside the card, and closes without a result on Escape or a click outside the card; a
// click anywhere inside the card never closes it. It deletes itself once closed.
class OverlayDialog : public QWidget {
    Q_OBJECT
public:
    // Covers `anchor`'s window.
    explicit OverlayDialog(QWidget* anchor, int maxWidth = 600);

    // The scrolling content column.
    QVBoxLayout* contentLayout() const { return content_; }
    // Adds a button to the footer (shown once it has a button); a primary one is accent coloured.
    QPushButton* addButton(const QString& text, bool primary);

    void open();
    // Closes with or without a result.
    void accept();
    void reject();

Q_SIGNALS:
    void finished(bool accepted);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;

private:
    void finish(bool accepted);
    // The card's controls that Tab visits, in the order it visits them.
    QList<QWidget*> focusOrder() const;
    void placeCard();

    int maxWidth_;
    QFrame* card_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QVBoxLayout* content_ = nullptr;
    QWidget* footer_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    QPointer<QWidget> previousFocus_;
    bool finished_ = false;
};

// Whether a dialog is open over `widget`: a modal window other than its own, or an overlay dialog
// over its window that does not hold it. The window's menu and shortcuts wait for such a dialog.
bool isBehindDialog(const QWidget& widget);

} // namespace ruzedor::ui
