#pragma once

#include <QString>
#include <QStringList>

namespace ruzedor::config {

// One kind of file a dialog offers: its label, extensions and MIME types.
struct FileTypeGroup {
    QString label;
    // Extensions without the dot ("config").
    QStringList extensions;
    QStringList mimeTypes;

    friend bool operator==(const FileTypeGroup&, const FileTypeGroup&) = default;
};

} // namespace ruzedor::config
