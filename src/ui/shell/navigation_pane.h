#pragma once

#include <QWidget>
#include <vector>

class QToolButton;
class QVBoxLayout;

namespace ruzedor::ui {

// The navigation pane: items at the top, footer entries at the bottom, each an icon and a text.
// Open it is 205 wide; compact it shows the icons only (the text becomes the tooltip).
class NavigationPane : public QWidget {
    Q_OBJECT
public:
    static constexpr int openWidth = 205;
    static constexpr int compactWidth = 48;

    explicit NavigationPane(QWidget* parent = nullptr);

    // Adds an entry and returns its index (items first, in the order added, then footer entries).
    int addItem(const QString& iconName, const QString& text);
    int addFooter(const QString& iconName, const QString& text);

    // The entry's label, for a new interface language.
    void setEntryText(int index, const QString& text);
    void setEntryEnabled(int index, bool enabled);
    bool isEntryEnabled(int index) const;
    // Marks one entry as selected (and no other).
    void setSelectedIndex(int index);
    int selectedIndex() const { return selected_; }
    QToolButton* entryButton(int index) const;

    void setCompact(bool compact);
    bool isCompact() const { return compact_; }

Q_SIGNALS:
    void entryActivated(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Entry {
        QToolButton* button;
        QString iconName;
        QString text;
    };
    int addEntry(QVBoxLayout* layout, const QString& iconName, const QString& text);
    void refresh();

    QVBoxLayout* items_ = nullptr;
    QVBoxLayout* footer_ = nullptr;
    std::vector<Entry> entries_;
    int selected_ = -1;
    bool compact_ = false;
};

} // namespace ruzedor::ui
