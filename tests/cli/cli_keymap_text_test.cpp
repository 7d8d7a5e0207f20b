// ruzedor-cli's keymap texts end to end on a virtual keyboard: export, apply, set and diff.
#include "cli_process.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/keymap_text/keymap_text_parser.h"
#include "model/keymap_text/keymap_text_writer.h"
#include "model/keymap_text/text_rows.h"
#include "virtual_keyboard/state_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace ruzedor::cli {
namespace {

using testing::CliRun;

// Reads and writes every text in these tests with one model, product code 1. The command line
// never names a model, so the virtual keyboard has to come up as this same one for the comparisons
// to hold.
const model::KeyboardModel& keyboard() {
    return model::modelByProductCode(1);
}

// Gives each test its own temporary directory holding the state file, the texts and the backups,
// so no test sees another's keyboard. State passes from one cli() call to the next through
// keyboard.json, which the tests also read directly to check what a command really stored.
class CliKeymapTextTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    CliRun cli(QStringList arguments) const {
        // Prepending in reverse order puts the option ahead of its value: {"export", p} becomes
        // {"--virtual-keyboard", ".../keyboard.json", "export", p}.
        arguments.prepend(path("keyboard.json"));
        arguments.prepend(QStringLiteral("--virtual-keyboard"));
        return testing::runCli(dir_.path(), arguments);
    }

    // Needs the state file to exist, so tests run a command such as export first.
    vk::KeyboardState storedState() const { return vk::loadStateFile(path("keyboard.json").toStdString()); }
    model::RuzedorConfig storedConfig() const {
        const vk::KeyboardState state = storedState();
        return {state.firmware, state.keymap, state.deviceConfig};
    }
    // A directory that doesn't exist yet lists as empty, so the count is 0 before the first
    // backup.
    qsizetype backupCount() const {
        return QDir(path("data/Ruzedor/ruzedor-tool/backups"))
            .entryList({QStringLiteral("*.config")}, QDir::Files)
            .size();
    }

    QString readText(const char* name) const {
        QFile file(path(name));
        // EXPECT rather than ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns a QString.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(file.readAll());
    }
    void writeText(const char* name, const QString& text) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    // Exports the keyboard's keymap to `name`.
    void exportKeymap(const char* name) const {
        const CliRun run = cli({QStringLiteral("export"), path(name)});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }

private:
    QTemporaryDir dir_;
};

TEST_F(CliKeymapTextTest, ExportWritesWhatTheKeyboardHoldsAndApplyingItWritesNothing) {
    exportKeymap("keys.keymap");
    const model::RuzedorConfig before = storedConfig();
    // The expected text comes from the library's own writer, so this checks that export matches
    // the stored state, not what the format looks like.
    EXPECT_EQ(readText("keys.keymap"), model::writeKeymapText(model::keymapDocumentOf(before), keyboard()));

    ASSERT_EQ(cli({QStringLiteral("download"), path("keys.config")}).exitCode, 0);
    const CliRun fromFile =
        cli({QStringLiteral("export"), QStringLiteral("--file"), path("keys.config"), path("file.keymap")});
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err.toStdString();
    EXPECT_EQ(readText("file.keymap"), readText("keys.keymap"));

    // Counted just before the apply, so that a backup made by an apply with nothing to change
    // would show.
    const qsizetype backups = backupCount();
    const CliRun apply = cli({QStringLiteral("apply"), path("keys.keymap")});
    EXPECT_EQ(apply.exitCode, 0) << apply.err.toStdString();
    EXPECT_EQ(apply.out, QStringLiteral("The keyboard already holds this; nothing was written.\n"));
    EXPECT_EQ(backupCount(), backups);
    EXPECT_EQ(storedConfig(), before);

    const CliRun diff = cli({QStringLiteral("diff"), path("keys.keymap"), QStringLiteral("keyboard")});
    EXPECT_EQ(diff.exitCode, 0) << diff.err.toStdString();
    EXPECT_EQ(diff.out, QString());
}

TEST_F(CliKeymapTextTest, ApplyPrintsTheChangeThenWritesItAfterABackup) {
    exportKeymap("keys.keymap");
    const model::RuzedorConfig before = storedConfig();
    model::KeymapDocument edited =
        model::parseKeymapText(readText("keys.keymap"), keyboard(), QStringLiteral("k"));
    // textRows maps places in the text to indices in a layer's key list; this is the first key of
    // the first row.
    const int firstKey = model::textRows(keyboard()).rows.front().indices.front();
    // The same value that "&kp LC(C)" produces in the set test below.
    edited.keymap.layerMap[0][static_cast<std::size_t>(firstKey)] = model::BehaviorRaw{6, 0, 0x01070006, 0};
    edited.idleTime = 45000;
    // The added comment line must neither fail to parse nor count as a change.
    writeText("edited.keymap", QStringLiteral("# mine\n") + model::writeKeymapText(edited, keyboard()));

    const CliRun dryRun = cli({QStringLiteral("apply"), QStringLiteral("--dry-run"), path("edited.keymap")});
    EXPECT_EQ(dryRun.exitCode, 0) << dryRun.err.toStdString();
    EXPECT_TRUE(dryRun.out.endsWith(QStringLiteral("Nothing was written (--dry-run).\n")))
        << dryRun.out.toStdString();
    // Skipping empty parts drops the piece after the final newline, leaving one line for the key,
    // one for the idle time and the closing dry-run line.
    const QStringList changes = dryRun.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(changes.size(), 3) << "one key, one setting, the last line: " << dryRun.out.toStdString();
    EXPECT_EQ(storedConfig(), before);

    const qsizetype backups = backupCount();
    const CliRun apply = cli({QStringLiteral("apply"), path("edited.keymap")});
    EXPECT_EQ(apply.exitCode, 0) << apply.err.toStdString();
    // The real apply must print the same two change lines as the dry run, with only the closing
    // line different.
    EXPECT_EQ(apply.out, changes.mid(0, 2).join(QLatin1Char('\n')) + QStringLiteral("\nSuccess!\n"));
    EXPECT_EQ(backupCount(), backups + 1);
    EXPECT_EQ(storedConfig(), model::withKeymapDocument(before, edited));
}

