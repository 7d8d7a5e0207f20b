#pragma once

#include <cstdint>
#include <QWidget>

class QCompleter;
class QLineEdit;
class QStandardItemModel;

namespace ruzedor::ui {

class KeyLegends;

// A titled auto-suggest box over the key table of the user's legend settings: typing part of a
// key's description lists the matching keys (symbol at the left, description at the right);
// choosing one reports its code.
class KeyCodePicker : public QWidget {
    Q_OBJECT
public:
    KeyCodePicker(const QString& title, const QString& placeholder, const KeyLegends& legends,
                  QWidget* parent = nullptr);

    QLineEdit* textBox() const { return edit_; }
    QCompleter* completer() const { return completer_; }
    // The suggestions for the current text; rows hold the description as their text, the code in
    // Qt::UserRole and the symbol in symbolRole.
    QStandardItemModel* suggestions() const { return suggestions_; }
    static constexpr int symbolRole = Qt::UserRole + 1;

Q_SIGNALS:
    void codeChosen(std::uint32_t code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void suggest(const QString& text);

    const KeyLegends& legends_;
    QLineEdit* edit_ = nullptr;
    QCompleter* completer_ = nullptr;
    QStandardItemModel* suggestions_ = nullptr;
};

} // namespace ruzedor::ui
