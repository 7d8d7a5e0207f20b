/*
 * Builds the application settings page and ties its controls to the preference objects. The
 * constructor stacks the keyboard, theme and information sections, then connects the signals and
 * fills in the current values. For keyboard and theme, a choice by the user goes to the
 * preferences, and their `changed` signal leads to `refresh`, which sets the controls from the
 * stored settings. The language box is filled once and only writes afterwards. Icons are tinted
 * pictures, so they are made again whenever the style changes.
 */
#include "ui/pages/settings/settings_page.h"

#include "model/keys/xkb/xkb_layout_list.h"
#include "preferences/keyboard_preferences.h"
#include "preferences/language_preferences.h"
#include "preferences/theme_preferences.h"
#include "ui/pages/settings/accent_color_expander.h"
#include "ui/pages/settings/licenses_dialog.h"
#include "ui/pages/settings/version_text.h"
#include "ui/pages/settings/xkb_layout_picker.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"
#include "ui/widgets/settings_row.h"

#include <algorithm>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

// The layout box's item for any layout of the keymap database, after the built-in US and JP.
constexpr int otherLayoutChoice = 2;

void select(QComboBox* box, int value) {
    // Keeps a refresh from announcing itself as a change of index. A value that no item holds
    // gives index -1, which leaves the box without a selection.
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(box->findData(value));
}

} // namespace

SettingsPage::SettingsPage(preferences::KeyboardPreferences& keyboard, preferences::ThemePreferences& theme,
                           preferences::LanguagePreferences& language, PackageInfo package, UrlOpener openUrl,
                           QWidget* parent)
    //% "APPLICATION SETTINGS"
    : PageScaffold(qtTrId("settingsPage.title"), parent)
    , keyboard_(keyboard)
    , theme_(theme)
    , languagePreferences_(language)
    , package_(std::move(package))
    , openUrl_(std::move(openUrl)) {
    // The order of these calls is the order on the page. All the sections must exist before
    // `refresh` and `refreshIcons` run, since those use the controls without testing for null.
    buildKeyboardSection();
    addDivider();
    buildThemeSection();
    addDivider();
    buildInformationSection();
    bodyLayout()->addStretch(1);
    connect(&keyboard_, &preferences::KeyboardPreferences::changed, this, &SettingsPage::refresh);
    connect(&theme_, &preferences::ThemePreferences::changed, this, &SettingsPage::refresh);
    refresh();
    refreshIcons();
}

void SettingsPage::addSectionHeading(const QString& text) {
    auto* heading = new QLabel(text, this);
    heading->setProperty("role", QStringLiteral("subtitle"));
    bodyLayout()->addSpacing(8);
    bodyLayout()->addWidget(heading);
}

void SettingsPage::addDivider() {
    auto* line = new QFrame(this);
    line->setProperty("role", QStringLiteral("divider"));
    bodyLayout()->addSpacing(12);
    bodyLayout()->addWidget(line);
}

