// A write cut off by a pulled cable, with the cable pulled and plugged back in through the virtual
// keyboard's state file, as another program (or a person editing the file) does it: the window
// finds the keyboard again, and the way back (Write again, Restore backup) stays offered on Home
// and the keymap page until a write succeeds.
#include "base/app_locale.h"
#include "config/app_page_controller.h"
#include "config/edits/layers_editor.h"
#include "config/operations/loaded_config.h"
#include "model/behavior/behavior_codec.h"
#include "support/child_widget.h"
#include "support/dialog_driver.h"
#include "support/shell_window.h"
#include "ui/dialogs/content_dialog.h"
#include "ui/pages/home/home_page.h"
#include "ui/pages/home/keyboard_status_card.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/theme/theme_controller.h"
#include "ui/widgets/info_bar.h"
#include "virtual_keyboard/factory_keymap.h"
#include "virtual_keyboard/state_file.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;
using test::childOrNull;

namespace {

const model::BehaviorRaw editedBinding{6, 0, 0x070005, 0};
const QString halfWrittenTitle = QStringLiteral("The keyboard may hold a half-written configuration");
constexpr int operationWait = 20000;

// Whether `label` shows its whole text at its size.
bool showsWholeText(const QLabel& label) {
    const QRect room = label.contentsRect();
    if (label.wordWrap())
        return label.heightForWidth(label.width()) <= label.height();
    return label.fontMetrics().horizontalAdvance(label.text()) <= room.width();
}

// The window over a virtual keyboard kept in a state file, whose faults the test rewrites.
struct FileBackedShell {
    FileBackedShell() {
        stateFile = shell.folder.filePath(QStringLiteral("keyboard.json")).toStdString();
        shell.app.keyboard->attachStateFile(stateFile);
    }

    // Rewrites the state file's faults, keeping what the keyboard stored.
    void writeFaults(const vk::Faults& faults) const {
        vk::KeyboardState state = vk::loadStateFile(stateFile);
        state.faults = faults;
        vk::saveStateFile(stateFile, state);
    }
    void pullCable(int afterAnswers) const {
        vk::Faults pulled;
        pulled.disconnectAfterAnswers = afterAnswers;
        writeFaults(pulled);
    }
    void plugBackIn() const { writeFaults({}); }

    config::AppPageController& controller() const { return shell.controller(); }
    bool waitForOperation() const {
        return QTest::qWaitFor([this] { return shell.finished(); }, operationWait);
    }
    // Uploads one edited key with the cable pulled a few answers into the write, past the backup
    // read before it; the half-written question is answered Later, and what it looked like is kept.
    void uploadCutOff() {
        shell.app.keyboard->clearReceived();
        shell.app.loadConfiguration();
        // The backup before the write reads as much as the load did.
        const auto wholeRead = static_cast<int>(shell.app.keyboard->received().size());
        shell.app.state->layersEditor().setKeyBehavior({0, 0}, model::behaviorFromRaw(editedBinding));
        pullCable(wholeRead + 20);
        test::DialogDriver driver(test::DialogDriver::Answer::secondary);
        driver.setWhileOpen([this](ContentDialog& question) {
            for (QLabel* label : question.findChildren<QLabel*>()) {
                if (label->isVisible() && !showsWholeText(*label))
                    cutTexts.append(label->text());
            }
            for (QPushButton* button : question.findChildren<QPushButton*>()) {
                if (button->isVisible() && button->sizeHint().width() > button->width())
                    cutTexts.append(button->text());
            }
            questionTitle = question.windowTitle();
        });
        controller().uploadKeymap();
        QVERIFY(waitForOperation());
        QCOMPARE(controller().state().error->kind(), model::KeyboardErrorType::writeInterrupted);
        QTRY_VERIFY_WITH_TIMEOUT(driver.answered().size() == 1, operationWait);
    }

    test::Shell shell;
    std::filesystem::path stateFile;
    QString questionTitle;
    QStringList cutTexts;
};

QWidget* halfWrittenBarOn(QWidget* page) {
    QWidget* bar = childOrNull<QWidget>(page, "interruptedWriteBar");
    return bar != nullptr && bar->isVisible() ? bar : nullptr;
}

} // namespace

class InterruptedWriteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { i18n::setCurrentLocale(i18n::AppLocale::en); }

    void theKeyboardPluggedBackInIsFoundAgainAndWrittenAgain() {
        FileBackedShell window;
        window.uploadCutOff();
        auto* home = window.shell.shown<HomePage>(routes::home);
        child<QToolButton>(home, "refreshButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(childOrNull<InfoBar>(home, "offlineBar") != nullptr, operationWait);

        window.plugBackIn();
        child<QToolButton>(home, "refreshButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(childOrNull<KeyboardStatusCard>(home, "keyboardStatusCard") != nullptr,
                                 operationWait);

        QWidget* bar = halfWrittenBarOn(home);
        QVERIFY(bar != nullptr);
        child<QPushButton>(bar, "interruptedWriteAgainButton")->click();
        QVERIFY(window.waitForOperation());
        QVERIFY2(window.controller().state().isDone(),
                 qPrintable(window.controller().state().error ? window.controller().state().error->toString()
                                                              : QString()));
        QCOMPARE(window.shell.app.keyboard->storedKeymap().layerMap.at(0)[0], editedBinding);
        // The write's new configuration took the window to the keymap page.
        QVERIFY(halfWrittenBarOn(window.shell.shown<KeymapEditorPage>(routes::keymap)) == nullptr);
        QVERIFY(halfWrittenBarOn(window.shell.shown<HomePage>(routes::home)) == nullptr);
    }

    void theWayBackStaysOfferedUntilAWriteSucceeds() {
        FileBackedShell window;
        window.uploadCutOff();
        auto* home = window.shell.shown<HomePage>(routes::home);
        QTRY_VERIFY(halfWrittenBarOn(home) != nullptr);

        // Write again while the cable is still out fails without a write; the offer stays.
        child<QPushButton>(halfWrittenBarOn(home), "interruptedWriteAgainButton")->click();
        QVERIFY(window.waitForOperation());
        QVERIFY(window.controller().state().isFailed());
        QVERIFY(halfWrittenBarOn(home) != nullptr);

        window.plugBackIn();
        auto* keymap = window.shell.shown<KeymapEditorPage>(routes::keymap);
        QTRY_VERIFY(halfWrittenBarOn(keymap) != nullptr);
        QWidget* bar = halfWrittenBarOn(keymap);
        test::DialogDriver driver(test::DialogDriver::Answer::primary);
        child<QPushButton>(bar, "interruptedRestoreButton")->click();
        QVERIFY(window.waitForOperation());
        QVERIFY(window.controller().state().isDone());
        QVERIFY(window.shell.app.keyboard->storedKeymap() == vk::factoryKeymap());
        QVERIFY(halfWrittenBarOn(window.shell.shown<KeymapEditorPage>(routes::keymap)) == nullptr);
        QVERIFY(halfWrittenBarOn(window.shell.shown<HomePage>(routes::home)) == nullptr);
    }

    void theQuestionAfterTheCutShowsItsWholeTitleAndButtons() {
        FileBackedShell window;
        // The window's own look: the title in its large subtitle font.
        ThemeController themes(window.shell.settings.theme());
        window.uploadCutOff();
        QCOMPARE(window.questionTitle, halfWrittenTitle);
        QVERIFY2(window.cutTexts.isEmpty(), qPrintable(window.cutTexts.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(InterruptedWriteTest)
#include "interrupted_write_test.moc"
