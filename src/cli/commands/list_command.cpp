// The list of connected keyboards, for scripts that provision several one after another.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"
#include "config/app_state.h"
#include "config/operations/keyboard_choice.h"
#include "config/operations/operation_state.h"
#include "model/keyboard/online_status_text.h"

#include <QEventLoop>

namespace ruzedor::cli {

namespace {

// "PATH<TAB>SERIAL<TAB>MODEL<TAB>LEFT/RIGHT"; a keyboard that could not be checked has "-" for
// model and firmware.
QString listLine(const link::ConnectedKeyboard& keyboard) {
    // Both columns start as the placeholder and are replaced together, so a keyboard without
    // firmware information still gives a line with all its fields.
    QString model = QStringLiteral("-");
    QString versions = QStringLiteral("-");
    if (keyboard.firmware) {
        model = keyboard.modelText();
        versions = model::formatFirmwareVersion(keyboard.firmware->appVersionLeft) + u'/' +
                   model::formatFirmwareVersion(keyboard.firmware->appVersionRight);
    }
    // An empty serial number is still joined as a field, leaving two tabs in a row. Every line
    // therefore has three tabs, and the model is always the third column.
    return QStringList{keyboard.device.path, keyboard.device.serialNumber, model, versions}.join(u'\t');
}

// The error's message and detail on one line, after the keyboard's path.
QString oneLine(const model::KeyboardException& error) {
    QString text = model::keyboardErrorMessage(error.kind());
    if (!error.detailText().isEmpty())
        text += u' ' + error.detailText();
    // Detail texts may span several lines; turning each line break into a space keeps one error to
    // one line of the error stream.
    return text.replace(u'\n', u' ');
}

// Turns the asynchronous refresh of KeyboardChoice into a blocking call with a local event loop,
// then prints what the choice holds. Keyboards go to the output stream and errors to the error
// stream, so the table stays readable by scripts even when a keyboard could not be checked.
class ListCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("list"); }
    QString help() const override {
        return QStringLiteral(
            "  list                   List the connected keyboards, one a line: device path, serial number\n"
            "                         (empty when the keyboard reports none), model and the firmware\n"
            "                         versions of the left and right unit, separated by tabs.\n");
    }
    // It shows every keyboard.
    bool talksToOneKeyboard() const override { return false; }
    void checkOperands(const QStringList& operands) const override { expectOperands(operands, 0, "list"); }

    int execute(CliApp& cli, const CliOptions&) const override {
        config::AppState& app = cli.app();
        config::KeyboardChoice& choice = app.keyboardChoice();
        QEventLoop loop;
        // Connected before refresh() starts, so that neither outcome can be missed. The loop ends
        // on this signal or on listingFailed; a quit() before exec() is not remembered, so the
        // wait relies on the signal arriving once the loop runs.
        QObject::connect(&choice, &config::KeyboardChoice::keyboardsChanged, &loop, &QEventLoop::quit);
        QString failure;
        // The loop is also the context object, so the connection ends with it and the lambda
        // cannot run later with references to locals that are gone.
        QObject::connect(&choice, &config::KeyboardChoice::listingFailed, &loop, [&](const QString& error) {
            failure = error;
            loop.quit();
        });
        choice.refresh();
        loop.exec();
        // A failed listing ends the command before any line is printed. The text is wrapped in an
        // OperationState because that is what cli.fail takes.
        if (!failure.isEmpty())
            return cli.fail(config::OperationState::failed(
                model::KeyboardException(model::KeyboardErrorType::fatal, failure)));
        // One keyboard with an error does not stop the listing: with three connected and the
        // second failing, three lines are printed and the exit status is a failure. With none
        // connected the flag stays true, so the command succeeds after its notice.
        bool allChecked = true;
        for (const link::ConnectedKeyboard& keyboard : choice.keyboards()) {
            cli.out() << listLine(keyboard) << '\n';
            if (keyboard.error) {
                cli.err() << keyboard.device.path << ": " << oneLine(*keyboard.error) << '\n';
                allChecked = false;
            }
        }
        //% "No keyboard is connected."
        if (choice.keyboards().empty())
            cli.err() << qtTrId("cli.list.noKeyboard") << '\n';
        cli.out().flush();
        cli.err().flush();
        return allChecked ? exitSuccess : exitFailure;
    }
};

} // namespace

const CliCommand& listCommand() {
    static const ListCommand command;
    return command;
}

} // namespace ruzedor::cli
