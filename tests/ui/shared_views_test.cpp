/*
 * Checks the widgets, dialogs and helper functions that pages have in common, one at a time and in
 * small host widgets instead of the full window. Input comes as simulated keys and clicks or as
 * direct calls, and the outcome is read from child widgets or from recorded signals. Where a call
 * blocks on a modal question, a DialogDriver is created first to answer it and to keep the
 * question's text. Results that arrive through timers or later layout passes are waited for with
 * the QTRY macros. The English locale is set once for all tests, and the one test that changes the
 * application's style sheet restores it.
 */
#include "base/app_locale.h"
#include "support/child_widget.h"
#include "support/dialog_driver.h"
#include "ui/dialogs/content_dialog.h"
#include "ui/dialogs/overlay_dialog.h"
#include "ui/dialogs/qt_file_dialogs.h"
#include "ui/shell/document_opener.h"
#include "ui/shell/info_bar_presenter.h"
#include "ui/shell/router.h"
#include "ui/widgets/busy_overlay.h"
#include "ui/widgets/command_bar.h"
#include "ui/widgets/enter_activates_buttons.h"
#include "ui/widgets/flow_layout.h"
#include "ui/widgets/number_box.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;
using test::DialogDriver;

namespace {

// The label of `parent` showing `text`, or null.
QLabel* labelWithText(const QWidget& parent, const QString& text) {
    // Searches at every depth and takes the first label whose whole text matches.
    for (QLabel* label : parent.findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

} // namespace

class SharedViewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { i18n::setCurrentLocale(i18n::AppLocale::en); }

    void numberBoxCommitsClampedText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("reported"); // -1: nothing reported
        // The box ranges from 5 to 60, so 3 is raised to 5 and 90 is lowered to 60; both the text
        // and the reported value show the corrected number.
        QTest::newRow("below the minimum") << QStringLiteral("3") << QStringLiteral("5") << 5;
        QTest::newRow("above the maximum") << QStringLiteral("90") << QStringLiteral("60") << 60;
        QTest::newRow("inside the range") << QStringLiteral("42") << QStringLiteral("42") << 42;
        QTest::newRow("the minimum itself") << QStringLiteral("5") << QStringLiteral("5") << 5;
        QTest::newRow("a number too large for an int")
            << QStringLiteral("999999999") << QStringLiteral("60") << 60;
        // Empty text is not treated as 0 and raised to 5: the field stays empty, nothing is
        // reported and the earlier value 10 remains.
        QTest::newRow("empty text is no number") << QStringLiteral("") << QStringLiteral("") << -1;
    }
    void numberBoxCommitsClampedText() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, reported);
        // The three numbers are the minimum, the maximum and the size of one division.
        NumberBox box({5, 60, 1}, true);
        // Set before the spy exists, so this change is not counted among the reported ones.
        box.setValue(10);
        box.show();
        QSignalSpy changes(&box, &NumberBox::valueChanged);
        box.textBox()->clear();
        QTest::keyClicks(box.textBox(), typed);
        QTest::keyClick(box.textBox(), Qt::Key_Return);
        QCOMPARE(box.textBox()->text(), shown);
        if (reported < 0) {
            QVERIFY(changes.isEmpty());
            QCOMPARE(box.value(), 10);
        } else {
            // Exactly one report is allowed: the slider following the new value must not cause a
            // second one.
            QCOMPARE(changes.size(), 1);
            QCOMPARE(changes.first().first().toInt(), reported);
            QCOMPARE(child<QSlider>(&box, "numberSlider")->value(), reported);
        }
    }

    void numberBoxAcceptsDigitsOnly() {
        NumberBox box({0, 10000, 1}, false);
        box.textBox()->clear();
        // The keys arrive one by one. The minus sign, the letter and the dot are refused, which
        // leaves 1, 2 and 5.
        QTest::keyClicks(box.textBox(), QStringLiteral("-1a2.5"));
        QCOMPARE(box.textBox()->text(), QStringLiteral("125"));
    }

    void numberBoxCommitsWhenThePointerGoesDownElsewhere() {
        QWidget window;
        auto* box = new NumberBox({300, 7200, 10}, true, &window);
        // A plain QWidget does not accept focus by default, so clicking it does not by itself take
        // the focus from the text field. The box has to notice the press elsewhere.
        auto* elsewhere = new QWidget(&window);
        elsewhere->setGeometry(0, 100, 200, 50);
        box->setGeometry(0, 0, 400, 40);
        window.resize(400, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy changes(box, &NumberBox::valueChanged);
        box->textBox()->setFocus();
        box->textBox()->selectAll();
        QTest::keyClicks(box->textBox(), QStringLiteral("100"));
        // Typing alone reports nothing. 100 is below the minimum, so the commit that follows the
        // click turns it into 300.
        QVERIFY(changes.isEmpty());
        QTest::mouseClick(elsewhere, Qt::LeftButton);
        QTRY_COMPARE(changes.size(), 1);
        QCOMPARE(changes.first().first().toInt(), 300);
        QCOMPARE(box->textBox()->text(), QStringLiteral("300"));
    }

    void numberBoxSliderMovesInWholeDivisions_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("value");
        // With divisions of 10 starting at 300, position 1234 lies 93.4 divisions up and rounds to
        // 93, which is 1230. Position 1236 lies 93.6 up and rounds to 94, which is 1240.
        QTest::newRow("between divisions, nearer the lower") << 1234 << 1230;
        QTest::newRow("between divisions, nearer the upper") << 1236 << 1240;
        QTest::newRow("the maximum") << 7200 << 7200;
        QTest::newRow("the minimum") << 300 << 300;
    }
    void numberBoxSliderMovesInWholeDivisions() {
        QFETCH(int, position);
        QFETCH(int, value);
        NumberBox box({300, 7200, 10}, true);
        // No row uses 600, so the slider really moves in each of them.
        box.setValue(600);
        QSignalSpy changes(&box, &NumberBox::valueChanged);
        child<QSlider>(&box, "numberSlider")->setValue(position);
        // Rounding 1234 to 1230 must not show up as a second change.
        QCOMPARE(changes.size(), position == 600 ? 0 : 1);
        QCOMPARE(changes.last().first().toInt(), value);
        QCOMPARE(box.textBox()->text(), QString::number(value));
    }

    void confirmationAnswers_data() {
        QTest::addColumn<bool>("destructive");
        // The answer travels as an int, which a data column can hold without registering the enum,
        // and is cast back in the test.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("primary button") << false << int(DialogDriver::Answer::primary) << true;
        QTest::newRow("Enter") << false << int(DialogDriver::Answer::enter) << true;
        QTest::newRow("Cancel button") << false << int(DialogDriver::Answer::secondary) << false;
        QTest::newRow("Escape") << false << int(DialogDriver::Answer::escape) << false;
        // A destructive action is never the default button.
        QTest::newRow("destructive, primary button") << true << int(DialogDriver::Answer::primary) << true;
        QTest::newRow("destructive, Enter") << true << int(DialogDriver::Answer::enter) << false;
    }
    void confirmationAnswers() {
        QFETCH(bool, destructive);
        QFETCH(int, answer);
        QFETCH(bool, confirmed);
        QWidget parent;
        parent.show();
        // Must exist before the question is asked, because asking returns only once the dialog has
        // been answered.
        DialogDriver driver(static_cast<DialogDriver::Answer>(answer));
        // Both functions have the same signature, so one pointer serves the two kinds of question
        // and the rest of the test stays the same.
        const auto ask = destructive ? &confirmDestructive : &confirm;
        QCOMPARE(ask(&parent, QStringLiteral("Upload All"), QStringLiteral("Upload everything?")), confirmed);
        // Comparing the whole list also shows that exactly one question was asked.
        QCOMPARE(driver.answered(), QStringList{QStringLiteral("Upload everything?")});
    }

    void discardDialogAsksWithItsOwnTextsAndDefaultsToCancel() {
        QWidget parent;
        DialogDriver driver(DialogDriver::Answer::enter);
        // Enter presses the default button, so a false result means that the default is to keep
        // the edits.
        QVERIFY(!confirmDiscardEdits(&parent));
        QCOMPARE(driver.answered(), QStringList{QStringLiteral(
                                        "The state being edited will be discarded. Discard and reload?")});
    }

    void busyOverlayShowsKnownProgressOnly_data() {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("planned");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("value");
        // A planned amount of 0 means that the total is unknown, and the bar stays hidden instead
        // of showing an empty one.
        QTest::newRow("amount not known yet") << 0 << 0 << false << 0;
        QTest::newRow("part done") << 3 << 10 << true << 3;
        QTest::newRow("all done") << 10 << 10 << true << 10;
        // 12 of 10 is held at 10, so the bar never shows more than its maximum.
        QTest::newRow("more reported than planned") << 12 << 10 << true << 10;
    }
    void busyOverlayShowsKnownProgressOnly() {
        QFETCH(int, done);
        QFETCH(int, planned);
        QFETCH(bool, visible);
        QFETCH(int, value);
        QWidget body;
        BusyOverlay overlay(QStringLiteral("Busy"), &body);
        overlay.setProgress(done, planned);
        const QProgressBar* bar = child<QProgressBar>(&overlay, "busyProgress");
        // The body is not shown, so isVisible() would be false in each row. isHidden() tells
        // whether the overlay itself has hidden the bar.
        QCOMPARE(!bar->isHidden(), visible);
        if (visible) {
            QCOMPARE(bar->value(), value);
            QCOMPARE(bar->maximum(), planned);
        }
    }

    void busyOverlayShowsTheCaptionItIsGivenUnderTheBar() {
        QWidget body;
        BusyOverlay overlay(QStringLiteral("Busy"), &body);
        const QLabel* caption = child<QLabel>(&overlay, "busyProgressCaption");
        overlay.setProgress(3, 10);
        // Without a caption of its own the overlay builds one from the two amounts. A given
        // caption replaces that text and leaves the bar at 3.
        QCOMPARE(caption->text(), QStringLiteral("3 of 10 commands"));
        overlay.setProgress(3, 10, QStringLiteral("Waiting for the keyboard to store the settings…"));
        QCOMPARE(caption->text(), QStringLiteral("Waiting for the keyboard to store the settings…"));
        QCOMPARE(child<QProgressBar>(&overlay, "busyProgress")->value(), 3);
    }

    void busyOverlayCoversItsParentAndTurnsWhileShown() {
        QWidget body;
        body.resize(500, 300);
        BusyOverlay overlay(QStringLiteral("Busy"), &body);
        body.show();
        // Showing a parent also shows its children unless they were hidden explicitly, so the
        // overlay has to hide itself when it is created.
        QVERIFY(!overlay.isVisible());
        overlay.show();
        QCOMPARE(overlay.geometry(), body.rect());
        QVERIFY(overlay.isAnimating());
        body.resize(800, 600);
        // The overlay must follow its parent's size while shown, or part of the body would stay
        // uncovered. It is compared with rect() because a child's geometry is relative to its
        // parent.
        QCOMPARE(overlay.geometry(), body.rect());
        overlay.hide();
        QVERIFY(!overlay.isAnimating());
    }

    // The overlay takes focus while shown and hands it back to where it was, not to the next
    // control as if Tab had been pressed (which would ring it).
    void busyOverlayGivesFocusBackToWhereItWas() {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* first = new QPushButton(QStringLiteral("first"), &window);
        auto* second = new QPushButton(QStringLiteral("second"), &window);
        auto* body = new QWidget(&window);
        body->setMinimumSize(200, 100);
        column->addWidget(first);
        column->addWidget(body);
        column->addWidget(second);
        // Only the middle widget is covered. Both buttons stay outside the overlay and could take
        // the focus when it goes.
        BusyOverlay overlay(QStringLiteral("Busy"), body);
        window.show();
        window.activateWindow();
        // hasFocus() is true only in an active window, so none of the checks below would hold
        // without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus(Qt::MouseFocusReason);

        overlay.show();
        QVERIFY(overlay.hasFocus());
        overlay.hide();
        QVERIFY(first->hasFocus());

        // Gone meanwhile: the window keeps focus without a Tab-like move to the next control.
        overlay.show();
        // The button that had the focus disappears while the overlay is up, so there is nothing to
        // hand the focus back to.
        first->hide();
        overlay.hide();
        QVERIFY(!second->hasFocus());
    }

    void busyOverlayMessageKeepsAllOfItsWrappedLines() {
        const QString text = QStringLiteral("Communicating with Ruzedor. Do not disconnect the USB cable.");
        QWidget body;
        // Narrow on purpose, so that the message needs more than one line.
        body.resize(320, 500);
        BusyOverlay overlay(text, &body);
        body.show();
        overlay.show();
        QVERIFY(QTest::qWaitForWindowExposed(&body));
        QLabel* message = labelWithText(overlay, text);
        QVERIFY(message != nullptr);
        // Too long for one line here: it wraps, and the label is as tall as its wrapped lines.
        QVERIFY(message->heightForWidth(message->width()) > message->fontMetrics().height() * 3 / 2);
        QVERIFY(message->height() >= message->heightForWidth(message->width()));
    }

    void contentDialogTextKeepsAllOfItsWrappedLines() {
        const QString text =
            QStringLiteral("表示中のキーマップを未保存の編集も含めて早見表に書き出します。"
                           "レイヤーごとに1ページで、そのキーが実行するマクロの内容も載せます。");
        // The application's style sheet sets the fonts when the dialog is first shown, after its
        // layout measured the text.
        const QString oldStyleSheet = qApp->styleSheet();
        qApp->setStyleSheet(QStringLiteral("QLabel { font-size: 20px; }"));
        // A failed check returns from the function early; the guard puts the old style sheet back
        // in that case too.
        const auto restore = qScopeGuard([&oldStyleSheet] { qApp->setStyleSheet(oldStyleSheet); });
        ContentDialog dialog(QStringLiteral("Title"), text, QStringLiteral("OK"), QStringLiteral("Cancel"),
                             nullptr);
        // Choices put between the text and the buttons, as the export question does.
        auto* column = static_cast<QVBoxLayout*>(dialog.layout());
        // Inserting two places before the end keeps the choices above the last two items of the
        // column. The count grows with each insertion, so a column of 4 items takes the first
        // choice at index 2 and the second at index 3, in reading order.
        column->insertWidget(column->count() - 2,
                             new QRadioButton(QStringLiteral("すべてのレイヤー"), &dialog));
        column->insertWidget(column->count() - 2,
                             new QRadioButton(QStringLiteral("表示中のレイヤー"), &dialog));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLabel* content = labelWithText(dialog, text);
        QVERIFY(content != nullptr);
        // Requires more than two lines, so the larger font has really made the text grow.
        QVERIFY(content->heightForWidth(content->width()) > content->fontMetrics().height() * 2);
        QVERIFY2(content->height() >= content->heightForWidth(content->width()),
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(content->height())
                                .arg(content->heightForWidth(content->width()))));
        // A label given too little height could run into the buttons; the primary button has to
        // start below the text.
        QVERIFY(dialog.primaryButton()->geometry().top() > content->geometry().bottom());
    }

    void commandBarOverflowButtonCanBeSeenAndNamed() {
        QWidget window;
        auto* bar = new CommandBar(&window);
        // Eight long captions cannot fit into 400 pixels, which forces the toolbar to show its
        // overflow button.
        for (int i = 0; i < 8; ++i) {
            bar->addCommand(QStringLiteral("A rather long command %1").arg(i), QString(),
                            QStringLiteral("document"));
        }
        window.resize(400, 80);
        bar->resize(400, 48);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // This is the object name Qt itself gives to a toolbar's overflow button.
        auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(more != nullptr);
        // The button appears only once the toolbar has been laid out, hence the wait.
        QTRY_VERIFY(more->isVisible());
        // The style's own extent (about 12 px) leaves no room for the glyph.
        QVERIFY2(more->width() >= 28, qPrintable(QString::number(more->width())));
        QCOMPARE(more->toolTip(), QStringLiteral("More commands"));
        // Strong focus makes the button reachable with Tab as well as by click, so the hidden
        // commands can be reached from the keyboard.
        QCOMPARE(more->focusPolicy(), Qt::StrongFocus);
    }

    void fileDialogsStartWhereTheLastFileWas() {
        QTemporaryDir folder;
        const QString storePath = folder.filePath(QStringLiteral("settings.ini"));
        const QString documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Not every machine has a documents folder. The home folder is then the expected start, so
        // the test holds in both cases.
        const QString documents = QFileInfo(documentsFolder).isDir() ? documentsFolder : QDir::homePath();
        const QString configs = folder.filePath(QStringLiteral("configs"));
        QVERIFY(QDir().mkpath(configs));
        {
            // QSettings writes its pending changes when it is destroyed, so the block has to end
            // before the file is opened again.
            QSettings store(storePath, QSettings::IniFormat);
            QtFileDialogs dialogs([] { return nullptr; }, store);
            QCOMPARE(dialogs.startFolder(), documents);
            // The file itself does not exist; only its folder is remembered.
            dialogs.rememberFolderOf(configs + QStringLiteral("/ruzedor.json"));
            QCOMPARE(dialogs.startFolder(), configs);
        }
        // Kept across a restart, while the folder exists.
        QSettings store(storePath, QSettings::IniFormat);
        QtFileDialogs dialogs([] { return nullptr; }, store);
        QCOMPARE(dialogs.startFolder(), configs);
        // A remembered folder that has been removed is no longer offered, and the start falls back
        // to the documents folder.
        QVERIFY(QDir(configs).removeRecursively());
        QCOMPARE(dialogs.startFolder(), documents);
    }

    void enterActivatesTheFocusedButtonAndAppliesDialogs() {
        // Must stay alive during the key presses. By default a push button outside a dialog reacts
        // to Space and not to Enter, so the click counted below depends on this object.
        EnterActivatesButtons enterKeys;
        QWidget window;
        window.resize(800, 600);
        auto* add = new QPushButton(QStringLiteral("Add String Sequence"), &window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        add->setFocus(Qt::TabFocusReason);
        QSignalSpy added(add, &QPushButton::clicked);
        QTest::keyClick(add, Qt::Key_Return);
        QCOMPARE(added.size(), 1);

        // In a dialog, Enter that the focused control leaves alone applies, once Apply may.
        auto* dialog = new OverlayDialog(&window);
        auto* name = new QLineEdit(dialog);
        dialog->contentLayout()->addWidget(name);
        QPushButton* apply = dialog->addButton(QStringLiteral("Apply"), true);
        dialog->addButton(QStringLiteral("Cancel"), false);
        connect(apply, &QPushButton::clicked, dialog, &OverlayDialog::accept);
        QSignalSpy finished(dialog, &OverlayDialog::finished);
        // While the button is disabled, Enter in the text field must neither apply nor close the
        // dialog.
        apply->setEnabled(false);
        dialog->open();
        name->setFocus(Qt::TabFocusReason);
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(finished.size(), 0);
        apply->setEnabled(true);
        // Key_Enter with the keypad modifier is the key on the number pad, a different key code
        // from Return. Both are expected to apply.
        QTest::keyClick(name, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
    }

    void documentsNoBrowserOpenedSayWhereTheyAre() {
        QWidget host;
        host.resize(800, 600);
        host.show();
        InfoBarPresenter bars(&host);
        bool browserFound = true;
        // The variable is captured by reference, so the same opener can be made to fail later
        // without being built again.
        const UrlOpener open = openerWithNotice([&browserFound](const QUrl&) { return browserFound; },
                                                [&bars] { return &bars; });
        const QUrl guide =
            QUrl::fromLocalFile(QStringLiteral("/home/user/.local/share/docs/user-guide.html"));
        open(guide);
        QVERIFY(bars.current() == nullptr);
        browserFound = false;
        open(guide);
        QVERIFY(bars.current() != nullptr);
        // The notice holds the path as the file system writes it, so the user can open the
        // document by hand.
        QVERIFY(bars.current()->content().contains(guide.toLocalFile()));
    }

    void infoBarDisappearsAfterItsTime() {
        QWidget host;
        host.resize(800, 600);
        host.show();
        InfoBarPresenter bars(&host);
        // The last argument is the time in milliseconds after which the bar goes by itself.
        bars.show(Severity::success, QStringLiteral("Success!"), QString(), 50);
        QVERIFY(bars.current() != nullptr);
        QCOMPARE(bars.current()->title(), QStringLiteral("Success!"));
        // Centred at the bottom of the host.
        const QRect geometry = bars.current()->geometry();
        // One pixel of difference is allowed, since halving an odd width rounds. In a host 600
        // high, the bar's bottom edge must lie between 540 and 600.
        QVERIFY(qAbs(geometry.center().x() - host.rect().center().x()) <= 1);
        QVERIFY(geometry.bottom() < host.height() && geometry.bottom() > host.height() - 60);
        QTRY_VERIFY(bars.current() == nullptr);
    }

    void infoBarWithALongDetailStaysUntilClosed() {
        QWidget host;
        host.resize(800, 600);
        host.show();
        InfoBarPresenter bars(&host);
        const QString cause = QStringLiteral(
            "The keyboard could not keep the settings in its memory. Unplug the USB cable and plug it in "
            "again, then write again. If it keeps failing, reset the keyboard and write the settings again.");
        bars.show(Severity::error, QStringLiteral("The keyboard failed to store the settings."), cause, 20);
        // Waits ten times the 20 ms given to the bar, so a bar that obeyed its time would be gone
        // by now.
        QTest::qWait(200);
        QVERIFY(bars.current() != nullptr);
        QCOMPARE(bars.current()->content(), cause);
        bars.dismiss();
        QVERIFY(bars.current() == nullptr);
        // A detail of one line still goes after its time.
        bars.show(Severity::error, QStringLiteral("Failed"), QStringLiteral("Short."), 20);
        QTRY_VERIFY(bars.current() == nullptr);
    }

    void infoBarClosesWithItsButtonAndIsReplacedByANewOne() {
        QWidget host;
        host.resize(800, 600);
        host.show();
        InfoBarPresenter bars(&host);
        // Ten seconds is far longer than the test takes, so a bar that disappears here was
        // replaced or closed and did not run out of time.
        bars.show(Severity::error, QStringLiteral("First"), QStringLiteral("detail"), 10000);
        QVERIFY(bars.current()->content() == QStringLiteral("detail"));
        bars.show(Severity::error, QStringLiteral("Second"), QString(), 10000);
        QCOMPARE(bars.current()->title(), QStringLiteral("Second"));
        // The close button is found by type alone, so it has to be the first tool button in the
        // bar.
        auto* close = bars.current()->findChild<QToolButton*>();
        QVERIFY(close != nullptr);
        close->click();
        QVERIFY(bars.current() == nullptr);
    }

    void paneSelectionFollowsTheLocation_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("index");
        QTest::newRow("home") << routes::home << 0;
        QTest::newRow("keymap") << routes::keymap << 1;
        QTest::newRow("device") << routes::deviceConfig << 2;
        // Footer entries are numbered after the regular ones: three items take 0 to 2, so the
        // first footer entry is 3.
        QTest::newRow("settings, a footer entry") << routes::settings << 3;
        QTest::newRow("unknown location selects Home") << QStringLiteral("/nowhere") << 0;
    }
    void paneSelectionFollowsTheLocation() {
        QFETCH(QString, location);
        QFETCH(int, index);
        const QStringList items{routes::home, routes::keymap, routes::deviceConfig};
        QCOMPARE(selectedPaneIndex(location, items, {routes::settings}), index);
    }

    void flowLayoutWrapsWhenNarrow() {
        QWidget container;
        auto* flow = new FlowLayout(&container, 16);
        auto* first = new QPushButton(QStringLiteral("first"), &container);
        auto* second = new QPushButton(QStringLiteral("second"), &container);
        first->setFixedSize(280, 64);
        second->setFixedSize(280, 64);
        flow->addWidget(first);
        flow->addWidget(second);
        container.resize(700, 200);
        container.show();
        // Two buttons of 280 and a gap of 16 need 576 pixels, which fits into 700 but not into
        // 400. The layout takes effect later, so both positions are waited for.
        QTRY_COMPARE(second->y(), first->y());
        container.resize(400, 200);
        QTRY_VERIFY(second->y() >= first->y() + 64);
        // Two rows of 64 and one gap of 16 give 144, with no margin added above or below.
        QCOMPARE(flow->heightForWidth(400), 64 + 16 + 64);
    }
};

QTEST_MAIN(SharedViewsTest)
#include "shared_views_test.moc"
