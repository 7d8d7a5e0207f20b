/*
 * Builds a header with a search box, a press-a-key button and category buttons over a stack of
 * three pages. Typing and a captured key both change the box's text and so end in search(), which
 * updates the search state, has showMatches() dim keys and relabel buttons, then may switch the
 * page. Pages and search results share one address, made of category, group index and entry index,
 * and keys_ turns it into a widget. The pages are built from the groups held by the search state.
 */
#include "ui/pages/keymap/palette/key_palette.h"

#include "model/keyboard/keyboard_layout_data.h"
#include "ui/pages/keymap/key_action/key_press_capture.h"
#include "ui/pages/keymap/page_scroller.h"
#include "ui/pages/keymap/palette/palette_group_list.h"
#include "ui/pages/keymap/palette/palette_key.h"
#include "ui/pages/keymap/picture/key_legends.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/toggle_look.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"
#include "ui/widgets/flow_layout.h"
#include "ui/widgets/search_glyph.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

using model::KeyGroupCategory;

constexpr KeyGroupCategory categories[] = {KeyGroupCategory::iso, KeyGroupCategory::quantum,
                                           KeyGroupCategory::keyboard};
constexpr int searchWidth = 180;
constexpr int isoLeft = 8;

QString categoryLabel(KeyGroupCategory category) {
    switch (category) {
    case KeyGroupCategory::iso:
        //% "ISO/JIS"
        return qtTrId("keyPalette.category.iso");
    case KeyGroupCategory::quantum:
        //% "Quantum"
        return qtTrId("keyPalette.category.quantum");
    case KeyGroupCategory::keyboard:
        //% "Keyboard"
        return qtTrId("keyPalette.category.keyboard");
    }
    return {};
}

} // namespace

KeyPalette::KeyPalette(model::CategorizedKeyMap all, const KeyLegends& legends, QWidget* parent)
    : QWidget(parent)
    , legends_(legends)
    , searchState_(std::move(all)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(buildHeader());
    pages_ = new QStackedWidget(this);
    // Pages go in by the numeric value of their category, since selectCategory() uses that value
    // as the stack index; a new category needs its page at the matching position.
    pages_->addWidget(buildIsoPage());
    pages_->addWidget(buildGroupPage(KeyGroupCategory::quantum));
    pages_->addWidget(buildGroupPage(KeyGroupCategory::keyboard));
    column->addWidget(pages_, 1);
    // Needs the buttons from buildHeader() and the filled page stack, so it follows them.
    selectCategory(KeyGroupCategory::iso);
    connect(&legends_, &KeyLegends::changed, this, [this] {
        // Matches depend on the legends the tooltips name.
        if (searchState_.isSearchActive()) {
            // The text has not changed, so the box would send no signal; the search is run
            // directly to match against the new legends.
            search(searchState_.searchText());
        }
    });
}

QWidget* KeyPalette::buildHeader() {
    auto* header = new QWidget(this);
    auto* flow = new FlowLayout(header, 8);
    search_ = new QLineEdit(header);
    search_->setObjectName(QStringLiteral("paletteSearchBox"));
    search_->setFixedWidth(searchWidth);
    search_->setClearButtonEnabled(true);
    //% "Search the palette"
    search_->setAccessibleName(qtTrId("keyPalette.search.accessibleName"));
    addSearchGlyph(search_);
    flow->addWidget(search_);
    connect(search_, &QLineEdit::textChanged, this, &KeyPalette::search);
    flow->addWidget(buildPressKey(header));
    for (const KeyGroupCategory category : categories) {
        auto* button = new QPushButton(categoryLabel(category), header);
        followCheckedState(button);
        button->setContentsMargins(4, 4, 4, 4);
        connect(button, &QPushButton::clicked, this, [this, category] { selectCategory(category); });
        flow->addWidget(button);
        buttons_[category] = button;
    }
    return header;
}

QToolButton* KeyPalette::buildPressKey(QWidget* header) {
    pressKey_ = KeyPressCapture::makeButton(header);
    pressKey_->setObjectName(QStringLiteral("pressKeyButton"));
    capture_ = new KeyPressCapture(this);
    capture_->setObjectName(QStringLiteral("pressKeyCapture"));
    // Shared by the button and the shortcut, so either one can stop a capture that the other
    // started.
    const auto toggle = [this] {
        if (capture_->isActive()) {
            capture_->stop();
        } else {
            capture_->startInBox(search_);
        }
    };
    connect(pressKey_, &QToolButton::clicked, this, toggle);
    auto* shortcut = new QShortcut(KeyPressCapture::shortcut(), this);
    // Fires only while the focus is in the palette or one of its children, leaving the key
    // combination free elsewhere in the window.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, toggle);
    connect(capture_, &KeyPressCapture::captured, this, [this](const model::KeyStroke& stroke) {
        // The key's own name, without the modifiers: the palette lists keys, not key combinations.
        if (const std::optional<model::HidKey> entry = legends_.table().lookup(stroke.key)) {
            // Setting the text fires textChanged, which runs the search just as typing does; a key
            // missing from the table sets nothing.
            search_->setText(entry->description);
        }
    });
    return pressKey_;
}

