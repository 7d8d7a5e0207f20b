// File > Open and Save take a keymap text by its extension.
#include "app_state_fixture.h"
#include "model/keyboard/keyboard_error.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/keymap_text/keymap_text_parser.h"
#include "model/keymap_text/keymap_text_writer.h"
#include "model/keymap_text/text_rows.h"

#include <QFile>

namespace ruzedor::config::testing {
namespace {

using KeymapTextOpenSaveTest = AppStateTest;

// A failed ASSERT leaves only this helper, not the test that called it. The file is closed when
// the function returns, so a later read finds the whole text.
void writeFile(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// EXPECT is used because ASSERT cannot return from a function with a result. If the file does not
// open, the caller gets an empty string.
QString readFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// Layer 2 alone, every key with a cap `binding`, named `names`.
QString layer2Text(const model::BehaviorRaw& binding, const model::LayerNames& names = {}) {
    model::KeymapDocument document;
    document.layerNames = names;
    // All 108 entries start as default records. Those whose index is in no text row keep that
    // value.
    document.keymap.layerMap[2] = std::vector<model::BehaviorRaw>(108);
    for (const model::TextRow& row : model::textRows(model::modelByProductCode(1)).rows) {
        for (const int index : row.indices)
            document.keymap.layerMap[2][static_cast<std::size_t>(index)] = binding;
    }
    return model::writeKeymapText(document, model::modelByProductCode(1));
}

TEST_F(KeymapTextOpenSaveTest, SaveWritesTheTextAndOpenPutsWhatItListsInPlace) {
    loadFromKeyboard();
    // A copy, so it stays the reference while later opens replace the loaded configuration.
    const model::RuzedorConfig keyboard = loaded().config();
    const QString saved = tempPath(QStringLiteral("all.keymap"));
    ASSERT_EQ(await([&] { loaded().saveConfigToFile(keyboard, saved); }), nullptr);
    EXPECT_EQ(readFile(saved),
              model::writeKeymapText(model::keymapDocumentOf(keyboard), model::modelByProductCode(1)));

    const QString layer2 = tempPath(QStringLiteral("layer2.keymap"));
    writeFile(layer2, layer2Text(model::BehaviorRaw{6, 0, 0x01070006, 0}));
    ASSERT_EQ(await([&] { loaded().loadConfigFromFile(layer2); }), nullptr);
    // Starts from the full configuration and swaps layer 2 alone, so the comparison also proves
    // that the other layers, the macros and the device settings were left as they were.
    model::RuzedorConfig expected = keyboard;
    // The expected layer comes from the parser and not from the binding, because the layer also
    // has keys that the text does not show.
    expected.keymap.layerMap[2] =
        model::parseKeymapText(readFile(layer2), model::modelByProductCode(1), layer2).keymap.layerMap.at(2);
    EXPECT_EQ(loaded().config(), expected);

    // The complete text lists everything, so opening it takes back the change to layer 2.
    ASSERT_EQ(await([&] { loaded().loadConfigFromFile(saved); }), nullptr);
    EXPECT_EQ(loaded().config(), keyboard);
}

// Names are the files': opening one sets them, saving in either format writes them, a download
// keeps the names the user gave, and a factory reset of the keymap drops them with its layers.
TEST_F(KeymapTextOpenSaveTest, LayerNamesTravelWithTheLoadedConfiguration) {
    loadFromKeyboard();
    const model::LayerNames named{{2, QStringLiteral("Symbols")}};
    const QString text = tempPath(QStringLiteral("named.keymap"));
    writeFile(text, layer2Text(model::BehaviorRaw{6, 0, 0x01070006, 0}, named));
    ASSERT_EQ(await([&] { loaded().loadConfigFromFile(text); }), nullptr);
    EXPECT_EQ(loaded().layerNames(), named);

    const QString config = tempPath(QStringLiteral("named.config"));
    // Only the configuration is passed. The names come from what is loaded and must reach the file
    // from there.
    ASSERT_EQ(await([&] { loaded().saveConfigToFile(loaded().config(), config); }), nullptr);
    ASSERT_EQ(await([&] { loaded().loadConfigAll(); }), nullptr);
    EXPECT_EQ(loaded().layerNames(), named) << "a download";
    ASSERT_EQ(await([&] { loaded().factoryResetKeymap(); }), nullptr);
    EXPECT_EQ(loaded().layerNames(), model::LayerNames{}) << "a factory reset of the keymap";

    // The reset has just emptied the names, so the ones found now can only come from the file.
    ASSERT_EQ(await([&] { loaded().loadConfigFromFile(config); }), nullptr);
    EXPECT_EQ(loaded().layerNames(), named);
    const QString again = tempPath(QStringLiteral("again.keymap"));
    ASSERT_EQ(await([&] { loaded().saveConfigToFile(loaded().config(), again); }), nullptr);
    // The line breaks on both sides pin the whole heading line, not just a part of it.
    EXPECT_TRUE(readFile(again).contains(QStringLiteral("\nlayer 2 \"Symbols\" {\n")));

    const QString unnamed = tempPath(QStringLiteral("unnamed.config"));
    ASSERT_EQ(await([&] { loaded().factoryResetKeymap(); }), nullptr);
    ASSERT_EQ(await([&] { loaded().saveConfigToFile(loaded().config(), unnamed); }), nullptr);
    // The named file is opened in between so that there are names to lose. Without this step the
    // last check would pass even if opening a file left the names alone.
    ASSERT_EQ(await([&] { loaded().loadConfigFromFile(config); }), nullptr);
    ASSERT_EQ(await([&] { loaded().loadConfigFromFile(unnamed); }), nullptr);
    EXPECT_EQ(loaded().layerNames(), model::LayerNames{}) << "a file without names";
}

TEST_F(KeymapTextOpenSaveTest, AMistakeIsAKeymapErrorNamingItsPlaceAndKeepsWhatIsLoaded) {
    loadFromKeyboard();
    const model::RuzedorConfig before = loaded().config();
    const QString broken = tempPath(QStringLiteral("broken.keymap"));
    writeFile(broken, QStringLiteral("\nmacro 9 {\n}\n"));

    const std::exception_ptr error = await([&] { loaded().loadConfigFromFile(broken); });

    ASSERT_NE(error, nullptr);
    // An exception of another type is not caught here and fails the test.
    try {
        std::rethrow_exception(error);
    } catch (const model::KeyboardException& exception) {
        EXPECT_EQ(exception.kind(), model::KeyboardErrorType::keymapError);
        EXPECT_EQ(exception.detailText(),
                  broken + QStringLiteral(":2:7: this keyboard has macros 0 to 7; '9' is not one of them"));
    }
    EXPECT_EQ(loaded().config(), before);
}

// Nothing is loaded from the keyboard first, so the text cannot take its model from a loaded
// configuration.
TEST_F(KeymapTextOpenSaveTest, WithNothingLoadedATextOpensForTheToolsModel) {
    const QString layer2 = tempPath(QStringLiteral("layer2.keymap"));
    writeFile(layer2, layer2Text(model::BehaviorRaw{23, 0, 0, 0}));

    ASSERT_EQ(await([&] { loaded().loadConfigFromFile(layer2); }), nullptr);

    EXPECT_EQ(loaded().config().firmware.productCode, 1);
    // There are no other layers to fill in, so the result holds just the one the text lists.
    EXPECT_EQ(loaded().keymap().layerMap.size(), 1u);
    EXPECT_EQ(loaded().keymap().layerMap.at(2)[0], (model::BehaviorRaw{23, 0, 0, 0}));
}

} // namespace
} // namespace ruzedor::config::testing
