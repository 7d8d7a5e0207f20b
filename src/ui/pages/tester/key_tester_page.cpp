#include "ui/pages/tester/key_tester_page.h"

#include "base/clock.h"
#include "config/app_state.h"
#include "config/edits/layers_editor.h"
#include "config/operations/loaded_config.h"
#include "model/keyboard/key_placements.h"
#include "model/keys/hid_key_table.h"
#include "model/keys/host_key_press.h"
#include "ui/pages/keymap/page_scroller.h"
#include "ui/pages/keymap/picture/key_legends.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/layer_picture.h"
#include "ui/pages/keymap/shown_model.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_follower.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace ruzedor::ui {

KeyTesterPage::KeyTesterPage(config::AppState& state,
                             const preferences::KeyboardPreferences& keyboardSettings, QWidget* parent,
                             std::shared_ptr<const Clock> clock)
    //% "KEY TESTER"
    : PageScaffold(qtTrId("keyTesterPage.title"), parent)
    , state_(state)
    , clock_(clock ? std::move(clock) : steadyClock()) {
    legends_ = new KeyLegends(keyboardSettings, this);
    // The page itself holds the focus while keys are tested: a screen reader names it.
    setFocusPolicy(Qt::StrongFocus);
    //% "Key tester"
    setAccessibleName(qtTrId("keyTesterPage.accessibleName"));
    buildControls();
    const config::LoadedConfig& loaded = state_.loadedConfig();
    LayerKeyContext context{state_.layersEditor(), *legends_, [&loaded]() -> const model::KeyboardFeatures& {
                                return shownKeyboardModel(loaded).features;
                            }};
    picture_ = new LayerPicture(shownKeyboardModel(loaded).layoutConfig, std::move(context), this);
    picture_->setObjectName(QStringLiteral("testerPicture"));
    // Read-only: no drops, no focus ring; the arrow keys are keys to test here.
    picture_->picture()->setAcceptDrops(false);
    picture_->picture()->setKeyboardNavigation(false);
    // In a narrow window the picture scrolls sideways on its own, so the texts keep the page's
    // width and wrap.
    QScrollArea* strip = pageScroller(picture_, this, Qt::Horizontal);
    strip->setFocusPolicy(Qt::NoFocus);
    strip->setFixedHeight(picture_->sizeHint().height() + strip->horizontalScrollBar()->sizeHint().height() +
                          2);
    bodyLayout()->addWidget(strip);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("pressList"));
    // The keys typed here are the test; the list only shows them.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setMinimumHeight(160);
    bodyLayout()->addWidget(list_, 1);
    connect(&loaded, &config::LoadedConfig::keymapChanged, this,
            [this] { startLayer(layerBox_->currentIndex()); });
    startLayer(0);
    // Chatter is flagged in the theme's error colour.
    followTheme(list_, [this] { showPresses(); });
}

KeyTesterPage::~KeyTesterPage() {
    if (listening_) {
        qApp->removeEventFilter(this);
    }
}

void KeyTesterPage::buildControls() {
    //% "Press keys on your keyboard while this window has the focus. The tool reads this window's key "
    //% "events only: nothing is captured from other programs."
    auto* note = new QLabel(qtTrId("keyTesterPage.note"), this);
    note->setObjectName(QStringLiteral("testerNote"));
    note->setWordWrap(true);
    note->setProperty("role", QStringLiteral("secondary"));
    bodyLayout()->addWidget(note);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    //% "Layer"
    auto* layerLabel = new QLabel(qtTrId("keyTesterPage.layer"), this);
    row->addWidget(layerLabel);
    layerBox_ = new QComboBox(this);
    layerBox_->setObjectName(QStringLiteral("testerLayerBox"));
    layerLabel->setBuddy(layerBox_);
    row->addWidget(layerBox_);
    row->addStretch(1);
    //% "Reset"
    reset_ = new QPushButton(qtTrId("keyTesterPage.reset"), this);
    reset_->setObjectName(QStringLiteral("testerResetButton"));
    // A click must not take the focus: Space and Enter are keys to test.
    reset_->setFocusPolicy(Qt::TabFocus);
    row->addWidget(reset_);
    bodyLayout()->addLayout(row);
    // A line of its own: beside the layer box it would widen the page of a narrow window.
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("testerCount"));
    bodyLayout()->addWidget(count_);
    const int layers = static_cast<int>(state_.loadedConfig().keymap().layerMap.size());
    for (int layer = 0; layer < std::max(layers, 1); ++layer) {
        //% "Layer %1"
        layerBox_->addItem(qtTrId("layerCommands.layer").arg(layer));
    }
    connect(layerBox_, &QComboBox::currentIndexChanged, this, &KeyTesterPage::startLayer);
    connect(reset_, &QPushButton::clicked, this, [this] { startLayer(layerBox_->currentIndex()); });
}

