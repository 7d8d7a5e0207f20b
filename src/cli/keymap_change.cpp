/*
 * Brings a keyboard to a wanted configuration and reads the keymap texts such a configuration can
 * come from. The target passes through two comparisons, one as given and one after repair, and
 * either may end the run early without a write. Repairs and mistakes go to the error stream, the
 * differences to the normal output.
 */
#include "cli/keymap_change.h"

#include "cli/cli_app.h"
#include "cli/comparison_text.h"
#include "config/app_state.h"
#include "config/files/config_comparison.h"
#include "config/files/keymap_text_file.h"
#include "config/operations/loaded_config.h"
#include "model/keymap_text/keymap_text_error.h"
#include "model/records/config_repair_text.h"
#include "model/records/config_verification_repair.h"

namespace ruzedor::cli {

int writeChangedConfig(CliApp& cli, config::AppState& app, const model::RuzedorConfig& target, bool dryRun) {
    const model::RuzedorConfig& current = app.loadedConfig().config();
    // Compared before the repair, so a keyboard that holds what the text says is left alone even
    // when it holds values the tool would repair.
    if (target.keymap == current.keymap && target.deviceConfig == current.deviceConfig) {
        cli.out() << QStringLiteral("The keyboard already holds this; nothing was written.") << '\n';
        cli.out().flush();
        return exitSuccess;
    }
    // From here on the repaired configuration replaces the target: it is what gets compared,
    // printed and written.
    const model::RepairedConfig repaired = model::repairConfigReported(target);
    for (const model::ConfigRepair& repair : repaired.repairs)
        cli.err() << model::repairText(repair, repaired.config.keymap, cli.legends()) << '\n';
    cli.err().flush();

    const config::ConfigComparison comparison = config::compareConfigs(current, repaired.config);
    // A target may differ only in a value that repair turns back into what the keyboard holds, and
    // then there is nothing left to write.
    if (comparison.isEqual()) {
        cli.out() << QStringLiteral("The keyboard already holds this once repaired; nothing was written.")
                  << '\n';
        cli.out().flush();
        return exitSuccess;
    }
    for (const QString& line : comparisonLines(comparison, cli.legends()))
        cli.out() << line << '\n';
    // Placed after the repairs and differences are printed, so a dry run shows the same lines as a
    // real one.
    if (dryRun) {
        cli.out() << QStringLiteral("Nothing was written (--dry-run).") << '\n';
        cli.out().flush();
        return exitSuccess;
    }
    // Flushed before the write starts, so the list of changes is visible even if the write then
    // fails.
    cli.out().flush();
    if (!cli.writeLoaded(app, repaired.config))
        return exitFailure;
    return cli.succeed();
}

std::optional<model::KeymapDocument> readKeymapText(CliApp& cli, const QString& path,
                                                    const model::KeyboardModel& model) {
    try {
        return config::readKeymapTextFile(path, model);
    } catch (const model::KeymapTextError& error) {
        // Only mistakes in the text end here; a file that cannot be read throws past this handler
        // to the caller.
        cli.err() << error.text() << '\n';
        cli.err().flush();
        return std::nullopt;
    }
}

} // namespace ruzedor::cli
