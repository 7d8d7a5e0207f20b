#include "config/files/keymap_text_file.h"

#include "config/files/config_file_io.h"
#include "model/keymap_text/keymap_text_parser.h"
#include "model/keymap_text/keymap_text_writer.h"

#include <QFile>

namespace ruzedor::config {

bool isKeymapTextPath(const QString& path) {
    return path.endsWith(QLatin1Char('.') + QLatin1String(model::keymapTextExtension), Qt::CaseInsensitive);
}

model::KeymapDocument readKeymapTextFile(const QString& path, const model::KeyboardModel& model) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileAccessError(FileAccessError::Access::read, path, file.errorString());
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw FileAccessError(FileAccessError::Access::read, path, file.errorString());
    }
    return model::parseKeymapText(QString::fromUtf8(bytes), model, path);
}

void writeKeymapTextFile(const model::KeymapDocument& document, const model::KeyboardModel& model,
                         const QString& path) {
    writeFileAtomically(path, model::writeKeymapText(document, model).toUtf8());
}

} // namespace ruzedor::config
