// The list of connected keyboards, for scripts that provision several one after another.
#include "cli/cli_app.h"
#include "config/app_state.h"
#include "config/keyboard_choice.h"
#include "config/online_status_text.h"
#include "config/operation_state.h"

#include <QEventLoop>

namespace ruzedor::cli {

namespace {

// "PATH<TAB>SERIAL<TAB>MODEL<TAB>LEFT/RIGHT"; a keyboard that could not be checked has "-" for
// model and firmware.
QString listLine(const link::ConnectedKeyboard& keyboard) {
    QString model = QStringLiteral("-");
    QString versions = QStringLiteral("-");
    if (keyboard.firmware) {
        model = keyboard.modelText();
        versions = config::formatFirmwareVersion(keyboard.firmware->appVersionLeft) + u'/' +
                   config::formatFirmwareVersion(keyboard.firmware->appVersionRight);
    }
    return QStringList{keyboard.device.path, keyboard.device.serialNumber, model, versions}.join(u'\t');
}

// The error's message and detail on one line, after the keyboard's path.
QString oneLine(const model::KeyboardException& error) {
    QString text = model::keyboardErrorMessage(error.kind());
    if (!error.detailText().isEmpty())
        text += u' ' + error.detailText();
    return text.replace(u'\n', u' ');
}

} // namespace

int CliApp::listKeyboards(config::AppState& app) {
    config::KeyboardChoice& choice = app.keyboardChoice();
    QEventLoop loop;
    QObject::connect(&choice, &config::KeyboardChoice::keyboardsChanged, &loop, &QEventLoop::quit);
    QString failure;
    QObject::connect(&choice, &config::KeyboardChoice::listingFailed, &loop, [&](const QString& error) {
        failure = error;
        loop.quit();
    });
    choice.refresh();
    loop.exec();
    if (!failure.isEmpty())
        return fail(config::OperationState::failed(
            model::KeyboardException(model::KeyboardErrorType::fatal, failure)));
    bool allChecked = true;
    for (const link::ConnectedKeyboard& keyboard : choice.keyboards()) {
        out_ << listLine(keyboard) << '\n';
        if (keyboard.error) {
            err_ << keyboard.device.path << ": " << oneLine(*keyboard.error) << '\n';
            allChecked = false;
        }
    }
    //% "No keyboard is connected."
    if (choice.keyboards().empty())
        err_ << qtTrId("cli.list.noKeyboard") << '\n';
    out_.flush();
    err_.flush();
    return allChecked ? exitSuccess : exitFailure;
}

} // namespace ruzedor::cli
