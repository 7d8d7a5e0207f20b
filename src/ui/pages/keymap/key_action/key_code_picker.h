#pragma once

#include <cstdint>
#include <QWidget>

class QCompleter;
class QLineEdit;
class QStandardItemModel;
class QToolButton;

namespace ruzedor::model {
struct KeyStroke;
} // namespace ruzedor::model

namespace ruzedor::ui {

class KeyLegends;
class KeyPressCapture;

// A titled auto-suggest box over the key table of the user's legend settings: typing part of a
// key's description lists the matching keys (symbol at the left, description at the right);
// choosing one reports its code. A character the host layout types with modifiers is offered
// first as that key with those modifiers. Or press-a-key: the next key pressed on the computer's keyboard
// is the one chosen, with the modifiers held with it.
class KeyCodePicker : public QWidget {
    Q_OBJECT
public:
    KeyCodePicker(const QString& title, const QString& placeholder, const KeyLegends& legends,
                  QWidget* parent = nullptr);

    QLineEdit* textBox() const { return edit_; }
    static constexpr int symbolRole = Qt::UserRole + 1;
    // The modifiers of a suggested character typed with them; none on suggested keys.
    static constexpr int modifiersRole = Qt::UserRole + 2;

    bool isCapturing() const;
    // Waits for a key pressed on the computer's keyboard instead of typed text.
    void startPressKey();
    // Starts press-a-key in the picker of `area` holding the focus, else in its first picker.
    static void startPressKeyIn(const QWidget& area);

Q_SIGNALS:
    void codeChosen(std::uint32_t code);
    // After codeChosen for a pressed key: the modifiers held with it (none for a key pressed alone);
    // for a character chosen from the suggestions: the modifiers that type it.
    void modifiersPressed(std::uint8_t mods);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void suggest(const QString& text);
    void choosePressed(const model::KeyStroke& stroke);

    const KeyLegends& legends_;
    QLineEdit* edit_ = nullptr;
    QCompleter* completer_ = nullptr;
    // The suggestions for the current text; rows hold the description as their text, the code in
    // Qt::UserRole and the symbol in symbolRole.
    QStandardItemModel* suggestions_ = nullptr;
    QToolButton* pressKey_ = nullptr;
    KeyPressCapture* capture_ = nullptr;
};

} // namespace ruzedor::ui
