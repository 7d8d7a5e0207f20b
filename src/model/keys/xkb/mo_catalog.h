#pragma once

#include <QHash>
#include <QString>

class QIODevice;

namespace ruzedor::model {

// The messages of a GNU gettext catalog (.mo file): each English text with its translation. Read
// directly rather than through the C library's gettext, which translates only under a locale that
// the system has generated, not under the language the user chose in the tool.
class MoCatalog {
public:
    // Reads a catalog of either byte order; a damaged or foreign file gives what was read before the
    // fault (nothing for a file that is not a catalog).
    static MoCatalog read(QIODevice& file);
    // The catalog of `domain` for a language tag ("de", "pt_BR") in /usr/share/locale (or under
    // `root`): the tag's own folder, else its language's ("de_AT" → "de"). Empty when missing.
    static MoCatalog installed(const QString& domain, const QString& tag,
                               const QString& root = QStringLiteral("/usr/share/locale"));

    // The translation of an English text, or an empty string.
    QString translate(const QString& english) const { return texts_.value(english); }
    bool isEmpty() const { return texts_.isEmpty(); }

private:
    QHash<QString, QString> texts_;
};

} // namespace ruzedor::model
