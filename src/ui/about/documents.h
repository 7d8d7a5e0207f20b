#pragma once

#include <functional>
#include <QString>
#include <QUrl>

namespace ruzedor::ui {

// Opens an address in the system's browser; tests replace it to see what would be opened.
using UrlOpener = std::function<void(const QUrl& url)>;
// Hands `url` to the system; false when nothing took it (no browser on the machine).
bool openWithSystem(const QUrl& url);

// The documents shipped inside the application (user guide, release notes) are copied from the
// resources into `folder` so the browser can open them; returns the file's URL, empty on failure.
QUrl extractBundledDocument(const QString& fileName, const QString& folder);
// The per-user folder the documents are copied to.
QString bundledDocumentFolder();

inline const QString userGuideDocument = QStringLiteral("user-guide.html");
inline const QString releaseNotesDocument = QStringLiteral("release-notes.html");

} // namespace ruzedor::ui
