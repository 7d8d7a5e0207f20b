// The application's style sheet restyles the stock controls; these tests grab real widgets in
// each theme and look for the parts a user must be able to see.
#include "app/settings/app_theme_notifier.h"
#include "support/test_settings.h"
#include "ui/theme/theme_controller.h"

#include <cstdlib>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;

namespace {

// Whether some pixel of `area` is within `tolerance` of `color` in every channel.
bool shows(const QImage& image, const QRect& area, const QColor& color, int tolerance = 24) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) <= tolerance &&
                std::abs(pixel.green() - color.green()) <= tolerance &&
                std::abs(pixel.blue() - color.blue()) <= tolerance) {
                return true;
            }
        }
    }
    return false;
}

QRect indicatorOf(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
}

} // namespace

class ThemeStyleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checkBoxesShowTheirBoxAndTheirMark_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void checkBoxesShowTheirBoxAndTheirMark() {
        QFETCH(bool, dark);
        QTemporaryDir folder;
        test::TestSettings settings(folder.filePath(QStringLiteral("settings.ini")));
        settings.theme().setThemeMode(dark ? app::ThemeMode::dark : app::ThemeMode::light);
        ThemeController themes(settings.theme());
        QWidget window;
        themes.watch(&window);
        auto* row = new QHBoxLayout(&window);
        auto* off = new QCheckBox(QStringLiteral("Left Ctrl"), &window);
        auto* on = new QCheckBox(QStringLiteral("Left Shift"), &window);
        on->setChecked(true);
        // Unfocused, so the boxes show their resting outline.
        off->setFocusPolicy(Qt::NoFocus);
        on->setFocusPolicy(Qt::NoFocus);
        row->addWidget(off);
        row->addWidget(on);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const ThemeColors& colors = themes.colors();

        // An empty box is outlined; a checked one is filled with the accent and carries a mark.
        const QImage empty = off->grab().toImage();
        QVERIFY(shows(empty, indicatorOf(off), colors.secondaryText));
        const QImage checked = on->grab().toImage();
        QVERIFY(shows(checked, indicatorOf(on), colors.accent));
        QVERIFY(shows(checked, indicatorOf(on).adjusted(3, 3, -3, -3), colors.onAccent, 48));
    }

    void focusRingsShowForKeyboardFocusOnly() {
        QTemporaryDir folder;
        test::TestSettings settings(folder.filePath(QStringLiteral("settings.ini")));
        settings.theme().setThemeMode(app::ThemeMode::light);
        ThemeController themes(settings.theme());
        QWidget window;
        themes.watch(&window);
        auto* row = new QHBoxLayout(&window);
        auto* first = new QPushButton(QStringLiteral("First"), &window);
        auto* second = new QPushButton(QStringLiteral("Second"), &window);
        row->addWidget(first);
        row->addWidget(second);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The ring is the button's top edge drawn in the text colour.
        const QColor ring = themes.colors().text;
        const auto ringed = [&ring](QPushButton* button) {
            const QImage image = button->grab().toImage();
            return shows(image, QRect(6, 0, image.width() - 12, 2), ring, 8);
        };

        QTest::mouseClick(second, Qt::LeftButton);
        QVERIFY(second->hasFocus());
        QVERIFY(!ringed(second));
        QTest::keyClick(second, Qt::Key_Backtab);
        QVERIFY(first->hasFocus());
        QVERIFY(ringed(first));
        QVERIFY(!ringed(second));
        QTest::mouseClick(second, Qt::LeftButton);
        QVERIFY(!ringed(second));
    }
};

QTEST_MAIN(ThemeStyleTest)
#include "theme_style_test.moc"
