// Theme and language switched while the window is open, one after another, as a user tries them:
// every icon must take the new theme's colours and the key action dialog's Tab chain must stay
// whole, however often the pages are rebuilt and restyled.
#include "base/app_locale.h"
#include "config/app_page_controller.h"
#include "preferences/app_theme_settings.h"
#include "preferences/language_preferences.h"
#include "preferences/theme_preferences.h"
#include "support/child_widget.h"
#include "support/pixel_checks.h"
#include "support/shell_window.h"
#include "ui/pages/keymap/key_action/key_action_dialog.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_tab.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/keycap_view.h"
#include "ui/pages/keymap/picture/layer_picture.h"
#include "ui/shell/router.h"
#include "ui/theme/theme_controller.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;

namespace {

using preferences::InterfaceLanguage;
using preferences::ThemeMode;

struct Switch {
    const char* name;
    std::optional<ThemeMode> theme;
    std::optional<InterfaceLanguage> language;
};

// The colour an icon's glyph shows over `background`: its most opaque pixel, blended as painted.
QColor glyphOver(const QIcon& icon, const QSize& size, const QColor& background) {
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    QColor strongest(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > strongest.alpha()) {
                strongest = pixel;
            }
        }
    }
    const double alpha = strongest.alphaF();
    return QColor::fromRgbF(
        static_cast<float>(strongest.redF() * alpha + background.redF() * (1 - alpha)),
        static_cast<float>(strongest.greenF() * alpha + background.greenF() * (1 - alpha)),
        static_cast<float>(strongest.blueF() * alpha + background.blueF() * (1 - alpha)));
}

// The contrast of the icon against what surrounds it on `widget`; controls need 3:1.
double iconContrast(QWidget* widget, const QIcon& icon, const QSize& size) {
    // The window's picture of the widget: a transparent button shows what is behind it.
    QWidget* window = widget->window();
    const QImage shot = window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage();
    const QColor background = test::commonestColor(shot, shot.rect());
    return test::contrastRatio(glyphOver(icon, size, background), background);
}

// Every icon on an enabled, shown button or search box of `root` reads against its surroundings.
QStringList unreadableIcons(QWidget* root) {
    QStringList unreadable;
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->isEnabled() || button->icon().isNull()) {
            continue;
        }
        const double ratio = iconContrast(button, button->icon(), button->iconSize());
        if (ratio < 3.0) {
            unreadable << QStringLiteral("%1 \"%2\" in %4 %3:1")
                              .arg(QLatin1String(button->metaObject()->className()), button->accessibleName())
                              .arg(ratio, 0, 'f', 2)
                              .arg(button->parentWidget()->objectName());
        }
    }
    for (QLineEdit* box : root->findChildren<QLineEdit*>()) {
        if (!box->isVisible()) {
            continue;
        }
        for (QAction* action : box->actions()) {
            if (action->objectName() == QLatin1String("searchGlyph")) {
                const double ratio = iconContrast(box, action->icon(), QSize(16, 16));
                if (ratio < 3.0) {
                    unreadable << QStringLiteral("search glyph of %1 %2:1")
                                      .arg(box->objectName())
                                      .arg(ratio, 0, 'f', 2);
                }
            }
        }
    }
    return unreadable;
}

// The widgets Tab visits from `start` until it comes back (or gives up after 60 steps).
QList<QWidget*> tabCycle(QWidget* start) {
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget*> visited{QApplication::focusWidget()};
    for (int step = 0; step < 60; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == visited.first()) {
            break;
        }
        visited.append(now);
    }
    return visited;
}

} // namespace

class LiveSwitchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { i18n::setCurrentLocale(i18n::AppLocale::en); }
    void cleanupTestCase() { i18n::setCurrentLocale(i18n::AppLocale::en); }

    void iconsAndTabOrderSurviveEverySwitch() {
        test::Shell shell;
        ThemeController themes(shell.settings.theme());
        themes.watch(shell.page.get());
        shell.controller().downloadAll();
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
        QVERIFY(QTest::qWaitForWindowExposed(shell.page.get()));

        const Switch steps[] = {
            {"dark", ThemeMode::dark, std::nullopt},
            {"Japanese", std::nullopt, i18n::AppLocale::ja},
            {"English", std::nullopt, i18n::AppLocale::en},
            {"light", ThemeMode::light, std::nullopt},
            {"Japanese again", std::nullopt, i18n::AppLocale::ja},
            {"dark again", ThemeMode::dark, std::nullopt},
            {"English and light", ThemeMode::light, i18n::AppLocale::en},
        };
        for (const Switch& step : steps) {
            if (step.theme) {
                shell.settings.theme().setThemeMode(*step.theme);
            }
            if (step.language) {
                shell.settings.language().setLanguage(*step.language);
            }
            // A new language rebuilds the pages from a queued call and deletes the old ones later:
            // both are done before the page is taken.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::qWait(20);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QPointer<KeymapEditorPage> page = shell.shown<KeymapEditorPage>(routes::keymap);
            QVERIFY2(page != nullptr, step.name);
            const QStringList pageIcons = unreadableIcons(shell.page.get());
            QVERIFY2(pageIcons.isEmpty(),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(step.name),
                                                             pageIcons.join(QStringLiteral(", ")))));

            KeyboardPicture* picture = child<LayerTab>(page, "layerTab")->picture()->picture();
            picture->keys().front()->activate();
            KeyActionDialog* dialog = nullptr;
            QTRY_VERIFY((dialog = shell.page->findChild<KeyActionDialog*>()) != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            const QStringList dialogIcons = unreadableIcons(dialog);
            QVERIFY2(dialogIcons.isEmpty(),
                     qPrintable(QStringLiteral("%1 dialog: %2")
                                    .arg(QLatin1String(step.name), dialogIcons.join(QStringLiteral(", ")))));
            const QList<QWidget*> cycle = tabCycle(child<QLineEdit>(dialog, "keyCodeBox"));
            // Apply is disabled until the action changes, and then Tab skips it.
            for (const char* name : {"pressKeyButton", "expanderToggle", "kindPicker", "cancelButton"}) {
                QVERIFY2(cycle.contains(child<QWidget>(dialog, name)),
                         qPrintable(QStringLiteral("%1: Tab misses %2 (%3 stops)")
                                        .arg(QLatin1String(step.name), QLatin1String(name))
                                        .arg(cycle.size())));
            }
            dialog->reject();
            QTRY_VERIFY(shell.page->findChild<KeyActionDialog*>() == nullptr);
        }
    }
};

QTEST_MAIN(LiveSwitchTest)
#include "live_switch_test.moc"
