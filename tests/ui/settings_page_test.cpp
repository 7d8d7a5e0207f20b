#include "base/app_locale.h"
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
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace ruzedor;
using namespace ruzedor::ui;

namespace {

PackageInfo package(const QString& buildNumber = {}) {
    return {QStringLiteral("Ruzedor Tool"), QStringLiteral("ruzedor-tool"), QStringLiteral("1.2.3"),
            buildNumber};
}

// Chooses the entry with this text the way a user does with the keyboard.
void choose(QComboBox* box, const QString& text) {
    const int target = box->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    box->setFocus();
    while (box->currentIndex() != target) {
        QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
}

AccentPaletteButton* paletteButton(SettingsPage& page, preferences::AccentColorType color) {
    return page.accentColor()->paletteButtons().at(static_cast<std::size_t>(color));
}

int markedButton(SettingsPage& page) {
    const auto& buttons = page.accentColor()->paletteButtons();
    for (std::size_t index = 0; index < buttons.size(); ++index) {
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
    void cleanup() { i18n::setCurrentLocale(i18n::AppLocale::en); }

    void changesPersistAcrossARestartOfTheStore() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("settings.ini"));
        {
            test::TestSettings settings(file);
            SettingsPage page(settings.keyboard(), settings.theme(), settings.language(), package(),
                              [](const QUrl&) {});
            page.show();
            choose(page.platformBox(), QStringLiteral("macOS"));
            choose(page.layoutBox(), QStringLiteral("US"));
            choose(page.colorModeBox(), QStringLiteral("Dark"));
            choose(page.accentColor()->modeBox(), QStringLiteral("User Setting"));
            paletteButton(page, preferences::AccentColorType::teal)->click();
            settings.store().sync();
        }
        test::TestSettings restarted(file);
        QCOMPARE(restarted.keyboard().settings().platform, model::AppKeyboardPlatform::macOs);
        QCOMPARE(restarted.keyboard().settings().language, model::AppKeyboardLanguage::us);
        const preferences::AppThemeSettings theme = restarted.theme().settings();
        QCOMPARE(theme.themeMode, preferences::ThemeMode::dark);
        QCOMPARE(theme.accentColorMode, preferences::AccentColorMode::manual);
        QCOMPARE(theme.accentColor, preferences::AccentColorType::teal);

        SettingsPage page(restarted.keyboard(), restarted.theme(), restarted.language(), package(),
                          [](const QUrl&) {});
        QCOMPARE(page.platformBox()->currentText(), QStringLiteral("macOS"));
        QCOMPARE(page.layoutBox()->currentText(), QStringLiteral("US"));
        QCOMPARE(page.colorModeBox()->currentText(), QStringLiteral("Dark"));
        QCOMPARE(page.accentColor()->modeBox()->currentText(), QStringLiteral("User Setting"));
        QCOMPARE(markedButton(page), int(preferences::AccentColorType::teal));
        QVERIFY(page.accentColor()->isExpanded());
    }

    // A click on a colour that did nothing visible looked broken: in system mode it switches over.
    void paletteColourInSystemModeBecomesTheAccent() {
        QTemporaryDir folder;
        test::TestSettings settings(folder.filePath(QStringLiteral("settings.ini")));
        ThemeController themes(settings.theme());
        SettingsPage page(settings.keyboard(), settings.theme(), settings.language(), package(),
                          [](const QUrl&) {});
        QVERIFY(!page.accentColor()->isExpanded());
        QCOMPARE(page.accentColor()->modeBox()->currentText(), QStringLiteral("System"));
        paletteButton(page, preferences::AccentColorType::red)->click();
        QCOMPARE(settings.theme().settings().accentColor, preferences::AccentColorType::red);
        QCOMPARE(settings.theme().settings().accentColorMode, preferences::AccentColorMode::manual);
        QCOMPARE(page.accentColor()->modeBox()->currentText(), QStringLiteral("User Setting"));
        QCOMPARE(markedButton(page), int(preferences::AccentColorType::red));
        QCOMPARE(currentTheme().accentShades[3], QColor(QStringLiteral("#E81123")));
    }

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
        settings.theme().setThemeMode(dark ? preferences::ThemeMode::light : preferences::ThemeMode::dark);
        choose(page.colorModeBox(), mode);
        QCOMPARE(currentTheme().dark, dark);
        QCOMPARE(currentTheme().window.lightness() < 128, dark);
    }

