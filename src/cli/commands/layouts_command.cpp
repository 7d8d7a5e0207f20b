// layouts: the keyboard layout names --layout takes, with what they are.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"
#include "model/keys/xkb/xkb_layout_list.h"

namespace ruzedor::cli {

namespace {

// Prints the layouts found on this computer and needs no keyboard for it. The names go to the
// output stream and the notice about a missing database to the error stream, so a script reading
// the list never gets the notice mixed into it.
class LayoutsCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("layouts"); }
    QString help() const override {
        return QStringLiteral(
            "  layouts                List the keyboard layouts --layout takes, one a line: the name, a tab\n"
            "                         and the description (from the computer's xkb keymap database).\n");
    }
    bool talksToOneKeyboard() const override { return false; }
    void checkOperands(const QStringList& operands) const override { expectOperands(operands, 0, "layouts"); }

    int execute(CliApp& cli, const CliOptions&) const override {
        const auto& layouts = model::installedXkbLayouts();
        for (const model::XkbLayoutEntry& layout : layouts)
            cli.out() << layout.name << '\t' << layout.description << '\n';
        cli.out().flush();
        // With no entries the loop above has printed nothing, so the empty output is explained
        // here and the exit status is a failure. A script can thus tell a missing database from a
        // successful listing.
        if (layouts.empty()) {
            cli.err() << "The xkb keymap database (xkb-data) is not installed; only us and jp are known.\n";
            cli.err().flush();
            return exitFailure;
        }
        return exitSuccess;
    }
};

} // namespace

const CliCommand& layoutsCommand() {
    static const LayoutsCommand command;
    return command;
}

} // namespace ruzedor::cli
