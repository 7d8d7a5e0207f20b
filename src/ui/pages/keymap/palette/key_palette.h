#pragma once

#include "model/picker/key_picker_groups.h"
#include "model/picker/key_picker_groups_filter.h"

#include <map>
#include <QWidget>
#include <vector>

class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace ruzedor::ui {

class KeyLegends;
class KeyPressCapture;
class PaletteKey;

// Every behavior the keyboard supports, in three categories, ready to drag onto a key: the
// ISO/JIS keys as a full-size keyboard, the other categories as nested groups. A search dims the
// keys that do not match and shows each category's match count on its button.
class KeyPalette : public QWidget {
    Q_OBJECT
public:
    KeyPalette(model::CategorizedKeyMap all, const KeyLegends& legends, QWidget* parent = nullptr);

    QPushButton* categoryButton(model::KeyGroupCategory category) const { return buttons_.at(category); }
    model::KeyGroupCategory selectedCategory() const { return selected_; }
    void selectCategory(model::KeyGroupCategory category);
    // The current search: its text and which entries match it.
    const model::KeyPickerSearch& searchState() const { return searchState_; }
    // The key of entry `entry` of flat group `group` of a category; null when not shown.
    PaletteKey* key(model::KeyGroupCategory category, int group, int entry) const;

    // The header row wraps inside the palette's own height (the key lists give way); the layer tab
    // must not trade the picture's room for it.
    bool hasHeightForWidth() const override { return false; }

Q_SIGNALS:
    // The search text or its matches changed.
    void searchChanged();

private:
    QWidget* buildHeader();
    QWidget* buildIsoPage();
    QWidget* buildGroupPage(model::KeyGroupCategory category);
    void search(const QString& text);
    void showMatches();
    QToolButton* buildPressKey(QWidget* header);

    const KeyLegends& legends_;
    model::KeyPickerSearch searchState_;
    QLineEdit* search_ = nullptr;
    // Press-a-key: the name of the next key pressed on the computer's keyboard becomes the search.
    QToolButton* pressKey_ = nullptr;
    KeyPressCapture* capture_ = nullptr;
    std::map<model::KeyGroupCategory, QPushButton*> buttons_;
    QStackedWidget* pages_ = nullptr;
    std::map<model::KeyGroupCategory, std::vector<std::vector<PaletteKey*>>> keys_;
    model::KeyGroupCategory selected_ = model::KeyGroupCategory::iso;
};

} // namespace ruzedor::ui
