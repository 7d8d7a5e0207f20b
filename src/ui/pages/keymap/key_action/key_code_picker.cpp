/*
 * Turns text typed into a box, or one key pressed on the keyboard, into a key code. Typed text
 * goes through suggest(), which refills the suggestion model from the key table and opens the
 * completer's list; activating a row reports the code stored in it. A press goes through
 * KeyPressCapture and choosePressed() instead. Both paths emit codeChosen first; modifiersPressed
 * follows for each captured key, but for a list choice only when the row carries modifiers.
 */
#include "ui/pages/keymap/key_action/key_code_picker.h"

#include "model/behavior/key_action_kinds.h"
#include "ui/pages/keymap/key_action/key_press_capture.h"
#include "ui/pages/keymap/key_action/titled_column.h"
#include "ui/pages/keymap/picture/key_legends.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"
#include "ui/widgets/search_glyph.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

// The delegate gives each row this height, and the number of visible rows is derived from it: 380
// / 32 = 11 rows, which take 352 pixels and stay under the height limit.
constexpr int rowHeight = 32;
constexpr int listMaxHeight = 380;

// Symbol at the left, description at the right, one line each.
class SuggestionDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The row's background and selection only: the base class would fill the text in again.
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        plain.text.clear();
        const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, option.widget);
        const QRect area = option.rect.adjusted(12, 0, -12, 0);
        // The symbol gets a third of the row: a row 324 wide leaves an area of 300, so the symbol
        // column is 100 wide with its text elided at 92, and the description gets the remaining
        // 200.
        const int symbolWidth = area.width() / 3;
        // The view draws its rows with a shared painter, so the font and pen set below must not
        // carry over to the next row.
        painter->save();
        // A selected row lies on the accent: both texts take the colour readable there.
        const ThemeColors& theme = currentTheme();
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        QFont strong = option.font;
        strong.setBold(true);
        painter->setFont(strong);
        painter->setPen(selected ? theme.onAccent : theme.text);
        const QString symbol = index.data(KeyCodePicker::symbolRole).toString();
        painter->drawText(QRect(area.left(), area.top(), symbolWidth, area.height()),
                          Qt::AlignVCenter | Qt::AlignLeft,
                          QFontMetrics(strong).elidedText(symbol, Qt::ElideRight, symbolWidth - 8));
        painter->setFont(option.font);
        painter->setPen(selected ? theme.onAccent : theme.secondaryText);
        const QRect descriptionArea(area.left() + symbolWidth, area.top(), area.width() - symbolWidth,
                                    area.height());
        painter->drawText(
            descriptionArea, Qt::AlignVCenter | Qt::AlignRight,
            QFontMetrics(option.font)
                .elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, descriptionArea.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight};
    }
};

} // namespace

KeyCodePicker::KeyCodePicker(const QString& title, const QString& placeholder, const KeyLegends& legends,
                             QWidget* parent)
    : QWidget(parent)
    , legends_(legends) {
    // titledColumn() fills this in through the pointer; it is dereferenced below to make the box
    // the heading's buddy.
    QLabel* heading = nullptr;
    QVBoxLayout* column = titledColumn(this, title, 4, &heading);

    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("keyCodeBox"));
    edit_->setPlaceholderText(placeholder);
    addSearchGlyph(edit_);
    edit_->installEventFilter(this);
    heading->setBuddy(edit_);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(edit_, 1);
    pressKey_ = KeyPressCapture::makeButton(this);
    pressKey_->setObjectName(QStringLiteral("pressKeyButton"));
    row->addWidget(pressKey_);
    column->addLayout(row);
    capture_ = new KeyPressCapture(this);
    // The button toggles. It does not take the focus when clicked, so a running capture is still
    // active here and can be stopped; losing the focus would have ended it already, and the click
    // would start a new one.
    connect(pressKey_, &QToolButton::clicked, this, [this] {
        if (isCapturing()) {
            capture_->stop();
        } else {
            startPressKey();
        }
    });
    connect(capture_, &KeyPressCapture::captured, this, &KeyCodePicker::choosePressed);

    suggestions_ = new QStandardItemModel(this);
    completer_ = new QCompleter(suggestions_, this);
    completer_->setObjectName(QStringLiteral("keyCompleter"));
    // suggest() has done the matching by the time the list opens. A filtering mode would match the
    // rows again by their text and could drop the ones found by symbol or by typed character.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(listMaxHeight / rowHeight);
    completer_->popup()->setItemDelegate(new SuggestionDelegate(completer_->popup()));
    completer_->popup()->setMaximumHeight(listMaxHeight);
    // Attached with setWidget() and not with QLineEdit::setCompleter(), so the line edit does not
    // drive the completer by itself: the list opens when suggest() calls complete().
    completer_->setWidget(edit_);
    // The row's text goes into the box and its code is read from Qt::UserRole. Rows of plain keys
    // hold no modifiersRole data, so choosing one leaves the listener's modifiers as they are.
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) {
                edit_->setText(index.data(Qt::DisplayRole).toString());
                Q_EMIT codeChosen(index.data(Qt::UserRole).toUInt());
                // A character chosen by name brings the modifiers that type it.
                if (const QVariant mods = index.data(modifiersRole); mods.isValid()) {
                    Q_EMIT modifiersPressed(static_cast<std::uint8_t>(mods.toUInt()));
                }
            });
    // textEdited reports the user's typing but not setText(), so writing a chosen key's
    // description into the box does not open the list again.
    connect(edit_, &QLineEdit::textEdited, this, &KeyCodePicker::suggest);
}

