#include "config/files/config_file_io.h"
#include "config/files/config_file_version.h"
#include "config/files/keymap_text_file.h"
#include "keyboard_link/keyboard_config_io.h"
#include "model/keyboard/keyboard_error.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/keymap_text/keymap_text_parser.h"
#include "model/keymap_text/keymap_text_writer.h"
#include "virtual_keyboard/factory_keymap.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace ruzedor::config {
namespace {

const model::KeyboardModel& keyboard() {
    return model::modelByProductCode(1);
}

// A file of the source tree: found beside this source file when the compiler names it by its full
// path, else in the nearest folder above the working directory (the build tree) that holds it.
QString sourcePath(const char* relative) {
    const QString beside = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../") +
                           QLatin1String(relative);
    if (QFileInfo::exists(beside))
        return beside;
    for (QDir dir = QDir::current();;) {
        if (dir.exists(QLatin1String(relative)))
            return dir.filePath(QLatin1String(relative));
        if (!dir.cdUp())
            return beside;
    }
}

model::RuzedorConfig factoryConfig() {
    return {.firmware = {}, .keymap = vk::factoryKeymap(), .deviceConfig = link::factoryDeviceConfig};
}

QString readText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Configuration -> text -> configuration gives the same bytes; text -> configuration -> text the
// same text.
void expectRoundTrip(const model::RuzedorConfig& config, const std::string& what) {
    const model::KeymapDocument document = model::keymapDocumentOf(config);
    const QString text = model::writeKeymapText(document, keyboard());
    const model::KeymapDocument back = model::parseKeymapText(text, keyboard(), QStringLiteral("x.keymap"));
    EXPECT_EQ(model::withKeymapDocument(config, back), config) << what;
    EXPECT_EQ(back, document) << what;
    EXPECT_EQ(model::writeKeymapText(back, keyboard()), text) << what;
}

TEST(KeymapTextFiles, FactoryKeymapAndEveryOpenableFixtureTravelThroughTheText) {
    expectRoundTrip(factoryConfig(), "factory");
    int opened = 0;
    for (const char* folder : {"tests/data/config", "tests/fuzz/corpus/fuzz_config_file"}) {
        const QDir dir(sourcePath(folder));
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            model::RuzedorConfig config;
            try {
                const OpenedFile opened = loadOpenedConfigFile(file.readAll(), toolVersionText(), name);
                config = opened.repaired.config;
                // Files from before layer names read as they always did: without names.
                EXPECT_TRUE(opened.layerNames.empty()) << name.toStdString();
            } catch (const model::KeyboardException&) {
                continue; // a broken file kept to test refusals
            }
            expectRoundTrip(config, name.toStdString());
            ++opened;
        }
    }
    EXPECT_GT(opened, 0);
}

// The sample in the format's documentation is what the tool writes for the factory keymap, and it
// reads back as that keymap.
TEST(KeymapTextFiles, DocumentedSampleIsTheFactoryKeymapAsWritten) {
    const QString doc = readText(sourcePath("docs/keymap-format.md"));
    const QString open = QStringLiteral("<!-- factory keymap -->\n```\n");
    const qsizetype start = doc.indexOf(open);
    ASSERT_GE(start, 0) << "the sample's marker";
    const qsizetype end = doc.indexOf(QStringLiteral("```\n"), start + open.size());
    ASSERT_GT(end, start);
    const QString sample = doc.mid(start + open.size(), end - start - open.size());
    const model::KeymapDocument factory = model::keymapDocumentOf(factoryConfig());
    EXPECT_EQ(sample, model::writeKeymapText(factory, keyboard()));
    EXPECT_EQ(model::parseKeymapText(sample, keyboard(), QStringLiteral("sample")), factory);
}

// The keyboard keeps no layer names, so a text's names must survive a detour through a
// configuration file: opened, saved as a configuration file, opened again and saved as a text.
TEST(KeymapTextFiles, NamesOfATextSurviveAConfigurationFileInBetween) {
    QTemporaryDir dir;
    model::KeymapDocument named = model::keymapDocumentOf(factoryConfig());
    named.layerNames = {{0, QStringLiteral("Base")}, {1, QStringLiteral("Fn & \u8a18\u53f7 # keys")}};
    const QString text = model::writeKeymapText(named, keyboard());
    const QString first = dir.filePath(QStringLiteral("first.keymap"));
    writeKeymapTextFile(named, keyboard(), first);

    const model::RuzedorConfig loaded = factoryConfig().withFirmware({1, 0, 0});
    const OpenedFile fromText = openKeymapTextFile(first, loaded, {{5, QStringLiteral("kept")}});
    EXPECT_EQ(fromText.layerNames, named.layerNames) << "layer 5 is listed without a name";

    const ConfigFileIo fileIo(toolVersionText());
    const QString config = dir.filePath(QStringLiteral("middle.config"));
    fileIo.writeConfigFile(fromText.repaired.config, config, fromText.layerNames);
    const OpenedFile fromConfig = fileIo.openConfigFile(config);
    EXPECT_EQ(fromConfig.layerNames, named.layerNames);

    const QString last = dir.filePath(QStringLiteral("last.keymap"));
    saveKeymapTextFile(fromConfig.repaired.config, fromConfig.layerNames, last);
    EXPECT_EQ(readText(last), text);
}

// A text that lists some layers names those alone; the others keep the names they had.
TEST(KeymapTextFiles, ATextNamesTheLayersItListsOnly) {
    model::KeymapDocument document;
    document.keymap.layerMap[1] = factoryConfig().keymap.layerMap.at(1);
    document.keymap.layerMap[2] = factoryConfig().keymap.layerMap.at(2);
    document.layerNames = {{2, QStringLiteral("Mouse")}};
    const model::LayerNames before{{0, QStringLiteral("Base")}, {1, QStringLiteral("Old")}};
    EXPECT_EQ(model::withDocumentNames(before, document),
              (model::LayerNames{{0, QStringLiteral("Base")}, {2, QStringLiteral("Mouse")}}));
}

TEST(KeymapTextFiles, WrittenFileReadsBackAndMistakesNameTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mine.keymap"));
    const model::KeymapDocument factory = model::keymapDocumentOf(factoryConfig());
    writeKeymapTextFile(factory, keyboard(), path);
    EXPECT_EQ(readKeymapTextFile(path, keyboard()), factory);
    EXPECT_TRUE(isKeymapTextPath(path));
    EXPECT_FALSE(isKeymapTextPath(QStringLiteral("mine.config")));

    QFile broken(dir.filePath(QStringLiteral("broken.keymap")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("keyboard ZORADAV_ID\n\nmacro 0 {\n  &kp ESCAPE\n}\n");
    broken.close();
    try {
        readKeymapTextFile(broken.fileName(), keyboard());
        ADD_FAILURE() << "no error";
    } catch (const model::KeymapTextError& error) {
        EXPECT_EQ(error.text(), broken.fileName() + QStringLiteral(":4:7: unknown key name 'ESCAPE'; did you "
                                                                   "mean ESC?"));
    }
    EXPECT_THROW(readKeymapTextFile(dir.filePath(QStringLiteral("missing.keymap")), keyboard()),
                 FileAccessError);
}

} // namespace
} // namespace ruzedor::config
