/*
 * Builds one Qt style sheet text for the whole application from a set of theme colours. Two
 * constant rule blocks hold the look with %{name} placeholders. styleSheetFor joins them, and fill
 * replaces each known placeholder with a colour written by css or with the resource path of an
 * icon that suits the theme. Nothing is cached, so a change of theme needs a new call and the
 * result set on the application again. A new placeholder needs both its use in the rules and an
 * entry in fill.
 */
#include "ui/theme/style_sheet.h"

#include <QStringList>

namespace ruzedor::ui {
namespace {

// Qt style sheets accept both forms. The short one, #rrggbb, has no room for alpha, so it serves
// opaque colours only. Anything translucent is written out with alpha as an integer from 0 to 255:
// QColor(32, 32, 32, 204) becomes rgba(32, 32, 32, 204).
QString css(const QColor& color) {
    return color.alpha() == 255 ? color.name()
                                : QStringLiteral("rgba(%1, %2, %3, %4)")
                                      .arg(color.red())
                                      .arg(color.green())
                                      .arg(color.blue())
                                      .arg(color.alpha());
}

// Fills %{name} placeholders; keeps the rules below readable as plain style sheet text.
QString fill(QString text, const ThemeColors& c) {
    // The names here must match the placeholders in the rules letter for letter. A placeholder
    // with no entry is not reported; it stays in the text and reaches Qt's style sheet parser as
    // it stands. Colours the rules don't use, such as the overlay and the severities, are not
    // listed.
    const std::pair<const char*, QColor> values[] = {
        {"window", c.window},
        {"pane", c.pane},
        {"card", c.card},
        {"cardBorder", c.cardBorder},
        {"control", c.control},
        {"controlHover", c.controlHover},
        {"selectedItem", c.selectedItem},
        {"controlPressed", c.controlPressed},
        {"controlBorder", c.controlBorder},
        {"text", c.text},
        {"secondaryText", c.secondaryText},
        {"disabledText", c.disabledText},
        {"divider", c.divider},
        {"accent", c.accent},
        {"accentHover", c.accentHover},
        {"accentPressed", c.accentPressed},
        {"onAccent", c.onAccent},
        {"accentText", c.accentText},
    };
    for (const auto& [name, color] : values) {
        // The closing brace is part of the search text, so %{control} cannot match the start of
        // %{controlHover}, nor %{accent} that of %{accentText}. This is why the order of the table
        // does not matter. Each pass replaces every occurrence, and the inserted values contain no
        // placeholders of their own.
        text.replace(QStringLiteral("%{") + QLatin1String(name) + QLatin1Char('}'), css(color));
    }
    // Icon files have fixed colours that the style sheet cannot tint, so a path is chosen instead
    // of a colour. This one and the combo arrow follow the theme's dark flag; the check mark below
    // follows the accent's text colour.
    text.replace(QStringLiteral("%{overflow}"), c.dark ? QStringLiteral(":/icon/overflow_dark.svg")
                                                       : QStringLiteral(":/icon/overflow_light.svg"));
    text.replace(QStringLiteral("%{comboArrow}"), c.dark ? QStringLiteral(":/icon/combo_arrow_dark.svg")
                                                         : QStringLiteral(":/icon/combo_arrow_light.svg"));
    // The check mark sits on the accent colour, so it takes the text colour readable there.
    text.replace(QStringLiteral("%{checkMark}"), c.onAccent.lightness() > 128
                                                     ? QStringLiteral(":/icon/check_mark_white.svg")
                                                     : QStringLiteral(":/icon/check_mark_black.svg"));
    return text;
}

// Surfaces, labels and text. A [role="..."] selector is matched when Qt polishes the widget, so
// set the property before that or polish the widget again. The page selector with two child steps
// goes from the scroll area through its viewport to the content widget, which paints the
// background while the scroll area stays transparent. Dividers get equal minimum and maximum sizes
// to pin them at one pixel. The text is read as Latin-1, and a closing parenthesis directly
// followed by a double quote would end the literal.
const char* const baseRules = R"(
QWidget { color: %{text}; }
QWidget[role="page"], QScrollArea[role="page"] > QWidget > QWidget { background: %{window}; }
QScrollArea { background: transparent; border: none; }
QAbstractScrollArea[keyboardFocus="true"]:focus { border: 2px solid %{text}; }
QWidget[role="pane"] { background: %{pane}; }
QWidget[role="titleBar"] { background: %{pane}; }
QDialog { background: %{card}; }
QFrame[role="card"] { background: %{card}; border: 1px solid %{cardBorder}; border-radius: 6px; }
QFrame[role="tile"] { background: %{control}; border: 1px solid %{cardBorder}; border-radius: 6px; }
QFrame[role="divider"] { background: %{divider}; border: none; max-height: 1px; min-height: 1px; }
QFrame[role="vdivider"] { background: %{divider}; border: none; max-width: 1px; min-width: 1px; }
QLabel { background: transparent; }
QLabel[role="pageTitle"] { font-family: "Barlow"; font-size: 32px; font-weight: 600; }
QLabel[role="subtitle"] { font-size: 20px; font-weight: 600; }
QLabel[role="strong"] { font-weight: 600; }
QLabel[role="secondary"] { color: %{secondaryText}; }
QLabel[role="appTitle"] { font-size: 13px; }
QLabel:disabled { color: %{disabledText}; }
QToolTip { background: %{card}; color: %{text}; border: 1px solid %{controlBorder}; padding: 4px; }
)";

// Interactive controls. Between equally specific selectors the later one wins, so order matters:
// the accent bottom edge of a focused QLineEdit must follow the general focus ring, and link
// buttons stay transparent under the pointer because their rule follows QPushButton:hover. Some
// sizes depend on each other. A focused check box indicator shrinks to 14px as its border grows to
// 2px, so it keeps its outer size: 16+1+1 = 14+2+2 = 18. The slider handle is 10+5+5 = 20px high,
// which the -8px margins allow around the 4px groove (4+8+8), and its 10px radius makes it round.
const char* const controlRules = R"(
QPushButton, QToolButton[role="command"] {
  background: %{control}; border: 1px solid %{controlBorder}; border-radius: 4px; padding: 5px 12px;
  min-height: 20px;
}
QPushButton:hover, QToolButton[role="command"]:hover { background: %{controlHover}; }
QPushButton:pressed, QToolButton[role="command"]:pressed { background: %{controlPressed}; }
QPushButton:disabled, QToolButton:disabled { color: %{disabledText}; }
QPushButton[keyboardFocus="true"]:focus, QToolButton[keyboardFocus="true"]:focus,
QComboBox[keyboardFocus="true"]:focus, QSlider[keyboardFocus="true"]:focus, QLineEdit:focus {
  border: 2px solid %{text};
}
QPushButton[role="primary"] { background: %{accent}; color: %{onAccent}; border: 1px solid %{accent}; }
QPushButton[role="primary"]:hover { background: %{accentHover}; }
QPushButton[role="primary"]:pressed { background: %{accentPressed}; }
QPushButton[role="primary"]:disabled { background: %{controlPressed}; color: %{disabledText};
  border: 1px solid %{controlBorder}; }
QPushButton[role="primary"][keyboardFocus="true"]:focus { border: 2px solid %{text}; }
QPushButton[role="link"] { background: transparent; border: none; color: %{accentText}; padding: 5px 4px; }
QPushButton[role="link"]:hover { text-decoration: underline; }
QToolButton { background: transparent; border: 1px solid transparent; border-radius: 4px; padding: 4px; }
QToolButton:hover { background: %{controlHover}; }
QToolButton:pressed { background: %{controlPressed}; }
QToolButton::menu-indicator { image: none; width: 0px; }
QToolButton[toggle="true"]:checked { background: %{selectedItem}; border: 1px solid %{accent}; }
QToolBar::separator { background: %{divider}; width: 1px; margin: 6px 6px; }
QToolButton#qt_toolbar_ext_button { qproperty-icon: url(%{overflow}); min-width: 28px; min-height: 28px; }
QComboBox { background: %{control}; border: 1px solid %{controlBorder}; border-radius: 4px; padding: 4px 10px;
  min-width: 120px; min-height: 22px; }
QComboBox:hover { background: %{controlHover}; }
QComboBox:disabled { color: %{disabledText}; }
QComboBox::drop-down { border: none; width: 24px; }
QComboBox::down-arrow { image: url(%{comboArrow}); width: 12px; height: 12px; }
QComboBox QAbstractItemView { background: %{card}; color: %{text}; border: 1px solid %{controlBorder};
  selection-background-color: %{selectedItem}; selection-color: %{text}; outline: none; }
QLineEdit { background: %{control}; border: 1px solid %{controlBorder}; border-bottom: 2px solid %{secondaryText};
  border-radius: 4px; padding: 4px 8px; min-height: 22px; selection-background-color: %{accent};
  selection-color: %{onAccent}; }
QLineEdit:focus { border-bottom: 2px solid %{accent}; }
QLineEdit:disabled { color: %{disabledText}; border-bottom: 1px solid %{controlBorder}; }
QSlider { min-height: 24px; }
QSlider::groove:horizontal { height: 4px; background: %{controlBorder}; border-radius: 2px; }
QSlider::sub-page:horizontal { background: %{accent}; border-radius: 2px; }
QSlider::sub-page:horizontal:disabled { background: %{disabledText}; }
QSlider::handle:horizontal { background: %{control}; border: 5px solid %{accent}; width: 10px; height: 10px;
  margin: -8px 0; border-radius: 10px; }
QSlider::handle:horizontal:disabled { border: 5px solid %{disabledText}; }
QCheckBox { spacing: 8px; }
QCheckBox::indicator { width: 16px; height: 16px; border: 1px solid %{secondaryText}; border-radius: 4px;
  background: %{control}; }
QCheckBox::indicator:hover { background: %{controlHover}; }
QCheckBox[keyboardFocus="true"]::indicator:focus { border: 2px solid %{text}; width: 14px; height: 14px; }
QCheckBox::indicator:checked { background: %{accent}; border: 1px solid %{accent}; image: url(%{checkMark}); }
QCheckBox::indicator:checked:hover { background: %{accentHover}; border: 1px solid %{accentHover}; }
QCheckBox[keyboardFocus="true"]::indicator:checked:focus { border: 2px solid %{text}; }
QCheckBox::indicator:disabled { border: 1px solid %{disabledText}; background: transparent; }
QListWidget, QPlainTextEdit { background: %{control}; color: %{text}; border: 1px solid %{controlBorder};
  border-radius: 4px; selection-background-color: %{accent}; selection-color: %{onAccent}; }
QListWidget::item { padding: 6px; }
QMenu { background: %{card}; color: %{text}; border: 1px solid %{controlBorder}; padding: 4px; }
QMenu::item { padding: 6px 28px 6px 12px; border-radius: 4px; }
QMenu::item:selected { background: %{selectedItem}; }
QMenu::item:disabled { color: %{disabledText}; }
QMenu::separator { height: 1px; background: %{divider}; margin: 4px 8px; }
QMenu::icon { padding-left: 8px; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }
QScrollBar::handle:vertical { background: %{controlBorder}; border-radius: 4px; min-height: 30px; margin: 2px; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 0; }
QScrollBar::handle:horizontal { background: %{controlBorder}; border-radius: 4px; min-width: 30px; margin: 2px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
QProgressBar { background: rgba(255, 255, 255, 60); border: none; border-radius: 3px; max-height: 6px;
  min-height: 6px; }
QProgressBar::chunk { background: %{accent}; border-radius: 3px; }
)";

} // namespace

// Each call returns a new, complete style sheet that depends on nothing but the given colours, so
// it can be built for a theme that is not the current one.
QString styleSheetFor(const ThemeColors& colors) {
    // The blocks are joined before filling, so both share one set of placeholders. The base rules
    // come first, which lets a control rule override an equally specific base rule. A more
    // specific base rule still wins: the focus ring of QAbstractScrollArea beats the later plain
    // border of QListWidget.
    return fill(QString::fromLatin1(baseRules) + QString::fromLatin1(controlRules), colors);
}

} // namespace ruzedor::ui