bool KeyCodePicker::isCapturing() const {
    return capture_->isActive();
}

void KeyCodePicker::startPressKey() {
    // Closed before the box turns into the prompt, as its rows belong to the text typed earlier.
    completer_->popup()->hide();
    capture_->startInBox(edit_);
}

void KeyCodePicker::startPressKeyIn(const QWidget& area) {
    const QList<KeyCodePicker*> pickers = area.findChildren<KeyCodePicker*>();
    if (pickers.isEmpty()) {
        return;
    }
    // Stays the choice when the focus is in none of the pickers or no widget has it, since
    // isAncestorOf() is false for null.
    KeyCodePicker* chosen = pickers.first();
    for (KeyCodePicker* picker : pickers) {
        if (picker->isAncestorOf(QApplication::focusWidget())) {
            chosen = picker;
        }
    }
    chosen->startPressKey();
}

// Runs after the capture has ended and given the box its old text back, so the text set here
// stays.
void KeyCodePicker::choosePressed(const model::KeyStroke& stroke) {
    const std::optional<model::HidKey> entry = legends_.table().lookup(stroke.key);
    // A key missing from the table is named by keyText(). The modifiers are passed as 0 to keep
    // them out of the box's text; they are reported by the second signal.
    edit_->setText(entry ? entry->description : model::keyText({stroke.key, 0}, entry));
    Q_EMIT codeChosen(stroke.key);
    // Sent even when it is 0, so that a key pressed alone clears modifiers chosen before.
    Q_EMIT modifiersPressed(stroke.mods);
}

void KeyCodePicker::suggest(const QString& text) {
    // Deletes the items of the previous text; the model owns each item appended below.
    suggestions_->clear();
    // A character typed with modifiers on the host layout ("@" is Right Alt + Q on German) comes
    // first as that key with them; the keys themselves follow.
    if (const auto typing = model::characterSuggestion(legends_.table(), legends_.layout(), text)) {
        const std::optional<model::HidKey> entry = legends_.table().lookup(typing->key);
        auto* item = new QStandardItem(model::keyText(*typing, entry));
        item->setData(typing->key, Qt::UserRole);
        // The symbol column shows the character as typed, while the row's text names the key and
        // modifiers that produce it.
        item->setData(text, symbolRole);
        item->setData(static_cast<uint>(typing->mods), modifiersRole);
        item->setToolTip(item->text());
        suggestions_->appendRow(item);
    }
    for (const model::HidKey& entry : model::keySuggestions(legends_.table(), text)) {
        auto* item = new QStandardItem(entry.description);
        item->setData(entry.code, Qt::UserRole);
        item->setData(entry.symbol, symbolRole);
        // The list elides long descriptions; the tooltip has the full text.
        item->setToolTip(entry.description);
        suggestions_->appendRow(item);
    }
    if (suggestions_->rowCount() > 0) {
        completer_->complete(edit_->rect());
        // Enter takes the best match without a trip through the list.
        completer_->popup()->setCurrentIndex(suggestions_->index(0, 0));
    } else {
        completer_->popup()->hide();
    }
}

bool KeyCodePicker::eventFilter(QObject* watched, QEvent* event) {
    // A click into the box lists what it can offer for the text so far.
    if (watched == edit_ && event->type() == QEvent::MouseButtonPress && !completer_->popup()->isVisible()) {
        suggest(edit_->text());
    }
    // The click is passed on, so it still places the cursor in the box.
    return QWidget::eventFilter(watched, event);
}

} // namespace ruzedor::ui
