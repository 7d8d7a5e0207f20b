/*
 * Moves keymap texts between disk and configurations. Reading turns the file's bytes into text and
 * the parser turns that into a document, which opening then lays over a copy of the base
 * configuration; saving builds a document from a configuration and runs the other way. Both
 * directions need the keyboard model, which opening and saving look up by product code.
 */
#include "config/files/keymap_text_file.h"

#include "config/files/config_file_io.h"
#include "model/keyboard/keyboard_error.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/keymap_text/keymap_text_parser.h"
#include "model/keymap_text/keymap_text_writer.h"
#include "model/records/config_verification_repair.h"

#include <QFile>

namespace ruzedor::config {

bool isKeymapTextPath(const QString& path) {
    // The dot is part of the match and letter case is not: "a.KEYMAP" passes, "akeymap" does not.
    return path.endsWith(QLatin1Char('.') + QLatin1String(model::keymapTextExtension), Qt::CaseInsensitive);
}

model::KeymapDocument readKeymapTextFile(const QString& path, const model::KeyboardModel& model) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileAccessError(FileAccessError::Access::read, path, file.errorString());
    }
    const QByteArray bytes = file.readAll();
    // readAll() cannot signal a failure through its return value, so the error state is checked
    // before parsing; otherwise a partly read file would be taken for the whole text.
    if (file.error() != QFileDevice::NoError) {
        throw FileAccessError(FileAccessError::Access::read, path, file.errorString());
    }
    return model::parseKeymapText(QString::fromUtf8(bytes), model, path);
}

void writeKeymapTextFile(const model::KeymapDocument& document, const model::KeyboardModel& model,
                         const QString& path) {
    writeFileAtomically(path, model::writeKeymapText(document, model).toUtf8());
}

OpenedFile openKeymapTextFile(const QString& path, const model::RuzedorConfig& base,
                              const model::LayerNames& baseNames) {
    model::RuzedorConfig target = base;
    // Filled in on the copy before the lookup, so the model the text is parsed for and the product
    // code of the returned configuration agree.
    if (target.firmware.productCode == model::FirmwareInfo::noProductCode) {
        target.firmware.productCode = productCodeId(model::keyboardModels().front().product.code);
    }
    const model::KeyboardModel& keyboard = model::modelByProductCode(target.firmware.productCode);
    try {
        const model::KeymapDocument document = readKeymapTextFile(path, keyboard);
        return OpenedFile{model::repairConfigReported(model::withKeymapDocument(target, document)),
                          model::withDocumentNames(baseNames, document)};
    } catch (const model::KeymapTextError& error) {
        throw model::KeyboardException(model::KeyboardErrorType::keymapError, error.text());
    }
}

void saveKeymapTextFile(const model::RuzedorConfig& config, const model::LayerNames& layerNames,
                        const QString& path) {
    writeKeymapTextFile(model::keymapDocumentOf(config, layerNames),
                        model::modelByProductCode(config.firmware.productCode), path);
}

} // namespace ruzedor::config
