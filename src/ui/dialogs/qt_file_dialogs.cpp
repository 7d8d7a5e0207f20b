#include "ui/dialogs/qt_file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace ruzedor::ui {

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

QtFileDialogs::QtFileDialogs(std::function<QWidget*()> parent)
    : parent_(std::move(parent)) {}

std::optional<QString> QtFileDialogs::openFilePath(const std::vector<config::FileTypeGroup>& typeGroups) {
    const QString path = QFileDialog::getOpenFileName(
        parent_(), QString(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        nameFilter(typeGroups));
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

std::optional<QString> QtFileDialogs::saveFilePath(const std::vector<config::FileTypeGroup>& typeGroups,
                                                   const QString& suggestedName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(
        parent_(), QString(), folder + QLatin1Char('/') + suggestedName, nameFilter(typeGroups));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // Dialogs without a native filter leave the extension to the user: add the first group's.
    if (!typeGroups.empty() && !typeGroups.front().extensions.isEmpty() &&
        QFileInfo(path).suffix().isEmpty()) {
        path += QLatin1Char('.') + typeGroups.front().extensions.front();
    }
    return path;
}

} // namespace ruzedor::ui
