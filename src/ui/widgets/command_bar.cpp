#include "ui/widgets/command_bar.h"

#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"

#include <QAction>
#include <QEvent>
#include <QProxyStyle>
#include <QToolButton>

namespace ruzedor::ui {
namespace {

// The toolbar sizes its overflow button from the style's extension extent (about 12 px): too narrow
// for a glyph anyone would notice. This gives it a command's width.
class RoomyOverflowStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_ToolBarExtensionExtent ? 32 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

CommandBar::CommandBar(QWidget* parent)
    : QToolBar(parent) {
    auto* style = new RoomyOverflowStyle;
    style->setParent(this);
    setStyle(style);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(20, 20));
    setStyleSheet(QStringLiteral("QToolBar { background: transparent; border: none; spacing: 4px; }"));
}

QAction* CommandBar::addCommand(const QString& label, const QString& tooltip, const QString& iconName) {
    QAction* action = addAction(label);
    action->setToolTip(tooltip);
    action->setData(iconName);
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action))) {
        button->setAccessibleName(label);
        button->setAccessibleDescription(tooltip);
        button->setFocusPolicy(Qt::StrongFocus);
    }
    commands_.append(action);
    refreshIcons();
    return action;
}

void CommandBar::setBadge(QAction* action, bool shown) {
    QAction* next = shown ? action : (badged_ == action ? nullptr : badged_);
    if (next != badged_) {
        badged_ = next;
        refreshIcons();
    }
}

void CommandBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::LanguageChange) {
        refreshIcons();
    }
    QToolBar::changeEvent(event);
}

void CommandBar::refreshIcons() {
    const ThemeColors& theme = currentTheme();
    for (QAction* action : commands_) {
        const QString name = action->data().toString();
        action->setIcon(action == badged_ ? badgedIcon(name, theme.text, theme.accent)
                                          : tintedIcon(name, theme.text, 20));
    }
    // The toolbar's own overflow button draws a faint arrow the style picks; on a narrow window it
    // holds the last commands, so it gets a glyph in the theme's text colour and a name.
    if (auto* more = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        more->setIcon(tintedIcon(QStringLiteral("more_horizontal"), theme.text, 20));
        //% "More commands"
        const QString label = qtTrId("commandBar.more.tooltip");
        more->setToolTip(label);
        more->setAccessibleName(label);
        more->setFocusPolicy(Qt::StrongFocus);
    }
}

} // namespace ruzedor::ui
