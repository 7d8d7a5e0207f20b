#pragma once

#include "base/app_locale.h"

#include <optional>
#include <QObject>

class QSettings;

namespace ruzedor::preferences {

// The interface language the user chose: one of the tool's languages, or none to follow the
// operating system's.
using InterfaceLanguage = std::optional<i18n::AppLocale>;

// Holds the interface language, stored as a word under "interfaceLanguage" in the preferences
// store ("system" or the language's tag), and installs its texts: a change shows at once in every
// open window.
class LanguagePreferences : public QObject {
    Q_OBJECT
public:
    // Reads the stored choice (system when nothing, or a language the tool no longer has, is stored).
    // The store must outlive this object.
    explicit LanguagePreferences(QSettings& store, QObject* parent = nullptr);

    InterfaceLanguage language() const { return language_; }
    // The texts the choice stands for; the system choice follows the system locale.
    i18n::AppLocale locale() const;

    // Stores the choice and installs its texts, which sends every widget a language change.
    void setLanguage(InterfaceLanguage language);

private:
    QSettings& store_;
    InterfaceLanguage language_;
};

} // namespace ruzedor::preferences
