/*
 * Locates the shipped documents and hands addresses to the system. A document comes from the
 * installed data folder if it is there; otherwise it is copied out of the application's resources
 * into a real file, because another program cannot read a resource path. Failures are logged and
 * returned, not thrown.
 */
#include "ui/about/documents.h"

#include "base/log.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace ruzedor::ui {

bool openWithSystem(const QUrl& url) {
    if (QDesktopServices::openUrl(url)) {
        return true;
    }
    logging::warning(QStringLiteral("Could not open ") + url.toString());
    return false;
}

QString bundledDocumentFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/docs");
}

QString installedDataFolder() {
    // cleanPath only rewrites the text, so /usr/bin gives /usr/share/ruzedor-tool whether or not
    // that folder exists.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/ruzedor-tool"));
}

QString installedOrBundled(const QString& resourcePath, const QString& dataFolder) {
    // Drops the leading colon, so ":/docs/a.html" adds "/docs/a.html" to the folder. The path must
    // therefore start with ":/".
    const QString installed = dataFolder + resourcePath.mid(1);
    return QFile::exists(installed) ? installed : resourcePath;
}

QUrl extractBundledDocument(const QString& fileName, const QString& folder, const QString& dataFolder) {
    const QString resource = QStringLiteral(":/docs/") + fileName;
    const QString path = installedOrBundled(resource, dataFolder);
    // A path that differs from the resource is an installed file and needs no copy.
    if (path != resource)
        return QUrl::fromLocalFile(path);
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly) || !QDir().mkpath(folder)) {
        logging::warning(QStringLiteral("Could not prepare the document ") + fileName);
        return {};
    }
    // Rewritten on every open so an updated application never shows an old copy.
    QSaveFile target(folder + QLatin1Char('/') + fileName);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an earlier copy whole.
    if (!target.open(QIODevice::WriteOnly) || target.write(source.readAll()) < 0 || !target.commit()) {
        logging::warning(QStringLiteral("Could not write the document ") + target.fileName());
        return {};
    }
    return QUrl::fromLocalFile(target.fileName());
}

} // namespace ruzedor::ui