TEST_F(CliKeymapTextTest, AMistakeNamesItsPlaceExitsTwoAndWritesNothing) {
    exportKeymap("keys.keymap");
    QString text = readText("keys.keymap");
    // The trailing space keeps the search from matching a longer key name that starts with Q.
    const qsizetype at = text.indexOf(QStringLiteral("&kp Q "));
    ASSERT_GE(at, 0);
    text.replace(at, 5, QStringLiteral("&kp ESCAPE"));
    writeText("broken.keymap", text);
    const int line = static_cast<int>(text.left(at).count(QLatin1Char('\n'))) + 1;
    // The distance from the preceding newline is the 1-based column of '&', and 4 more skips "&kp
    // " to reach the bad name. With the newline at 99 and '&' at 102, that is 3 + 4 = 7. On the
    // first line lastIndexOf gives -1, which still works.
    const int column = static_cast<int>(at - text.lastIndexOf(QLatin1Char('\n'), at)) + 4;
    const model::RuzedorConfig before = storedConfig();
    const qsizetype backups = backupCount();

    for (const char* command : {"apply", "diff"}) {
        QStringList arguments{QString::fromLatin1(command), path("broken.keymap")};
        // diff takes a second side to compare with; apply takes just the text.
        if (arguments.front() == QStringLiteral("diff"))
            arguments << QStringLiteral("keyboard");
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.exitCode, 2) << command;
        EXPECT_EQ(run.err, QStringLiteral("%1:%2:%3: unknown key name 'ESCAPE'; did you mean ESC?\n")
                               .arg(path("broken.keymap"))
                               .arg(line)
                               .arg(column))
            << command;
    }
    EXPECT_EQ(storedConfig(), before);
    EXPECT_EQ(backupCount(), backups);
}

TEST_F(CliKeymapTextTest, SetChangesOneKeyNamedByItsLegendOrItsPlace) {
    exportKeymap("start.keymap"); // makes the keyboard's state file
    const model::RuzedorConfig before = storedConfig();
    const model::TextRows rows = model::textRows(keyboard());
    const std::vector<model::BehaviorRaw>& base = before.keymap.layerMap.at(0);
    // Finds the key by its binding on layer 0, "&kp Q", to learn which index the legend "Q" should
    // resolve to.
    const auto q = std::find(base.begin(), base.end(), model::BehaviorRaw{6, 0, 0x070014, 0});
    ASSERT_NE(q, base.end());

    const CliRun byName = cli({QStringLiteral("set"), QStringLiteral("Q"), QStringLiteral("&kp LC(C)")});
    ASSERT_EQ(byName.exitCode, 0) << byName.err.toStdString();
    // Here the behavior and its parameter are separate arguments, while the call above passes them
    // as one; set accepts both forms.
    const CliRun byPlace = cli({QStringLiteral("set"), QStringLiteral("--layer"), QStringLiteral("2"),
                                QStringLiteral("2:3"), QStringLiteral("&mo"), QStringLiteral("1")});
    ASSERT_EQ(byPlace.exitCode, 0) << byPlace.err.toStdString();

    model::RuzedorConfig expected = before;
    expected.keymap.layerMap[0][static_cast<std::size_t>(q - base.begin())] = {6, 0, 0x01070006, 0};
    // Places count from 1 and layers from 0: "2:3" is rows[1].indices[2], while "--layer 2" is
    // layerMap[2]. Without --layer, the first set changed layer 0.
    expected.keymap.layerMap[2][static_cast<std::size_t>(rows.rows[1].indices[2])] = {12, 0, 1, 0};
    EXPECT_EQ(storedConfig(), expected);

    // The text exported before differs from the keyboard in the two keys.
    const CliRun diff = cli({QStringLiteral("diff"), path("start.keymap"), QStringLiteral("keyboard")});
    // diff exits with 1 when the sides differ, against 0 for equal sides and 2 for a text it can't
    // read.
    EXPECT_EQ(diff.exitCode, 1) << diff.err.toStdString();
    EXPECT_EQ(diff.out.count(QLatin1Char('\n')), 2) << diff.out.toStdString();

    const CliRun wrong = cli({QStringLiteral("set"), QStringLiteral("Q"), QStringLiteral("&kp ESCAPE")});
    EXPECT_EQ(wrong.exitCode, 2);
    // With no file to point into, the message starts with the behavior as typed instead of path,
    // line and column.
    EXPECT_EQ(wrong.err, QStringLiteral("&kp ESCAPE: unknown key name 'ESCAPE'; did you mean ESC?\n"));
    EXPECT_EQ(storedConfig(), expected);
}

} // namespace
} // namespace ruzedor::cli
