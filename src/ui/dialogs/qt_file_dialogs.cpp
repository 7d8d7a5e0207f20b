/*
 * Shows the platform's open and save dialogs and keeps the folder of the last chosen file in the
 * settings store. Both dialogs begin in startFolder() and offer the filter string built by
 * nameFilter(). A chosen path goes through rememberFolderOf() before it is returned, so the next
 * dialog starts beside it, while a cancelled dialog gives nullopt and leaves the stored folder
 * alone.
 */
#include "ui/dialogs/qt_file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ruzedor::ui {
namespace {

constexpr const char* lastFolderKey = "lastFileFolder";

} // namespace

// Extensions are expected without their dot, since "*." is put in front here; the ";;" between
// groups is the separator QFileDialog splits filters on.
QString nameFilter(const std::vector<config::FileTypeGroup>& typeGroups) {
    QStringList filters;
    for (const config::FileTypeGroup& group : typeGroups) {
        QStringList patterns;
        for (const QString& extension : group.extensions) {
            patterns.append(QStringLiteral("*.") + extension);
        }
        filters.append(group.label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

QtFileDialogs::QtFileDialogs(std::function<QWidget*()> parent, QSettings& store)
    : parent_(std::move(parent))
    , store_(store) {}

QString QtFileDialogs::startFolder() const {
    // The stored folder may have been deleted or unmounted since, so it counts only while it is
    // still a directory.
    const QString remembered = store_.value(QLatin1String(lastFolderKey)).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) {
        return remembered;
    }
    // A folder that does not exist would end up in the file name box.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void QtFileDialogs::rememberFolderOf(const QString& filePath) {
    // Only the folder is kept: "/home/me/a.json" stores "/home/me".
    store_.setValue(QLatin1String(lastFolderKey), QFileInfo(filePath).absolutePath());
}

std::optional<QString> QtFileDialogs::openFilePath(const std::vector<config::FileTypeGroup>& typeGroups) {
    // A folder alone: a file name in the box would only be typed over.
    const QString path =
        QFileDialog::getOpenFileName(parent_(), QString(), startFolder(), nameFilter(typeGroups));
    // Qt returns an empty string when the user cancels.
    if (path.isEmpty()) {
        return std::nullopt;
    }
    rememberFolderOf(path);
    return path;
}

std::optional<QString> QtFileDialogs::saveFilePath(const std::vector<config::FileTypeGroup>& typeGroups,
                                                   const QString& suggestedName) {
    QString path = QFileDialog::getSaveFileName(
        parent_(), QString(), startFolder() + QLatin1Char('/') + suggestedName, nameFilter(typeGroups));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // Dialogs without a native filter leave the extension to the user: add the first group's.
    if (!typeGroups.empty() && !typeGroups.front().extensions.isEmpty() &&
        QFileInfo(path).suffix().isEmpty()) {
        // With "json" as the first extension, "layout" becomes "layout.json", while "layout.v2"
        // already has the suffix "v2" and stays as typed.
        path += QLatin1Char('.') + typeGroups.front().extensions.front();
    }
    rememberFolderOf(path);
    return path;
}

} // namespace ruzedor::ui