    void versionText_data() {
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("shown");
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
        QCOMPARE(page.versionLabel()->text(), shown);
    }

    void releaseNotesOpenTheBundledDocument() {
        QTemporaryDir folder;
        test::TestSettings settings(folder.filePath(QStringLiteral("settings.ini")));
        QList<QUrl> opened;
        SettingsPage page(settings.keyboard(), settings.theme(), settings.language(), package(),
                          [&opened](const QUrl& url) { opened.append(url); });
        page.releaseNotesButton()->click();
        QCOMPARE(opened.size(), 1);
        QFile notes(opened.first().toLocalFile());
        QVERIFY(notes.open(QIODevice::ReadOnly));
        QVERIFY(notes.readAll().contains("Release Notes"));
    }

    void licencesOpenFromAnywhereOnTheirRow() {
        QTemporaryDir folder;
        test::TestSettings settings(folder.filePath(QStringLiteral("settings.ini")));
        SettingsPage page(settings.keyboard(), settings.theme(), settings.language(), package(),
                          [](const QUrl&) {});
        page.resize(900, 1400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* row = qobject_cast<SettingsRow*>(page.licensesButton()->parentWidget());
        QVERIFY(row != nullptr);
        QSignalSpy clicks(page.licensesButton(), &QToolButton::clicked);
        bool dialogShown = false;
        // The licences dialog is modal; close it as soon as it is up.
        QTimer::singleShot(0, &page, [&dialogShown] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                dialogShown = qobject_cast<LicensesDialog*>(dialog) != nullptr;
                dialog->close();
            }
        });
        QTest::mouseClick(row->titleLabel(), Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        QVERIFY(dialogShown);
    }

    void licencesListEveryShippedComponentWithItsText() {
        LicensesDialog dialog(package(), nullptr);
        const auto& components = thirdPartyComponents();
        QCOMPARE(dialog.components()->count(), static_cast<int>(components.size()));
        for (int row = 0; row < dialog.components()->count(); ++row) {
            dialog.components()->setCurrentRow(row);
            QVERIFY2(dialog.shownText().size() > 500, qPrintable(dialog.components()->item(row)->text()));
        }
        const auto barlow =
            std::find_if(components.begin(), components.end(), [](const ThirdPartyComponent& c) {
                return c.name.contains(QStringLiteral("Barlow"));
            });
        QVERIFY(barlow != components.end());
        QVERIFY(readLicenseText(*barlow).contains(QStringLiteral("SIL OPEN FONT LICENSE Version 1.1")));
    }

    void japaneseTextsAreShown() {
        i18n::setCurrentLocale(i18n::AppLocale::ja);
        QTemporaryDir folder;
        test::TestSettings settings(folder.filePath(QStringLiteral("settings.ini")));
        SettingsPage page(settings.keyboard(), settings.theme(), settings.language(), package(),
                          [](const QUrl&) {});
        QCOMPARE(page.colorModeBox()->itemText(1), QStringLiteral("ライト"));
        QCOMPARE(page.releaseNotesButton()->text(), QStringLiteral("リリースノート"));
    }

    void everyControlIsReachedWithTab() {
        QTemporaryDir folder;
        test::TestSettings settings(folder.filePath(QStringLiteral("settings.ini")));
        SettingsPage page(settings.keyboard(), settings.theme(), settings.language(), package(),
                          [](const QUrl&) {});
        page.resize(1000, 2000);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.accentColor()->setExpanded(true);
        QList<QWidget*> expected{page.layoutBox(),      page.platformBox(),
                                 page.colorModeBox(),   page.accentColor()->modeBox(),
                                 page.licensesButton(), page.releaseNotesButton()};
        for (AccentPaletteButton* button : page.accentColor()->paletteButtons()) {
            expected.append(button);
        }
        page.layoutBox()->setFocus();
        QSet<QWidget*> reached;
        for (int step = 0; step < 60; ++step) {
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