void SettingsPage::buildKeyboardSection() {
    //% "Keyboard"
    addSectionHeading(qtTrId("settingsAppKeyboard.title"));
    //% "Set the key symbol notation for each country language.\nThis setting only affects the notation on "
    //% "the tool. The key codes sent to the host will not change."
    const QString layoutDescription = qtTrId("settingsAppKeyboard.layout.description");
    //% "Keyboard Layout"
    auto* layoutRow = new SettingsRow(qtTrId("settingsAppKeyboard.layout.title"), layoutDescription, this);
    layout_ = new QComboBox(layoutRow);
    layout_->setObjectName(QStringLiteral("layoutBox"));
    // Enum values and `otherLayoutChoice` share the item data, so neither of these two languages
    // may have the value 2.
    layout_->addItem(QStringLiteral("US"), static_cast<int>(model::AppKeyboardLanguage::us));
    layout_->addItem(QStringLiteral("JP"), static_cast<int>(model::AppKeyboardLanguage::jp));
    //% "Other layout…"
    layout_->addItem(qtTrId("settingsAppKeyboard.layout.other"), otherLayoutChoice);
    layoutRow->addControl(layout_);
    bodyLayout()->addWidget(layoutRow);
    // The picker gets its layouts once, for the locale that is current while the page is built.
    otherLayouts_ = new XkbLayoutPicker(model::installedXkbLayoutsIn(i18n::currentLocale().tag()), this);
    otherLayouts_->setObjectName(QStringLiteral("otherLayouts"));
    otherLayouts_->hide();
    bodyLayout()->addWidget(otherLayouts_);
    // `activated` also fires when the user picks the entry that is already selected, so choosing
    // the third item again brings the search field back into focus.
    connect(layout_, &QComboBox::activated, this, [this](int index) {
        const int choice = layout_->itemData(index).toInt();
        if (choice == otherLayoutChoice) {
            // Nothing changes until a layout of the list is chosen.
            otherLayouts_->show();
            otherLayouts_->focusSearch();
            return;
        }
        // Closes the list even if the language is the one already stored and no `changed` signal
        // follows.
        otherLayouts_->hide();
        keyboard_.setLanguage(static_cast<model::AppKeyboardLanguage>(choice));
    });
    connect(otherLayouts_, &XkbLayoutPicker::chosen, this, [this](const QString& name) {
        // The name is looked up for the platform chosen at this moment. If it gives no layout, the
        // settings stay as they are.
        if (const auto layout = model::hostLayoutFromName(name, keyboard_.settings().platform)) {
            keyboard_.setHostLayout(*layout);
        }
    });

    //% "Set the key symbol notation for Windows/macOS.\nThis setting only affects the notation on the "
    //% "tool. The key codes sent to the host will not change."
    const QString platformDescription = qtTrId("settingsAppKeyboard.platform.description");
    //% "Key Notation"
    auto* platformRow =
        new SettingsRow(qtTrId("settingsAppKeyboard.platform.title"), platformDescription, this);
    platform_ = new QComboBox(platformRow);
    platform_->setObjectName(QStringLiteral("platformBox"));
    platform_->addItem(QStringLiteral("Windows"), static_cast<int>(model::AppKeyboardPlatform::windows));
    platform_->addItem(QStringLiteral("macOS"), static_cast<int>(model::AppKeyboardPlatform::macOs));
    platformRow->addControl(platform_);
    bodyLayout()->addWidget(platformRow);
    connect(platform_, &QComboBox::activated, this, [this](int index) {
        keyboard_.setPlatform(static_cast<model::AppKeyboardPlatform>(platform_->itemData(index).toInt()));
    });
}

void SettingsPage::buildThemeSection() {
    //% "Theme"
    addSectionHeading(qtTrId("settingsTheme.title"));
    //% "Color Mode"
    auto* modeRow = new SettingsRow(qtTrId("settingsTheme.colorMode.title"), QString(), this);
    colorMode_ = new QComboBox(modeRow);
    colorMode_->setObjectName(QStringLiteral("colorModeBox"));
    for (const preferences::ThemeMode mode :
         {preferences::ThemeMode::system, preferences::ThemeMode::light, preferences::ThemeMode::dark}) {
        // The mode's value is the index into the table of texts, and the text found there
        // completes the translation id.
        const QByteArray id =
            QByteArrayLiteral("themeMode.") + preferences::themeModeTexts.at(static_cast<std::size_t>(mode));
        colorMode_->addItem(qtTrId(id.constData()), static_cast<int>(mode));
    }
    modeRow->addControl(colorMode_);
    bodyLayout()->addWidget(modeRow);
    connect(colorMode_, &QComboBox::activated, this, [this](int index) {
        theme_.setThemeMode(static_cast<preferences::ThemeMode>(colorMode_->itemData(index).toInt()));
    });
    // The expander listens to the same preferences by itself, which is why `refresh` leaves it
    // alone.
    accent_ = new AccentColorExpander(theme_, this);
    accent_->setObjectName(QStringLiteral("accentColorExpander"));
    bodyLayout()->addWidget(accent_);
    buildLanguageRow();
}

void SettingsPage::buildLanguageRow() {
    //% "Interface Language"
    auto* row = new SettingsRow(qtTrId("settingsTheme.language.title"), QString(), this);
    language_ = new QComboBox(row);
    language_->setObjectName(QStringLiteral("languageBox"));
    // The item data is the language's tag, which no language has for the system choice.
    const QString systemChoice = QStringLiteral("system");
    //% "System"
    language_->addItem(qtTrId("settingsTheme.language.system"), systemChoice);
    // Each language by its own name, readable whatever the current language is.
    for (const i18n::AppLocale locale : i18n::availableLocales()) {
        language_->addItem(locale.nativeName(), locale.tag());
    }
    const preferences::InterfaceLanguage chosen = languagePreferences_.language();
    // `findData` gives -1 for a stored language that is not among the available ones; `max` turns
    // that into 0, the system item, which must therefore stay first.
    language_->setCurrentIndex(std::max(0, language_->findData(chosen ? chosen->tag() : systemChoice)));
    row->addControl(language_);
    bodyLayout()->addWidget(row);
    connect(language_, &QComboBox::activated, this, [this](int index) {
        // The system item has no branch of its own: its tag goes through `fromFileTag` like those
        // of the languages.
        languagePreferences_.setLanguage(i18n::AppLocale::fromFileTag(language_->itemData(index).toString()));
    });
}

