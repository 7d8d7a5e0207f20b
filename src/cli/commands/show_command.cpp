// show: the layers as text grids, or as JSON.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"
#include "cli/json_report.h"
#include "cli/layer_grid.h"
#include "config/app_state.h"
#include "config/operations/loaded_config.h"
#include "model/keyboard/keyboard_model.h"

namespace ruzedor::cli {

namespace {

// Loading and printing are separate steps: loadShown fills the app's configuration from the source
// the options name, and the rest only reads it, so the printing code is the same for a keyboard
// and a file.
class ShowCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("show"); }
    QString help() const override {
        return QStringLiteral(
            "  show [--file FILE] [--layer N] [--json] [--layout LAYOUT]\n"
            "                         Print the layers (or layer N) as key grids in the keyboard's layout,\n"
            "                         read from the keyboard or from a configuration file.\n");
    }
    CommandOptions takes() const override {
        return CommandOption::file | CommandOption::layer | CommandOption::json | CommandOption::layout;
    }
    void checkOperands(const QStringList& operands) const override {
        expectOperands(operands, 0, "show [--file FILE] [--layer N]");
    }

    int execute(CliApp& cli, const CliOptions& options) const override {
        config::AppState& app = cli.app();
        // Nothing has been printed yet at this point, so a failed load leaves no partial grid or
        // JSON on the output.
        if (!cli.loadShown(app, options))
            return exitFailure;
        const config::LoadedConfig& loaded = app.loadedConfig();
        const auto& layers = loaded.keymap().layerMap;
        const model::KeyboardLayout& layout = loaded.keyboardModel().layoutConfig.layout;
        QTextStream& out = cli.out();
        // JSON lists the bindings by key index and so needs no layout; only the text grids below
        // use it. The 2 given to dump is the indent per level.
        if (options.json) {
            out << QString::fromStdString(layersJson(layers, options.layer, cli.legends()).dump(2)) << '\n';
            out.flush();
            return exitSuccess;
        }
        bool first = true;
        for (const auto& [layer, bindings] : layers) {
            // The first half tests whether a layer was given, not its value, so --layer 0 prints
            // layer 0 alone instead of all layers.
            if (options.layer && layer != *options.layer)
                continue;
            // The blank line separates grids and never leads the output. The flag is cleared only
            // after a layer has been printed, so skipped layers before the first shown one add no
            // blank line.
            out << (first ? "" : "\n") << "Layer " << layer << '\n';
            for (const QString& line : layerGrid(layout, bindings, cli.legends()))
                out << line << '\n';
            first = false;
        }
        out.flush();
        return exitSuccess;
    }
};

} // namespace

const CliCommand& showCommand() {
    static const ShowCommand command;
    return command;
}

} // namespace ruzedor::cli
