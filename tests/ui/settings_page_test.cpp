/*
 * Drives the settings page through its own controls and checks what reaches the settings objects,
 * the theme and the installed language. A choice travels from a widget to the settings and on to a
 * store in a temporary folder; the restart tests then open a second store on the same file and
 * build a second page from it. That works only if the first store is synced and gone before the
 * second is opened. The language belongs to the whole process, so it is put back to English after
 * each test. Tests that read the current theme first create a ThemeController on their settings.
 */
#include "base/app_locale.h"
#include "support/child_widget.h"
#include "support/test_settings.h"
#include "ui/pages/settings/accent_color_expander.h"
#include "ui/pages/settings/accent_palette_button.h"
#include "ui/pages/settings/licenses_dialog.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/pages/settings/third_party_components.h"
#include "ui/pages/settings/version_text.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_controller.h"
#include "ui/widgets/settings_row.h"

#include <memory>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;
using test::childrenNamed;

namespace {

// The version is fixed so that the version label can be compared word for word; the build number
// is empty unless a test passes one.
PackageInfo package(const QString& buildNumber = {}) {
    return {QStringLiteral("Ruzedor Tool"), QStringLiteral("ruzedor-tool"), QStringLiteral("1.2.3"),
            buildNumber};
}

// Chooses the entry with this text the way a user does with the keyboard.
void choose(QComboBox* box, const QString& text) {
    const int target = box->findText(text);
    // findText() gives -1 for a missing text. Without this check the loop below would keep
    // pressing Up at entry 0 and never end.
    QVERIFY2(target >= 0, qPrintable(text));
    box->setFocus();
    // One key press moves one entry, so going from entry 0 to entry 2 takes two Down presses and
    // makes entry 1 current on the way.
    while (box->currentIndex() != target) {
        QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
}

// The eight named colours, in the order of AccentColorType.
QList<AccentPaletteButton*> paletteButtons(const SettingsPage& page) {
    return childrenNamed<AccentPaletteButton>(&page, "accentPaletteButton");
}

// The enumerator's value serves as the index, so this works only while the buttons are found in
// the order of the enum.
AccentPaletteButton* paletteButton(SettingsPage& page, preferences::AccentColorType color) {
    return paletteButtons(page).at(static_cast<qsizetype>(color));
}

// Gives the index of the first marked button, or -1 when none is marked. Callers compare it with
// the enumerator's value.
int markedButton(SettingsPage& page) {
    const QList<AccentPaletteButton*> buttons = paletteButtons(page);
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        if (buttons[index]->isMarked()) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

} // namespace

class SettingsPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        i18n::setCurrentLocale(i18n::AppLocale::en);
    }
    // Qt Test runs this after each test function, also when one of its checks has failed, so
    // German or Japanese cannot leak into the next test.
    void cleanup() { i18n::setCurrentLocale(i18n::AppLocale::en); }