void SettingsPage::buildInformationSection() {
    //% "Application Information"
    addSectionHeading(qtTrId("applicationInfomation.title"));
    //% "Version"
    auto* versionRow = new SettingsRow(qtTrId("applicationInfomation.version.title"), QString(), this);
    version_ = new QLabel(versionText(package_.version, package_.buildNumber), versionRow);
    version_->setObjectName(QStringLiteral("versionLabel"));
    // Lets the user select and copy the version, for example into a problem report.
    version_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    versionRow->addControl(version_);
    bodyLayout()->addWidget(versionRow);

    //% "Licenses"
    auto* licensesRow = new SettingsRow(qtTrId("applicationInfomation.license.title"), QString(), this);
    licenses_ = new QToolButton(licensesRow);
    licenses_->setObjectName(QStringLiteral("licensesButton"));
    // The button shows only an icon, so its purpose has to be given as an accessible name and a
    // tooltip.
    licenses_->setAccessibleName(qtTrId("applicationInfomation.license.title"));
    licenses_->setToolTip(licenses_->accessibleName());
    // Tool buttons take focus only by Tab by default; this adds focus by click.
    licenses_->setFocusPolicy(Qt::StrongFocus);
    licensesRow->addControl(licenses_);
    licensesRow->setClickTarget(licenses_);
    bodyLayout()->addWidget(licensesRow);
    connect(licenses_, &QToolButton::clicked, this, [this] {
        // `exec` returns only when the dialog is closed, so the dialog can live on the stack and
        // use `package_` meanwhile. Its parent is the top-level window, which is blocked for that
        // time.
        LicensesDialog dialog(package_, window());
        dialog.exec();
    });

    //% "Release Notes"
    releaseNotes_ = new QPushButton(qtTrId("common.hyperLinkText.releaseNote"), this);
    releaseNotes_->setObjectName(QStringLiteral("releaseNotesButton"));
    releaseNotes_->setProperty("role", QStringLiteral("link"));
    releaseNotes_->setCursor(Qt::PointingHandCursor);
    bodyLayout()->addWidget(releaseNotes_, 0, Qt::AlignLeft);
    // The document is extracted on each click, not when the page is built, and the result is
    // handed to the opener passed to the constructor.
    connect(releaseNotes_, &QPushButton::clicked, this,
            [this] { openUrl_(extractBundledDocument(releaseNotesDocument, bundledDocumentFolder())); });
}

// Also runs when just one of the two preference objects has changed, so it must not disturb a
// choice the user is still making in another control.
void SettingsPage::refresh() {
    const model::HostLayout layout = keyboard_.settings().hostLayout();
    if (layout.isBuiltin()) {
        // A built-in choice closes the list, unless the user opened it to pick another layout.
        if (layout_->currentData().toInt() != otherLayoutChoice || otherLayouts_->isHidden()) {
            select(layout_, static_cast<int>(layout.builtin));
            otherLayouts_->hide();
        }
    } else {
        // A layout from the database has no item of its own, so the box shows the third item and
        // the open list tells which layout it is.
        select(layout_, otherLayoutChoice);
        otherLayouts_->show();
    }
    // Done for built-in layouts too, so the picker does not keep an earlier choice as its current
    // one.
    otherLayouts_->setCurrent(layout.name());
    select(platform_, static_cast<int>(keyboard_.settings().platform));
    select(colorMode_, static_cast<int>(theme_.settings().themeMode));
}

void SettingsPage::changeEvent(QEvent* event) {
    // A new style sheet reaches the widget as this event. Without the call the icons would keep
    // the colours of the previous theme.
    if (event->type() == QEvent::StyleChange) {
        refreshIcons();
    }
    PageScaffold::changeEvent(event);
}

void SettingsPage::refreshIcons() {
    const ThemeColors& theme = currentTheme();
    licenses_->setIcon(tintedIcon(QStringLiteral("chevron_right"), theme.text, 16));
    releaseNotes_->setIcon(tintedIcon(QStringLiteral("open"), theme.accent, 16));
}

} // namespace ruzedor::ui
