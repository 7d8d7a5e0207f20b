// The application's style sheet restyles the stock controls; these tests grab real widgets in
// each theme and look for the parts a user must be able to see.
#include "preferences/theme_preferences.h"
#include "support/child_widget.h"
#include "support/pixel_checks.h"
#include "support/test_settings.h"
#include "ui/pages/keymap/key_action/key_code_picker.h"
#include "ui/pages/keymap/picture/key_legends.h"
#include "ui/theme/theme_controller.h"

#include <map>
#include <memory>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;
using test::commonestColor;

namespace {

QRect indicatorOf(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
}

// A window under the application's theme, light or dark, with a row for the widgets under test.
struct ThemedWindow {
    explicit ThemedWindow(bool dark)
        : settings(folder.filePath(QStringLiteral("settings.ini"))) {
        settings.theme().setThemeMode(dark ? preferences::ThemeMode::dark : preferences::ThemeMode::light);
        themes = std::make_unique<ThemeController>(settings.theme());
        themes->watch(&window);
        row = new QHBoxLayout(&window);
    }
    const ThemeColors& colors() const { return themes->colors(); }

    QTemporaryDir folder;
    test::TestSettings settings;
    std::unique_ptr<ThemeController> themes;
    QWidget window;
    QHBoxLayout* row = nullptr;
};

// The largest lightness difference between the background of `area` and any of its pixels.
int strongestContrast(const QImage& image, const QRect& area) {
    const int background = commonestColor(image, area).lightness();
    int strongest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            strongest =
                std::max(strongest, std::abs(QColor::fromRgb(image.pixel(x, y)).lightness() - background));
        }
    }
    return strongest;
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
        ThemedWindow themed(dark);
        auto* off = new QCheckBox(QStringLiteral("Left Ctrl"), &themed.window);
        auto* on = new QCheckBox(QStringLiteral("Left Shift"), &themed.window);
        on->setChecked(true);
        // Unfocused, so the boxes show their resting outline.
        off->setFocusPolicy(Qt::NoFocus);
        on->setFocusPolicy(Qt::NoFocus);
        themed.row->addWidget(off);
        themed.row->addWidget(on);
        themed.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&themed.window));
        const ThemeColors& colors = themed.colors();

        // An empty box is outlined; a checked one is filled with the accent and carries a mark.
        const QImage empty = off->grab().toImage();
        QVERIFY(test::showsColor(empty, indicatorOf(off), colors.secondaryText, 24));
        const QImage checked = on->grab().toImage();
        QVERIFY(test::showsColor(checked, indicatorOf(on), colors.accent, 24));
        QVERIFY(test::showsColor(checked, indicatorOf(on).adjusted(3, 3, -3, -3), colors.onAccent, 48));
    }

    void focusRingsShowForKeyboardFocusOnly() {
        ThemedWindow themed(false);
        auto* first = new QPushButton(QStringLiteral("First"), &themed.window);
        auto* second = new QPushButton(QStringLiteral("Second"), &themed.window);
        themed.row->addWidget(first);
        themed.row->addWidget(second);
        themed.window.show();
        themed.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&themed.window));
        // The ring is the button's top edge drawn in the text colour.
        const QColor ring = themed.colors().text;
        const auto ringed = [&ring](QPushButton* button) {
            const QImage image = button->grab().toImage();
            return test::showsColor(image, QRect(6, 0, image.width() - 12, 2), ring, 8);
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

    // Popups are windows of their own: they follow the theme only through the application palette.
    void keyCodeSuggestionsAreReadableInTheDarkTheme() {
        ThemedWindow themed(true);
        KeyLegends legends(themed.settings.keyboard());
        auto* picker = new KeyCodePicker(QStringLiteral("Key code"), QString(), legends, &themed.window);
        themed.row->addWidget(picker);
        themed.window.show();
        themed.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&themed.window));
        picker->textBox()->setFocus();
        QTest::keyClicks(picker->textBox(), QStringLiteral("a"));
        QAbstractItemView* list = child<QCompleter>(picker, "keyCompleter")->popup();
        QTRY_VERIFY(list->isVisible());
        QVERIFY(list->model()->rowCount() > 1);

        // The first row is the current one and drawn highlighted; the second shows the list's own colours.
        const QImage image = list->viewport()->grab().toImage();
        const QRect plainRow = list->visualRect(list->model()->index(1, 0)) & image.rect();
        QVERIFY(!plainRow.isEmpty());
        QVERIFY(commonestColor(image, plainRow).lightness() < 100);
        QVERIFY(strongestContrast(image, plainRow) > 120);
    }

    void theCurrentMenuItemStandsOut_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // Walking a menu by keyboard, the current item is the only sign of where one is.
    void theCurrentMenuItemStandsOut() {
        QFETCH(bool, dark);
        ThemedWindow themed(dark);
        themed.window.show();
        QMenu menu(&themed.window);
        menu.addAction(QStringLiteral("Upload All"));
        QAction* current = menu.addAction(QStringLiteral("Download All"));
        menu.popup(themed.window.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.setActiveAction(current);
        const QImage image = menu.grab().toImage();
        const QRect plain = menu.actionGeometry(menu.actions().constFirst()) & image.rect();
        const QRect selected = menu.actionGeometry(current) & image.rect();
        const int difference =
            std::abs(commonestColor(image, selected).lightness() - commonestColor(image, plain).lightness());
        QVERIFY2(difference >= 16, qPrintable(QString::number(difference)));
    }

    void fileDialogsTakeTheDarkPalette() {
        ThemedWindow themed(true);
        themed.window.show();
        QFileDialog dialog(&themed.window);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Dialogs take the card colour of the style sheet.
        QCOMPARE(dialog.palette().color(QPalette::Window), themed.colors().card);
        auto* files = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
        QVERIFY(files != nullptr);
        QCOMPARE(files->palette().color(QPalette::Base), themed.colors().control);
        QCOMPARE(files->palette().color(QPalette::Text), themed.colors().text);
    }
};

QTEST_MAIN(ThemeStyleTest)
#include "theme_style_test.moc"
