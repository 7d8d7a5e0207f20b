#pragma once

#include <QToolBar>

namespace ruzedor::ui {

// A page's row of commands: glyph and label side by side, tooltips, keyboard-focusable buttons,
// overflow into the toolbar's extension menu. Glyphs follow the theme; one command can carry the
// dot that marks pending edits.
class CommandBar : public QToolBar {
    Q_OBJECT
public:
    explicit CommandBar(QWidget* parent = nullptr);

    // Adds a command drawn with the named icon.
    QAction* addCommand(const QString& label, const QString& tooltip, const QString& iconName);
    // Shows or hides the pending-edits dot on that command.
    void setBadge(QAction* action, bool shown);
    bool hasBadge(const QAction* action) const { return action == badged_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshIcons();

    QList<QAction*> commands_;
    QAction* badged_ = nullptr;
};

} // namespace ruzedor::ui