QWidget* KeyPalette::buildIsoPage() {
    const model::KeyGroup* isoGroup =
        model::findKeyGroup(searchState_.all(), KeyGroupCategory::iso, QStringLiteral("ISO/JIS"));
    // References to map elements stay valid when buildGroupPage() later adds other categories, so
    // the factory below may hold this one.
    std::vector<std::vector<PaletteKey*>>& isoKeys = keys_[KeyGroupCategory::iso];
    // One group of null slots, sized up front because the factory fills them by key index; without
    // the group in the data it has no slots.
    isoKeys.assign(1,
                   std::vector<PaletteKey*>(isoGroup != nullptr ? isoGroup->behaviors.size() : 0, nullptr));
    PictureSpec spec{model::pickerLayout(), model::pickerViewSize(), model::pickerKeycapShape(), {}, {}};
    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(isoLeft, 0, 0, 0);
    auto* isoPicture = new KeyboardPicture(
        std::move(spec),
        [this, isoGroup, &isoKeys](int index, const model::KeycapShape& shape, QWidget* parent) {
            // With 3 behaviors, indexes 0 to 2 are listed, while index 3 gets a key that is not
            // recorded, so showMatches() never dims it.
            const bool listed = isoGroup != nullptr && index < static_cast<int>(isoGroup->behaviors.size());
            // A key beyond the list has nothing to offer but "none", which always matches.
            const model::Behavior behavior = listed ? isoGroup->behaviors[static_cast<std::size_t>(index)]
                                                    : model::Behavior(model::NoneBehavior{});
            auto* key = new PaletteKey(legends_, shape, behavior, parent);
            if (listed) {
                isoKeys[0][static_cast<std::size_t>(index)] = key;
            }
            return key;
        },
        strip);
    row->addWidget(isoPicture);
    row->addStretch(1);
    // The scroll area does not resize a horizontal strip, so the strip must take its own size
    // first.
    strip->adjustSize();
    return pageScroller(strip, this, Qt::Horizontal);
}

QWidget* KeyPalette::buildGroupPage(KeyGroupCategory category) {
    // Static because the list keeps a reference to the groups it is given; a local empty vector
    // would be gone after the return.
    static const std::vector<model::KeyGroup> none;
    const auto found = searchState_.all().find(category);
    const std::vector<model::KeyGroup>& groups = found == searchState_.all().end() ? none : found->second;
    auto* list = new PaletteGroupList(groups, legends_);
    keys_[category] = list->keys();
    return pageScroller(list, this, Qt::Vertical);
}

void KeyPalette::selectCategory(KeyGroupCategory category) {
    selected_ = category;
    for (const auto& [which, button] : buttons_) {
        button->setChecked(which == category);
    }
    pages_->setCurrentIndex(static_cast<int>(category));
}

// Group or entry indexes out of range give null, as do slots that no widget filled, so callers
// must test the result.
PaletteKey* KeyPalette::key(KeyGroupCategory category, int group, int entry) const {
    const auto found = keys_.find(category);
    if (found == keys_.end() || group < 0 || group >= static_cast<int>(found->second.size())) {
        return nullptr;
    }
    const std::vector<PaletteKey*>& keys = found->second[static_cast<std::size_t>(group)];
    return entry >= 0 && entry < static_cast<int>(keys.size()) ? keys[static_cast<std::size_t>(entry)]
                                                               : nullptr;
}

void KeyPalette::search(const QString& text) {
    searchState_.setSearchText(text, legends_.table());
    // Runs for cleared text too, so that the buttons lose their counts and the keys take the new
    // match state.
    showMatches();
    if (searchState_.isSearchActive()) {
        // Dimmed keys alone would hide where the matches are.
        selectCategory(model::categoryWithMatches(searchState_.filtered(), selected_,
                                                  {std::begin(categories), std::end(categories)}));
    }
    Q_EMIT searchChanged();
}

void KeyPalette::showMatches() {
    // The lookup relies on filtered groups and entries keeping the positions of the full list,
    // with non-matches disabled rather than removed.
    for (const auto& [category, groups] : searchState_.filtered()) {
        for (std::size_t group = 0; group < groups.size(); ++group) {
            for (std::size_t entry = 0; entry < groups[group].entries.size(); ++entry) {
                if (PaletteKey* shown = key(category, static_cast<int>(group), static_cast<int>(entry))) {
                    shown->setMatching(groups[group].entries[entry].enabled);
                }
            }
        }
    }
    for (const auto& [category, button] : buttons_) {
        const QString label = categoryLabel(category);
        // With 12 matches a label reads "Quantum (12)"; a count of zero is shown too.
        button->setText(searchState_.isSearchActive()
                            ? QStringLiteral("%1 (%2)").arg(label).arg(
                                  model::enabledCount(searchState_.filtered(), category))
                            : label);
    }
}

} // namespace ruzedor::ui