void KeyTesterPage::startLayer(int layer) {
    layer = std::max(layer, 0);
    picture_->setLayer(layer);
    const model::Keymap::LayerMap layers = state_.layersEditor().editedLayerMap();
    const auto found = layers.find(layer);
    const model::KeyboardModel& keyboard = shownKeyboardModel(state_.loadedConfig());
    tester_.emplace(found == layers.end() ? std::vector<model::BehaviorRaw>{} : found->second,
                    model::drawnKeymapIndices(keyboard.layoutConfig.layout));
    held_.clear();
    showPresses();
    showMarks();
}

void KeyTesterPage::showEvent(QShowEvent* event) {
    PageScaffold::showEvent(event);
    // The page holds the focus, so the keys tested move nothing (Tab still leaves it).
    setFocus(Qt::OtherFocusReason);
    if (!listening_) {
        qApp->installEventFilter(this);
        listening_ = true;
    }
}

void KeyTesterPage::hideEvent(QHideEvent* event) {
    if (listening_) {
        qApp->removeEventFilter(this);
        listening_ = false;
    }
    PageScaffold::hideEvent(event);
}

bool KeyTesterPage::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        return false;
    }
    // Each key event once: where it is first delivered (the focused widget, else the window), and
    // only in this page's window.
    QWidget* first = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window();
    if (watched != first || first->window() != window()) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    // A shortcut takes the press before it arrives as one, so the window system's override request
    // counts as the press (the press that may follow is a held key seen again, no new press). Only
    // one that names the physical key: the toolkit's own copies of a sent press carry no scan code.
    const bool overrideWithoutKey = type == QEvent::ShortcutOverride && key->nativeScanCode() == 0;
    if (!key->isAutoRepeat() && !overrideWithoutKey) {
        take(*key, type != QEvent::KeyRelease);
    }
    return false;
}

void KeyTesterPage::take(const QKeyEvent& event, bool pressed) {
    const std::optional<model::KeyStroke> stroke =
        model::keyStrokeFromHostPress({event.nativeScanCode(), event.key(), event.modifiers()});
    if (!stroke) {
        return;
    }
    // Milliseconds since the clock's start, one clock for every event.
    const std::int64_t at = elapsedMilliseconds(*clock_, Clock::TimePoint{});
    const bool changed = pressed ? tester_->press(stroke->key, at) : tester_->release(stroke->key, at);
    if (!changed) {
        return;
    }
    const std::vector<int> caps = tester_->capsSending(stroke->key);
    for (const int index : caps) {
        if (pressed) {
            held_.push_back(index);
        } else {
            held_.erase(std::remove(held_.begin(), held_.end(), index), held_.end());
        }
    }
    showPresses();
    showMarks();
}

void KeyTesterPage::showPresses() {
    list_->clear();
    const std::vector<model::KeyTestPress>& presses = tester_->presses();
    // Newest first, so the last press is always in view.
    for (auto press = presses.rbegin(); press != presses.rend(); ++press) {
        const model::HidKey* key = legends_->table().find(press->usage);
        QString text =
            key != nullptr ? key->symbol : QStringLiteral("0x%1").arg(press->usage, 6, 16, QLatin1Char('0'));
        if (const std::optional<std::int64_t> hold = press->holdMs()) {
            //% "%1 — held %2 ms"
            text = qtTrId("keyTesterPage.held").arg(text).arg(*hold);
        } else {
            //% "%1 — down"
            text = qtTrId("keyTesterPage.down").arg(text);
        }
        if (press->lit.empty()) {
            //% "%1 (not on this layer)"
            text = qtTrId("keyTesterPage.notOnLayer").arg(text);
        }
        if (press->chatter) {
            //% "%1 — chatter: pressed again within %2 ms of its release"
            text = qtTrId("keyTesterPage.chatter").arg(text).arg(model::KeyTester::chatterMs);
        }
        auto* item = new QListWidgetItem(text, list_);
        if (press->chatter) {
            item->setForeground(currentTheme().severity(Severity::error).icon);
        }
    }
    //% "%1 of %2 keys seen"
    count_->setText(qtTrId("keyTesterPage.count").arg(tester_->seen().size()).arg(tester_->drawnCount()));
}

void KeyTesterPage::showMarks() {
    picture_->setMarkedKeys(
        [this](int index) { return tester_->seen().contains(index) ? CapMark::tested : CapMark::none; });
    for (const LayerKeyView* view : picture_->findChildren<LayerKeyView*>()) {
        const int index = view->position().index;
        picture_->keyView(index)->setFocusMarked(std::find(held_.begin(), held_.end(), index) != held_.end());
    }
}

} // namespace ruzedor::ui
