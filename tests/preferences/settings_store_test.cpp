/*
 * Runs the keyboard and theme preferences against a real ini file in a temporary folder, with
 * fakes in place of the desktop's layout and accent colour. The preferences read the store when
 * they are built; a setter then writes the whole record as JSON under one key and emits changed.
 * Tests therefore prepare the store and the fakes first, build the preferences next, and call
 * reopen() between two runs. They cover defaults, damaged values, changes while running and what
 * the next run reads.
 */
#include "base/log.h"
#include "preferences/desktop_layout.h"
#include "preferences/keyboard_preferences.h"
#include "preferences/theme_preferences.h"
#include "qstring_printer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <QSettings>
#include <QTemporaryDir>

namespace ruzedor::preferences {
namespace {

// Stands in for the platform's accent colour. A test assigns colour to play a change on the
// desktop, or clears it to play a platform that reports none.
class FakeAccentSource : public SystemAccentColorSource {
public:
    std::optional<Rgb> readAccentColor() override {
        ++reads;
        return colour;
    }
    std::optional<Rgb> colour = Rgb::fromValue(0x308CC6);
    int reads = 0;
};

// A preferences store on a fresh ini file; reopen() simulates the next run of the tool.
class SettingsStoreTest : public ::testing::Test {
protected:
    // An assertion that fails in SetUp() keeps the test body from running without a folder.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        reopen();
    }
    void reopen() {
        // The old store is destroyed first, which makes it write its pending changes to the file
        // before the new one is opened. References from store() end with it, so preferences built
        // on the old store mustn't be used after this; some tests close them in a block
        // beforehand.
        store_.reset();
        store_ =
            std::make_unique<QSettings>(dir_.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
    }
    QSettings& store() { return *store_; }
    // A missing key gives an empty text.
    QString stored(const char* key) { return store().value(QLatin1String(key)).toString(); }

    FakeAccentSource accent_;

private:
    // Declared before the store and so destroyed after it: the store can still write its file
    // while the folder exists.
    QTemporaryDir dir_;
    std::unique_ptr<QSettings> store_;
};

TEST_F(SettingsStoreTest, FirstRunGivesDefaultsAndWritesNothing) {
    KeyboardPreferences keyboard{store()};
    ThemePreferences theme{store(), accent_};
    EXPECT_EQ(keyboard.settings(),
              (AppKeyboardSettings{model::AppKeyboardLanguage::jp, model::AppKeyboardPlatform::windows}));
    EXPECT_EQ(theme.settings(),
              (AppThemeSettings{ThemeMode::system, AccentColorMode::system, AccentColorType::orange}));
    // Reading defaults must not store them, or a later start couldn't tell a new user from one who
    // has chosen.
    EXPECT_TRUE(store().allKeys().isEmpty());
}

// Reports no layout until a test sets one.
class FakeDesktopLayout : public DesktopLayoutProbe {
public:
    std::optional<DesktopLayout> currentLayout() const override { return layout; }
    std::optional<DesktopLayout> layout;
};

TEST_F(SettingsStoreTest, ANewUserStartsFromTheDesktopLayoutAndAStoredChoiceWins) {
    using model::AppKeyboardLanguage;
    // The language stays at its default, jp, and the desktop's layout is held in the xkb fields
    // beside it.
    const AppKeyboardSettings german{AppKeyboardLanguage::jp, model::AppKeyboardPlatform::windows,
                                     QStringLiteral("de"), QString()};
    // A plain "us" sets the language and leaves the xkb fields empty, unlike "us" with a variant,
    // which is kept as an xkb layout.
    const AppKeyboardSettings builtInUs{AppKeyboardLanguage::us, model::AppKeyboardPlatform::windows};
    const AppKeyboardSettings defaults;
    struct Case {
        const char* name;
        std::optional<DesktopLayout> desktop;
        AppKeyboardSettings expected;
    };
    const Case cases[] = {
        {"German desktop", DesktopLayout{QStringLiteral("de"), {}}, german},
        {"US desktop gets the built-in US table", DesktopLayout{QStringLiteral("us"), {}}, builtInUs},
        {"Dvorak is a layout of its own", DesktopLayout{QStringLiteral("us"), QStringLiteral("dvorak")},
         AppKeyboardSettings{AppKeyboardLanguage::jp, model::AppKeyboardPlatform::windows,
                             QStringLiteral("us"), QStringLiteral("dvorak")}},
        {"a layout xkb does not know", DesktopLayout{QStringLiteral("xx"), {}}, defaults},
        {"the desktop does not say", std::nullopt, defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDesktopLayout desktop;
        desktop.layout = c.desktop;
        KeyboardPreferences keyboard{store(), &desktop};
        EXPECT_EQ(keyboard.settings(), c.expected);
        // The layout taken from the desktop isn't stored. This also leaves the store empty for the
        // next case, which must again see a new user.
        EXPECT_TRUE(store().allKeys().isEmpty());
    }
    FakeDesktopLayout desktop;
    desktop.layout = DesktopLayout{QStringLiteral("de"), {}};
    // Chooses what is already the default. It has to be stored all the same, or the German desktop
    // would win after reopening.
    KeyboardPreferences({store()}).setLanguage(AppKeyboardLanguage::jp);
    reopen();
    EXPECT_EQ((KeyboardPreferences{store(), &desktop}.settings()), defaults);
}

TEST_F(SettingsStoreTest, AChosenXkbLayoutIsStoredAndReadBack) {
    {
        KeyboardPreferences keyboard{store()};
        keyboard.setHostLayout(model::HostLayout::fromXkb(QStringLiteral("us"), QStringLiteral("dvorak")));
    }
    reopen();
    KeyboardPreferences keyboard{store()};
    EXPECT_EQ(keyboard.settings().hostLayout().name(), QStringLiteral("us(dvorak)"));
    // Choosing a built-in language drops the xkb layout: the expected record has neither layout
    // nor variant.
    keyboard.setLanguage(model::AppKeyboardLanguage::us);
    EXPECT_EQ(keyboard.settings(),
              (AppKeyboardSettings{model::AppKeyboardLanguage::us, model::AppKeyboardPlatform::windows}));
}

TEST_F(SettingsStoreTest, ChangingThePlatformStoresAndPublishesTheRecord) {
    KeyboardPreferences keyboard{store()};
    std::optional<AppKeyboardSettings> published;
    // Sender and receiver live in the same thread, so the lambda has run by the time the setter
    // returns.
    QObject::connect(&keyboard, &KeyboardPreferences::changed, &keyboard,
                     [&](const AppKeyboardSettings& s) { published = s; });
    keyboard.setPlatform(model::AppKeyboardPlatform::macOs);
    EXPECT_EQ(stored("appKeyboard"), QStringLiteral(R"({"language":"jp","platform":"macOs"})"));
    ASSERT_TRUE(published.has_value());
    EXPECT_EQ(published->platform, model::AppKeyboardPlatform::macOs);
    EXPECT_EQ(keyboard.settings(), *published);

    keyboard.setLanguage(model::AppKeyboardLanguage::us);
    // The second change keeps the platform from the first, since the whole record is written each
    // time.
    EXPECT_EQ(stored("appKeyboard"), QStringLiteral(R"({"language":"us","platform":"macOs"})"));
}

TEST_F(SettingsStoreTest, PartialThemeObjectReadsWithDefaults) {
    store().setValue(QStringLiteral("appTheme"), QStringLiteral(R"({"themeMode":"dark"})"));
    ThemePreferences theme{store(), accent_};
    EXPECT_EQ(theme.settings(),
              (AppThemeSettings{ThemeMode::dark, AccentColorMode::system, AccentColorType::orange}));
}

TEST_F(SettingsStoreTest, DamagedStoredValuesFallBackToDefaultsWithAWarning) {
    struct Case {
        const char* key;
        QString stored;
        const char* errorStart;
    };
    // The theme has no "language" field, yet 1e400 there still fails, because the text is parsed
    // before fields are picked. The last text is never closed, but it is reported as too deep: the
    // limit is hit before the missing end is noticed.
    const Case cases[] = {
        {"appKeyboard", QStringLiteral(R"({"language":"fr"})"),
         "`fr` is not one of the supported values: us, jp"},
        {"appTheme", QStringLiteral("{not json"), "[json.exception.parse_error"},
        {"appKeyboard", QStringLiteral(R"({"language":1e400})"), "[json.exception.out_of_range.406]"},
        {"appTheme", QStringLiteral(R"({"language":1e400})"), "[json.exception.out_of_range.406]"},
        {"appTheme", QString(20000, QLatin1Char('[')) + QString(20000, QLatin1Char(']')),
         "appTheme nests arrays and objects deeper than 32 levels"},
        {"appKeyboard", QStringLiteral(R"({"platform":)") + QStringLiteral(R"({"a":)").repeated(20000),
         "appKeyboard nests arrays and objects deeper than 32 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(": ") + c.errorStart);
        // Removes the damaged text of the case before, so that the other key is simply missing in
        // each case.
        store().clear();
        store().setValue(QLatin1String(c.key), c.stored);
        // The next start of the tool reads them from the file.
        reopen();
        // The capture must start before the preferences are built, because they read and warn
        // while being constructed.
        logging::ScopedLogCapture log;
        KeyboardPreferences keyboard{store()};
        ThemePreferences theme{store(), accent_};
        EXPECT_EQ(keyboard.settings(), AppKeyboardSettings{});
        EXPECT_EQ(theme.settings(), AppThemeSettings{});
        const auto records = log.records();
        // Other messages may be logged as well, so one fitting warning among the records is
        // enough.
        EXPECT_TRUE(std::any_of(records.begin(), records.end(), [&](const logging::LogRecord& r) {
            return r.level == logging::Level::warning && r.error.startsWith(QLatin1String(c.errorStart));
        }));
        // The damaged text stays until the user changes a setting.
        EXPECT_EQ(stored(c.key), c.stored);
    }
}

TEST_F(SettingsStoreTest, ManualAccentUsesTheChosenColourAndSystemRereadsThePlatform) {
    ThemePreferences theme{store(), accent_};
    theme.setAccentColor(AccentColorType::teal);
    // Chosen but not in effect while the mode is system.
    EXPECT_EQ(theme.effectiveAccentColor().normal.hexText(), QStringLiteral("#308CC6"));
    theme.setAccentColorMode(AccentColorMode::manual);
    EXPECT_EQ(theme.effectiveAccentColor().normal.hexText(), QStringLiteral("#00B294"));

    // The platform's colour changes while the mode is manual, so the palette read at construction
    // is now out of date.
    accent_.colour = Rgb::fromValue(0xAA0000);
    QString normalWhenPublished;
    // Reads the colour inside the handler: the new palette has to be in place before changed is
    // emitted, or listeners would repaint with the old one.
    QObject::connect(&theme, &ThemePreferences::changed, &theme,
                     [&] { normalWhenPublished = theme.effectiveAccentColor().normal.hexText(); });
    theme.setAccentColorMode(AccentColorMode::system);
    EXPECT_EQ(normalWhenPublished, QStringLiteral("#AA0000"));
    // Going back to the system mode doesn't forget teal; it stays stored for the next switch to
    // manual.
    EXPECT_EQ(stored("appTheme"),
              QStringLiteral(R"({"themeMode":"system","accentColorMode":"system","accentColor":"teal"})"));
}

TEST_F(SettingsStoreTest, SystemAccentChangeRepublishesTheSameSettings) {
    accent_.colour = std::nullopt;
    // Started before the construction, which already logs the accent colour it read.
    logging::ScopedLogCapture log;
    ThemePreferences theme{store(), accent_};
    EXPECT_TRUE(log.contains(logging::Level::debug, QStringLiteral("System accent color is #00B7C3")));
    // With no colour from the platform the effective palette is the flat fallback, #00B7C3 in each
    // shade.
    EXPECT_EQ(theme.effectiveAccentColor(), systemAccentPalette(std::nullopt));

    accent_.colour = Rgb::fromValue(0x107C10);
    std::optional<AppThemeSettings> published;
    QObject::connect(&theme, &ThemePreferences::changed, &theme,
                     [&](const AppThemeSettings& s) { published = s; });
    // Has the platform's colour read again. The settings are still the defaults, yet changed must
    // be emitted, because listeners learn of the new palette only through it.
    theme.systemAccentColorChanged();
    ASSERT_TRUE(published.has_value());
    EXPECT_EQ(*published, AppThemeSettings{});
    EXPECT_EQ(theme.effectiveAccentColor().normal.hexText(), QStringLiteral("#107C10"));
    EXPECT_TRUE(log.contains(logging::Level::debug, QStringLiteral("Accent color changed to #107C10")));
}

TEST_F(SettingsStoreTest, ChoicesSurviveTheNextRun) {
    {
        // The block ends both objects before reopen() replaces the store they were built on.
        KeyboardPreferences keyboard{store()};
        ThemePreferences theme{store(), accent_};
        keyboard.setPlatform(model::AppKeyboardPlatform::macOs);
        theme.setThemeMode(ThemeMode::dark);
        theme.setAccentColor(AccentColorType::purple);
    }
    reopen();
    KeyboardPreferences keyboard{store()};
    ThemePreferences theme{store(), accent_};
    // The language was never chosen, but it was stored with the platform as part of the record and
    // reads back as jp.
    EXPECT_EQ(keyboard.settings(),
              (AppKeyboardSettings{model::AppKeyboardLanguage::jp, model::AppKeyboardPlatform::macOs}));
    EXPECT_EQ(theme.settings(),
              (AppThemeSettings{ThemeMode::dark, AccentColorMode::system, AccentColorType::purple}));
}

} // namespace
} // namespace ruzedor::preferences
