#pragma once

#include <functional>
#include <QString>
#include <QUrl>

namespace ruzedor::ui {

// Opens an address in the system's browser; tests replace it to see what would be opened.
using UrlOpener = std::function<void(const QUrl& url)>;
// Hands `url` to the system; false when nothing took it (no browser on the machine).
bool openWithSystem(const QUrl& url);

// Where an installed package keeps the application's data: <prefix>/share/ruzedor-tool beside the
// executable's <prefix>/bin.
QString installedDataFolder();

// The file to read for a resource path such as ":/licenses/Qt.txt": the installed copy at the same
// place under `dataFolder` ("<dataFolder>/licenses/Qt.txt") when there is one, so the packaged
// documents are the ones shown; else the resource itself.
QString installedOrBundled(const QString& resourcePath, const QString& dataFolder = installedDataFolder());

// The URL the browser opens for a document shipped with the application (user guide, release notes):
// the installed file itself, or else the resource copied into `folder`; empty on failure.
QUrl extractBundledDocument(const QString& fileName, const QString& folder,
                            const QString& dataFolder = installedDataFolder());
// The per-user folder the documents are copied to.
QString bundledDocumentFolder();

inline const QString userGuideDocument = QStringLiteral("user-guide.html");
inline const QString releaseNotesDocument = QStringLiteral("release-notes.html");

} // namespace ruzedor::ui
