#pragma once

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace ruzedor::ui {

// A modal dialog in the window's own style: optional title, a content text, an action (primary)
// button and a plain one that cancels. The default button is drawn in the accent colour, has the
// focus and takes Enter; Escape presses the cancelling one; a click outside does not dismiss it.
// At most 368 wide and 756 high; the title and the content wrap.
class ContentDialog : public QDialog {
    Q_OBJECT
public:
    // A destructive action (quitting with edits, a reset, discarding) is never the default: its
    // dialog defaults to the cancelling button.
    enum class DefaultButton { primary, secondary };

    ContentDialog(const QString& title, const QString& content, const QString& primaryLabel,
                  const QString& secondaryLabel, QWidget* parent,
                  DefaultButton defaultButton = DefaultButton::primary);

    // One more action before the cancelling button; pressing it ends the dialog with `result`.
    QPushButton* addActionButton(const QString& label, int result);

    QPushButton* primaryButton() const { return primary_; }
    QString content() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* primary_ = nullptr;
    QPushButton* secondary_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* content_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
};

// Asks with the action label on the primary button and "Cancel" on the other; true only when the
// primary button was pressed.
bool confirm(QWidget* parent, const QString& actionLabel, const QString& content);
// The same before a destructive action: "Cancel" is the default button.
bool confirmDestructive(QWidget* parent, const QString& actionLabel, const QString& content);

// The question before an operation that replaces pending edits.
bool confirmDiscardEdits(QWidget* parent);

} // namespace ruzedor::ui
