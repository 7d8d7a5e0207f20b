// set: one key of one layer changed on the keyboard, in the keymap text's binding syntax.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"
#include "cli/keymap_change.h"
#include "cli/layer_grid.h"
#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/operations/loaded_config.h"
#include "model/keymap_text/binding_text.h"
#include "model/keymap_text/text_rows.h"
#include "model/keymap_text/text_words.h"

#include <QRegularExpression>

namespace ruzedor::cli {

namespace {

// "ROW:KEY" of a key, counted from 1 as the rows of a layer block in a keymap text.
QString positionText(const model::TextRows& rows, int index) {
    // A linear search that stops at the first match. An index found at rows[1].indices[4] comes
    // back as "2:5".
    for (std::size_t r = 0; r < rows.rows.size(); ++r) {
        const auto& indices = rows.rows[r].indices;
        for (std::size_t k = 0; k < indices.size(); ++k) {
            if (indices[k] == index)
                return QStringLiteral("%1:%2").arg(r + 1).arg(k + 1);
        }
    }
    // An index that no row holds gives an empty text. keyIndex passes only indices it took from
    // these same rows, so its messages always have a place to show.
    return {};
}

// The keymap index of KEY: ROW:KEY, or the one key of the base layer whose cap shows it or whose
// key it names ("Q", "SPACE"). Throws UsageError when none or several fit.
int keyIndex(const QString& key, const model::TextRows& rows, const std::vector<model::BehaviorRaw>& base,
             const model::HidKeyTable& legends) {
    // The anchors demand digits, a colon and digits as the whole operand; a lone ":" therefore
    // falls through to the search by legend.
    static const QRegularExpression position(QStringLiteral("^(\\d+):(\\d+)$"));
    if (const auto match = position.match(key); match.hasMatch()) {
        // Digits too long for the type convert to 0, which the range check below refuses like any
        // other row or column that does not exist.
        const auto row = match.captured(1).toULongLong();
        const auto column = match.captured(2).toULongLong();
        // The order matters: the row must be known to exist before its length is read. Rows may
        // differ in length, so "2:5" needs a second row with at least five keys and then yields
        // rows[1].indices[4].
        if (row < 1 || row > rows.rows.size() || column < 1 || column > rows.rows[row - 1].indices.size())
            throw UsageError(QStringLiteral("There is no key %1 (row:key, counted from 1).").arg(key));
        return rows.rows[row - 1].indices[column - 1];
    }
    std::vector<int> found;
    for (const model::TextRow& row : rows.rows) {
        for (const int index : row.indices) {
            const model::BehaviorRaw& binding = base[static_cast<std::size_t>(index)];
            // The key name must match exactly, case included, while the legend below ignores case:
            // "SPACE" finds "&kp SPACE" by name, and "q" can still find a cap that shows Q.
            // Joining both tests with "or" counts a key once even when it matches both ways.
            const bool named = model::bindingText(binding) == QStringLiteral("&kp ") + key;
            if (named || gridLabel(binding, legends).compare(key, Qt::CaseInsensitive) == 0)
                found.push_back(index);
        }
    }
    if (found.empty())
        throw UsageError(QStringLiteral("No key of layer 0 shows \"%1\"; give its legend, its key name (Q, "
                                        "SPACE) or its place as ROW:KEY.")
                             .arg(key));
    // Guessing between equal caps could change the wrong key, so the command stops and lists each
    // match as ROW:KEY, which can be typed back as the operand.
    if (found.size() > 1) {
        QStringList places;
        for (const int index : found)
            places << positionText(rows, index);
        throw UsageError(
            QStringLiteral("Several keys of layer 0 show \"%1\" (%2); give its place as ROW:KEY.")
                .arg(key, places.join(QStringLiteral(", "))));
    }
    return found.front();
}

// Joining with single spaces makes a quoted "&kp A" and the two separate words &kp A the same
// text.
model::BehaviorRaw bindingOperand(const QStringList& words) {
    const QString text = words.join(QLatin1Char(' '));
    try {
        const auto textWords = model::lineWords(text);
        const auto groups = model::bindingGroups(textWords);
        // No group is refused as well as several, which is what makes front() below valid.
        if (groups.size() != 1)
            throw UsageError(
                QStringLiteral("set takes one binding, such as \"&kp A\", not \"%1\".").arg(text));
        return model::bindingFromWords(groups.front());
    } catch (const model::KeymapLineError& error) {
        // A parse mistake is rethrown as a usage error with the typed text in front, so a bad
        // binding ends the command the same way as a bad KEY.
        throw UsageError(QStringLiteral("%1: %2").arg(text, error.message));
    }
}

// The change is made on a full copy of the downloaded configuration: one slot is replaced and the
// whole copy goes to writeChangedConfig, which decides whether anything needs writing.
class SetCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("set"); }
    QString help() const override {
        return QStringLiteral(
            "  set [--layer N] KEY BINDING\n"
            "                         Change one key of layer N (default 0) on the keyboard, with the\n"
            "                         backup first and the read-back after. KEY is the legend its cap shows\n"
            "                         on layer 0, its key name there (Q, SPACE) or its place as ROW:KEY,\n"
            "                         counted from 1 as in a keymap text; BINDING is written as in a keymap\n"
            "                         text, such as \"&kp LC(C)\" or \"&mo 1\" (quoted for the shell).\n");
    }
    CommandOptions takes() const override { return CommandOption::layer | CommandOption::noBackup; }
    void checkOperands(const QStringList& operands) const override {
        // Only too few operands are refused. More than two are normal when the binding is not
        // quoted: Q &mo 1 arrives as three words, and all after the first belong to the binding.
        if (operands.size() < 2)
            expectOperands(operands, 2, "set [--layer N] KEY BINDING");
    }

    int execute(CliApp& cli, const CliOptions& options) const override {
        // Read before the keyboard is, so a mistake costs nothing; the messages need the translations,
        // which are loaded after the command line is checked.
        const model::BehaviorRaw binding = bindingOperand(options.operands.mid(1));
        config::AppState& app = cli.app();
        // The download has to succeed first, because the target is built from the loaded
        // configuration and later compared with it.
        if (!cli.perform(app, [](config::AppState& state) { state.controller().downloadAll(); }))
            return exitFailure;
        const config::LoadedConfig& loaded = app.loadedConfig();
        // A copy, so that the loaded configuration stays unchanged as the "before" side of the
        // comparison in writeChangedConfig.
        model::RuzedorConfig target = loaded.config();
        const int layer = options.layer.value_or(0);
        // Layer 0 is required even when another layer is changed, since KEY is looked up there.
        // The check also keeps operator[] below from adding a new, empty layer.
        if (!target.keymap.layerMap.contains(layer) || !target.keymap.layerMap.contains(0))
            throw UsageError(QStringLiteral("There is no layer %1.").arg(layer));
        const model::TextRows rows = model::textRows(loaded.keyboardModel());
        // The caps of layer 0 name the key, whichever layer changes: with --layer 2 and KEY Q, the
        // key showing Q on layer 0 is found and the same index on layer 2 gets the binding.
        const int index = keyIndex(options.operands[0], rows, target.keymap.layerMap.at(0), cli.legends());
        target.keymap.layerMap[layer][static_cast<std::size_t>(index)] = binding;
        // The last argument turns the dry run off; takes() offers no such option for this command.
        return writeChangedConfig(cli, app, target, false);
    }
};

} // namespace

const CliCommand& setCommand() {
    static const SetCommand command;
    return command;
}

} // namespace ruzedor::cli
