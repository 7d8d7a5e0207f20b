// export: the cheat sheet, the layers drawn in the application's layout, to PDF, SVG or PNG; or
// the keymap as text.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"
#include "config/app_state.h"
#include "config/files/keymap_text_file.h"
#include "config/operations/loaded_config.h"
#include "model/keyboard/keyboard_model.h"
#include "picture/bundled_fonts.h"
#include "picture/cheat_sheet_export.h"

namespace ruzedor::cli {

namespace {

// The keymap text of the loaded configuration; with --layer, that layer alone.
int exportText(CliApp& cli, const config::LoadedConfig& loaded, const CliOptions& options) {
    // Without --layer the document is built from the whole loaded configuration, together with the
    // layer names, which are kept apart from it.
    model::KeymapDocument document = model::keymapDocumentOf(loaded.config(), loaded.layerNames());
    if (options.layer) {
        // Starting again from an empty document drops everything taken from the configuration
        // above, not just the other layers. With --layer 2, layerMap ends up holding the single
        // key 2.
        document = model::KeymapDocument{};
        // The assignment adds the entry to the new document, while at() on the right only looks
        // the layer up in the loaded keymap, which is not changed.
        document.keymap.layerMap[*options.layer] = loaded.keymap().layerMap.at(*options.layer);
        // A layer without a name gets no entry in layerNames, rather than an empty one. The entry
        // found is copied whole, so it keeps its layer number.
        if (const auto name = loaded.layerNames().find(*options.layer); name != loaded.layerNames().end())
            document.layerNames.insert(*name);
    }
    config::writeKeymapTextFile(document, loaded.keyboardModel(), options.operands.front());
    return cli.succeed();
}

// Loads the configuration to show, then splits by the output name: a keymap text goes to
// exportText, any other accepted name becomes a CheatSheet for the picture writer. Both branches
// read the same LoadedConfig, so loadShown must succeed before either runs.
class ExportCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("export"); }
    QString help() const override {
        return QStringLiteral(
            "  export [--file FILE] [--layer N] [--dark] [--all-layers] [--layout LAYOUT]\n"
            "         OUT.pdf|OUT.svg|OUT.png|OUT.keymap\n"
            "                         Write the layers (or layer N) as a cheat sheet, read from the\n"
            "                         keyboard or from a configuration file: each layer's keyboard picture\n"
            "                         in the application's layout, light caps with dark legends (dark caps\n"
            "                         as on screen with --dark), with the legends of its keyboard\n"
            "                         settings, and the contents of the macros its keys run. A PDF has one\n"
            "                         page per layer; an SVG or PNG shows the layers one below the other.\n"
            "                         Blank layers (every key transparent or none) are left out unless\n"
            "                         --all-layers is given. OUT.keymap is the keymap as text instead: the\n"
            "                         layers (or layer N) row by row, the macros and the device settings,\n"
            "                         in the syntax of open keyboard firmware keymaps "
            "(docs/keymap-format.md);\n"
            "                         apply writes such a file back.\n");
    }
    CommandOptions takes() const override {
        return CommandOption::file | CommandOption::layer | CommandOption::dark | CommandOption::allLayers |
               CommandOption::layout;
    }
    // The answer is fixed and does not look at the operands, so it is also true for a run that
    // writes a keymap text.
    bool draws() const override { return true; }
    void checkOperands(const QStringList& operands) const override {
        // The count is checked first because the test below reads operands.front(), which needs at
        // least one element.
        expectOperands(operands, 1,
                       "export [--file FILE] [--layer N] [--dark] [--all-layers] "
                       "OUT.pdf|OUT.svg|OUT.png|OUT.keymap");
        // Checked before the keyboard is read, so a wrong name costs nothing and writes nothing.
        if (!picture::cheatSheetFormatOf(operands.front()) && !config::isKeymapTextPath(operands.front()))
            throw UsageError(QStringLiteral("export writes .pdf, .svg, .png or .keymap files, not \"%1\".")
                                 .arg(operands.front()));
    }

    int execute(CliApp& cli, const CliOptions& options) const override {
        config::AppState& app = cli.app();
        if (!cli.loadShown(app, options))
            return exitFailure;
        const config::LoadedConfig& loaded = app.loadedConfig();
        // Decided before the sheet is built, so a keymap text needs no fonts and is not subject to
        // the blank-layer check. Of the options handled here only --layer affects it; --dark and
        // --all-layers are read on the picture path alone.
        if (config::isKeymapTextPath(options.operands.front()))
            return exportText(cli, loaded, options);
        // The sheet holds a pointer to the legends owned by cli, so it must not outlive cli. Its
        // layers start empty and are chosen just below.
        picture::CheatSheet sheet{.layoutConfig = loaded.keyboardModel().layoutConfig,
                                  .keymap = loaded.keymap(),
                                  .layerNames = loaded.layerNames(),
                                  .legends = &cli.legends(),
                                  .layers = {},
                                  .palette = {},
                                  .look =
                                      options.dark ? picture::SheetLook::dark : picture::SheetLook::light};
        // A layer asked for by number is written even when blank.
        if (options.layer) {
            if (sheet.keymap.layerMap.contains(*options.layer))
                sheet.layers.push_back(*options.layer);
        } else {
            // Without --layer, sheetLayers makes the choice, and allLayers tells it whether to
            // keep the blank ones.
            sheet.layers = picture::sheetLayers(sheet.keymap, options.allLayers);
            // Stops before the writer is called, so a keymap with nothing to draw leaves an
            // existing output file untouched.
            if (sheet.layers.empty()) {
                cli.err() << QStringLiteral("Every layer is blank (all keys transparent or none); "
                                            "--all-layers writes them anyway.")
                          << '\n';
                cli.err().flush();
                return exitFailure;
            }
        }
        // Comes before writeCheatSheet so that the bundled fonts are available when the legends
        // are drawn.
        picture::loadBundledFonts();
        // The writer reports failure through its return value: an empty string means success, any
        // other text is the message to print.
        const QString error = picture::writeCheatSheet(sheet, options.operands.front());
        if (!error.isEmpty()) {
            cli.err() << error << '\n';
            cli.err().flush();
            return exitFailure;
        }
        return cli.succeed();
    }
};

} // namespace

const CliCommand& exportCommand() {
    // Built on the first call and kept until the program ends, so references and pointers to the
    // command stay valid wherever they are held.
    static const ExportCommand command;
    return command;
}

} // namespace ruzedor::cli