    void changesPersistAcrossARestartOfTheStore() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("settings.ini"));
        {
            // The block stands for one run of the application. At its end the page goes first and
            // then the settings it refers to, before the file is opened a second time.
            test::TestSettings settings(file);
            SettingsPage page(settings.keyboard(), settings.theme(), settings.language(), package(),
                              [](const QUrl&) {});
            page.show();
            choose(child<QComboBox>(&page, "platformBox"), QStringLiteral("macOS"));
            choose(child<QComboBox>(&page, "layoutBox"), QStringLiteral("US"));
            choose(child<QComboBox>(&page, "colorModeBox"), QStringLiteral("Dark"));
            // The mode box is looked up inside the expander, where it lives, and manual mode is
            // chosen before the colour is clicked.
            choose(
                child<QComboBox>(child<AccentColorExpander>(&page, "accentColorExpander"), "accentModeBox"),
                QStringLiteral("User Setting"));
            paletteButton(page, preferences::AccentColorType::teal)->click();
            // Synced while the store is still alive, so that the second store finds the choices in
            // the file.
            settings.store().sync();
        }
        // These objects share nothing but the file with the first run, so the values compared
        // below must have been stored there.
        test::TestSettings restarted(file);
        QCOMPARE(restarted.keyboard().settings().platform, model::AppKeyboardPlatform::macOs);
        QCOMPARE(restarted.keyboard().settings().language, model::AppKeyboardLanguage::us);
        const preferences::AppThemeSettings theme = restarted.theme().settings();
        QCOMPARE(theme.themeMode, preferences::ThemeMode::dark);
        QCOMPARE(theme.accentColorMode, preferences::AccentColorMode::manual);
        QCOMPARE(theme.accentColor, preferences::AccentColorType::teal);

        // This page is not shown and no control is touched: its constructor alone has to bring the
        // controls in line with the stored settings.
        SettingsPage page(restarted.keyboard(), restarted.theme(), restarted.language(), package(),
                          [](const QUrl&) {});
        QCOMPARE(child<QComboBox>(&page, "platformBox")->currentText(), QStringLiteral("macOS"));
        QCOMPARE(child<QComboBox>(&page, "layoutBox")->currentText(), QStringLiteral("US"));
        QCOMPARE(child<QComboBox>(&page, "colorModeBox")->currentText(), QStringLiteral("Dark"));
        QCOMPARE(child<QComboBox>(child<AccentColorExpander>(&page, "accentColorExpander"), "accentModeBox")
                     ->currentText(),
                 QStringLiteral("User Setting"));
        QCOMPARE(markedButton(page), int(preferences::AccentColorType::teal));
        // With a stored manual mode the expander starts open; in system mode it starts closed, as
        // the palette test below checks.
        QVERIFY(child<AccentColorExpander>(&page, "accentColorExpander")->isExpanded());
    }

    // Each language by its own name whatever the current language is; a choice is stored as the
    // language and installed at once.
    void languagesAreListedByTheirOwnNamesAndChosenLanguageIsKept() {
        // The whole list is compared, order included, so adding or moving a language means
        // changing it here too.
        const QStringList names{QStringLiteral("System"),   QStringLiteral("English"),
                                QStringLiteral("Deutsch"),  QStringLiteral("Español"),
                                QStringLiteral("Français"), QStringLiteral("日本語"),
                                QStringLiteral("한국어"),   QStringLiteral("Português (Brasil)"),
                                QStringLiteral("简体中文")};
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("settings.ini"));
        {
            test::TestSettings settings(file);
            SettingsPage page(settings.keyboard(), settings.theme(), settings.language(), package(),
                              [](const QUrl&) {});
            page.show();
            auto* box = child<QComboBox>(&page, "languageBox");
            QStringList listed;
            for (int index = 0; index < box->count(); ++index) {
                listed << box->itemText(index);
            }
            QCOMPARE(listed, names);
            // Deutsch is entry 2, so starting from System the keyboard passes English on the way;
            // what counts is the language installed at the end.
            choose(box, QStringLiteral("Deutsch"));
            QCOMPARE(i18n::currentLocale(), *i18n::AppLocale::fromFileTag(QStringLiteral("de")));
            // Looking up a real text shows that the German translations are in use, not just that
            // the locale was noted.
            QCOMPARE(qtTrId("common.widget.cancel"), QStringLiteral("Abbrechen"));
            settings.store().sync();
        }
        test::TestSettings restarted(file);
        // The installed locale outlives the block above, so it would prove nothing here. The
        // choice is read from the reopened settings instead.
        QVERIFY(restarted.language().language() == i18n::AppLocale::fromFileTag(QStringLiteral("de")));
        SettingsPage page(restarted.keyboard(), restarted.theme(), restarted.language(), package(),
                          [](const QUrl&) {});
        QCOMPARE(child<QComboBox>(&page, "languageBox")->currentText(), QStringLiteral("Deutsch"));
    }

    void otherLayoutIsChosenFromTheSearchableListAndRemembered() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("settings.ini"));
        {
            test::TestSettings settings(file);
            SettingsPage page(settings.keyboard(), settings.theme(), settings.language(), package(),
                              [](const QUrl&) {});
            page.show();
            // The search field and the list stay hidden until the last kind of layout is chosen in
            // the box.
            auto* others = child<QWidget>(&page, "otherLayouts");
            QVERIFY(!others->isVisible());
            choose(child<QComboBox>(&page, "layoutBox"), QStringLiteral("Other layout…"));
            QVERIFY(others->isVisible());
            // The name can be typed at once.
            QCOMPARE(page.focusWidget(), child<QLineEdit>(others, "layoutSearch"));
            // Nothing changes before a layout is picked.
            QCOMPARE(settings.keyboard().settings().language, model::AppKeyboardLanguage::jp);
            // The two words have to match together: each entry still visible must contain both
            // "German" and "dead", in either case.
            QTest::keyClicks(child<QLineEdit>(others, "layoutSearch"), QStringLiteral("german dead"));
            auto* list = child<QListWidget>(others, "layoutList");
            QListWidgetItem* noDeadKeys = nullptr;
            // One pass does two jobs: it checks each visible entry against the search and finds
            // the wanted layout by the name kept in its user data. That name, unlike the shown
            // text, identifies the layout exactly.
            for (int row = 0; row < list->count(); ++row) {
                QListWidgetItem* item = list->item(row);
                const QString name = item->data(Qt::UserRole).toString();
                if (!item->isHidden()) {
                    QVERIFY2(item->text().contains(QStringLiteral("German"), Qt::CaseInsensitive) &&
                                 item->text().contains(QStringLiteral("dead"), Qt::CaseInsensitive),
                             qPrintable(item->text()));
                }
                if (name == QStringLiteral("de(nodeadkeys)")) {
                    noDeadKeys = item;
                }
            }
            // The pointer is tested first, so a missing entry fails the check instead of being
            // dereferenced.
            QVERIFY(noDeadKeys != nullptr && !noDeadKeys->isHidden());
            // At least one entry must have been filtered out; otherwise the checks in the loop
            // could pass on a list that was not searched at all.
            QVERIFY(list->item(0)->isHidden());
            // The click goes to a point in the viewport, so the entry has to be scrolled into view
            // before its rectangle is asked for.
            list->scrollToItem(noDeadKeys);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(noDeadKeys).center());
            QCOMPARE(settings.keyboard().settings().hostLayout().name(), QStringLiteral("de(nodeadkeys)"));
            settings.store().sync();
        }
        test::TestSettings restarted(file);
        SettingsPage page(restarted.keyboard(), restarted.theme(), restarted.language(), package(),
                          [](const QUrl&) {});
        // The page must be shown here, because children of a hidden page report isVisible() as
        // false.
        page.show();
        QCOMPARE(child<QComboBox>(&page, "layoutBox")->currentText(), QStringLiteral("Other layout…"));
        auto* list = child<QListWidget>(&page, "layoutList");
        QVERIFY(list->isVisible());
        QCOMPARE(list->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("de(nodeadkeys)"));
        // Going back to a built-in layout hides the list and replaces the remembered layout with
        // the built-in one.
        choose(child<QComboBox>(&page, "layoutBox"), QStringLiteral("US"));
        QVERIFY(!list->isVisible());
        QCOMPARE(restarted.keyboard().settings().hostLayout(),
                 model::HostLayout::builtinLayout(model::AppKeyboardLanguage::us));
    }

    // A click on a colour that did nothing visible looked broken: in system mode it switches over.
    void paletteColourInSystemModeBecomesTheAccent() {
        QTemporaryDir folder;
        test::TestSettings settings(folder.filePath(QStringLiteral("settings.ini")));
        // Created before the click so that the theme follows the settings; the last check of this
        // test reads the theme and not the stored value.
        ThemeController themes(settings.theme());
        SettingsPage page(settings.keyboard(), settings.theme(), settings.language(), package(),
                          [](const QUrl&) {});
        QVERIFY(!child<AccentColorExpander>(&page, "accentColorExpander")->isExpanded());
        QCOMPARE(child<QComboBox>(child<AccentColorExpander>(&page, "accentColorExpander"), "accentModeBox")
                     ->currentText(),
                 QStringLiteral("System"));
        // click() needs neither a shown page nor an open expander, so the button can be pressed in
        // the closed state just checked. The click has to change the colour and the mode together.
        paletteButton(page, preferences::AccentColorType::red)->click();
        QCOMPARE(settings.theme().settings().accentColor, preferences::AccentColorType::red);
        QCOMPARE(settings.theme().settings().accentColorMode, preferences::AccentColorMode::manual);
        QCOMPARE(child<QComboBox>(child<AccentColorExpander>(&page, "accentColorExpander"), "accentModeBox")
                     ->currentText(),
                 QStringLiteral("User Setting"));
        QCOMPARE(markedButton(page), int(preferences::AccentColorType::red));
        QCOMPARE(currentTheme().accentShades[3], QColor(QStringLiteral("#E81123")));
    }

    // Each row becomes one run of the test function with the same name: the mode to choose and
    // whether the theme must then be dark.
    void colourModeDecidesTheTheme_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("dark");
        // The offscreen platform's own palette is a light one.
        QTest::newRow("system follows the platform") << QStringLiteral("System") << false;
        QTest::newRow("light") << QStringLiteral("Light") << false;
        QTest::newRow("dark") << QStringLiteral("Dark") << true;
    }
    void colourModeDecidesTheTheme() {
        QFETCH(QString, mode);
        QFETCH(bool, dark);
        QTemporaryDir folder;
        test::TestSettings settings(folder.filePath(QStringLiteral("settings.ini")));
        ThemeController themes(settings.theme());
        SettingsPage page(settings.keyboard(), settings.theme(), settings.language(), package(),
                          [](const QUrl&) {});
        // Starts from the opposite theme, so the choice has to change something. For the "light"
        // row the mode is first set to dark; a choice without effect would leave dark in place and
        // fail.
        settings.theme().setThemeMode(dark ? preferences::ThemeMode::light : preferences::ThemeMode::dark);
        choose(child<QComboBox>(&page, "colorModeBox"), mode);
        QCOMPARE(currentTheme().dark, dark);
        // Lightness runs from 0 to 255, so 128 is the middle. The window colour has to agree with
        // the flag, not just the flag with the mode.
        QCOMPARE(currentTheme().window.lightness() < 128, dark);
    }

    void versionText_data() {
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("shown");
        // Only the "+45" depends on the build number: without one, the plus sign goes as well and
        // the part in brackets stays.
        QTest::newRow("with build number") << QStringLiteral("45") << QStringLiteral("1.2.3+45(r806593)");
        QTest::newRow("without build number") << QStringLiteral("") << QStringLiteral("1.2.3(r806593)");
    }
    void versionText() {
        QFETCH(QString, build);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        test::TestSettings settings(folder.filePath(QStringLiteral("settings.ini")));
        SettingsPage page(settings.keyboard(), settings.theme(), settings.language(), package(build),
                          [](const QUrl&) {});
        QCOMPARE(child<QLabel>(&page, "versionLabel")->text(), shown);
    }

    void releaseNotesOpenTheBundledDocument() {
        QTemporaryDir folder;
        test::TestSettings settings(folder.filePath(QStringLiteral("settings.ini")));
        QList<QUrl> opened;
        // The opener only records the address, so no browser is started by the test.
        SettingsPage page(settings.keyboard(), settings.theme(), settings.language(), package(),
                          [&opened](const QUrl& url) { opened.append(url); });
        child<QPushButton>(&page, "releaseNotesButton")->click();
        QCOMPARE(opened.size(), 1);
        // toLocalFile() is empty for an address that is not a local file, and opening would then
        // fail. The check thus proves that a readable file on disk was meant.
        QFile notes(opened.first().toLocalFile());
        QVERIFY(notes.open(QIODevice::ReadOnly));
        QVERIFY(notes.readAll().contains("Release Notes"));
    }

    void licencesOpenFromAnywhereOnTheirRow() {
        QTemporaryDir folder;
        test::TestSettings settings(folder.filePath(QStringLiteral("settings.ini")));
        SettingsPage page(settings.keyboard(), settings.theme(), settings.language(), package(),
                          [](const QUrl&) {});
        // Made tall enough for the row to lie inside the window, since the click below goes to a
        // real position on screen.
        page.resize(900, 1400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The row is reached through the button's parent; the cast gives null if the button sits
        // in some other kind of widget.
        auto* row = qobject_cast<SettingsRow*>(child<QToolButton>(&page, "licensesButton")->parentWidget());
        QVERIFY(row != nullptr);
        QSignalSpy clicks(child<QToolButton>(&page, "licensesButton"), &QToolButton::clicked);
        bool dialogShown = false;
        // The licences dialog is modal; close it as soon as it is up.
        QTimer::singleShot(0, &page, [&dialogShown] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                dialogShown = qobject_cast<LicensesDialog*>(dialog) != nullptr;
                dialog->close();
            }
        });
        QTest::mouseClick(child<QLabel>(row, "rowTitle"), Qt::LeftButton);
        // The click lands on the title and not on the button, yet it must count as exactly one
        // click of the button.
        QCOMPARE(clicks.size(), 1);
        QVERIFY(dialogShown);
    }

    void licencesListEveryShippedComponentWithItsText() {
        LicensesDialog dialog(package(), nullptr);
        const auto& components = thirdPartyComponents();
        // The list and the component table must have the same length, so a component missing from
        // the list is noticed.
        QCOMPARE(child<QListWidget>(&dialog, "componentList")->count(), static_cast<int>(components.size()));
        for (int row = 0; row < child<QListWidget>(&dialog, "componentList")->count(); ++row) {
            child<QListWidget>(&dialog, "componentList")->setCurrentRow(row);
            // More than 500 characters rules out an empty or one-line text. On failure the message
            // names the component.
            QVERIFY2(child<QPlainTextEdit>(&dialog, "licenseText")->toPlainText().size() > 500,
                     qPrintable(child<QListWidget>(&dialog, "componentList")->item(row)->text()));
        }
        const auto barlow =
            std::find_if(components.begin(), components.end(), [](const ThirdPartyComponent& c) {
                return c.name.contains(QStringLiteral("Barlow"));
            });
        QVERIFY(barlow != components.end());
        QVERIFY(readLicenseText(*barlow).contains(QStringLiteral("SIL OPEN FONT LICENSE Version 1.1")));
    }

    void japaneseTextsAreShown() {
        // Set before the page is built, so the page creates its texts in Japanese from the start.
        i18n::setCurrentLocale(i18n::AppLocale::ja);
        QTemporaryDir folder;
        test::TestSettings settings(folder.filePath(QStringLiteral("settings.ini")));
        SettingsPage page(settings.keyboard(), settings.theme(), settings.language(), package(),
                          [](const QUrl&) {});
        QCOMPARE(child<QComboBox>(&page, "colorModeBox")->itemText(1), QStringLiteral("ライト"));
        QCOMPARE(child<QPushButton>(&page, "releaseNotesButton")->text(), QStringLiteral("リリースノート"));
    }

    void everyControlIsReachedWithTab() {
        QTemporaryDir folder;
        test::TestSettings settings(folder.filePath(QStringLiteral("settings.ini")));
        SettingsPage page(settings.keyboard(), settings.theme(), settings.language(), package(),
                          [](const QUrl&) {});
        page.resize(1000, 2000);
        page.show();
        // Keyboard focus exists only in an active window, so the Tab presses have to wait for
        // this.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        // Tab skips hidden widgets, so the expander must be open for the mode box and the colour
        // buttons to be reached.
        child<AccentColorExpander>(&page, "accentColorExpander")->setExpanded(true);
        QList<QWidget*> expected{
            child<QComboBox>(&page, "layoutBox"),
            child<QComboBox>(&page, "platformBox"),
            child<QComboBox>(&page, "colorModeBox"),
            child<QComboBox>(child<AccentColorExpander>(&page, "accentColorExpander"), "accentModeBox"),
            child<QToolButton>(&page, "licensesButton"),
            child<QPushButton>(&page, "releaseNotesButton")};
        for (AccentPaletteButton* button : paletteButtons(page)) {
            expected.append(button);
        }
        child<QComboBox>(&page, "layoutBox")->setFocus();
        QSet<QWidget*> reached;
        // Six controls and eight colour buttons make 14 expected stops. 60 presses leave ample
        // room for other stops in between and for going round more than once.
        for (int step = 0; step < 60; ++step) {
            // The focus is recorded before each press, so the starting control counts as reached
            // too. Each press goes to whatever has the focus at that moment.
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (QWidget* widget : expected) {
            QVERIFY2(reached.contains(widget), qPrintable(widget->accessibleName()));
        }
    }
};

QTEST_MAIN(SettingsPageTest)
#include "settings_page_test.moc"
