// Documents and licence texts: an installed package's copies are shown, the resources otherwise.
#include "ui/about/documents.h"
#include "ui/pages/settings/third_party_components.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ruzedor::ui;

// Each test uses temporary folders as the package's data folder, so the result does not depend on
// what is installed on the machine.
class InstalledDocumentsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void installedCopiesWinAndResourcesAreTheFallback() {
        QTemporaryDir dataFolder;
        QTemporaryDir extractFolder;
        QVERIFY(dataFolder.isValid() && extractFolder.isValid());
        // Only the release notes are installed.
        writeFile(dataFolder.filePath(QStringLiteral("docs/release-notes.html")), "installed notes");

        // Both calls get the same two folders; only the presence of an installed file decides
        // which one the returned URL points into.
        const QUrl notes =
            extractBundledDocument(releaseNotesDocument, extractFolder.path(), dataFolder.path());
        const QUrl guide = extractBundledDocument(userGuideDocument, extractFolder.path(), dataFolder.path());

        QCOMPARE(notes, QUrl::fromLocalFile(dataFolder.filePath(QStringLiteral("docs/release-notes.html"))));
        QCOMPARE(guide, QUrl::fromLocalFile(extractFolder.filePath(userGuideDocument)));
        QVERIFY(readAll(guide.toLocalFile()).contains("<html"));
        // A document found in the data folder must not be extracted as well.
        QVERIFY(!QFile::exists(extractFolder.filePath(releaseNotesDocument)));
    }

    void everyLicenceTextIsFoundWhereThePackageInstallsIt() {
        QTemporaryDir dataFolder;
        QVERIFY(dataFolder.isValid());
        for (const ThirdPartyComponent& component : thirdPartyComponents()) {
            QVERIFY2(component.licenseResource.startsWith(QStringLiteral(":/")),
                     qPrintable(component.licenseResource));
            // Asked before and after the file is written: first the resource path comes back
            // unchanged, then the installed path.
            QCOMPARE(installedOrBundled(component.licenseResource, dataFolder.path()),
                     component.licenseResource);
            // mid(1) drops only the colon, so ":/a/b.txt" becomes the data folder followed by
            // "/a/b.txt".
            const QString installed = dataFolder.path() + component.licenseResource.mid(1);
            writeFile(installed, "installed");
            QCOMPARE(installedOrBundled(component.licenseResource, dataFolder.path()), installed);
        }
    }

private:
    // QFile does not create missing folders, so the parent path is made first.
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened reads as empty, which makes the caller's contains() check fail.
    static QByteArray readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

QTEST_MAIN(InstalledDocumentsTest)
#include "installed_documents_test.moc"
