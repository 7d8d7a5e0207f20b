#pragma once

#include "base/app_locale.h"

#include <QObject>

class QSettings;

namespace ruzedor::preferences {

// The interface language the user chose: the operating system's, or one of the tool's own.
enum class InterfaceLanguage { system, english, japanese };

// Holds the interface language, stored as a word under "interfaceLanguage" in the preferences
// store, and installs its texts: a change shows at once in every open window.
class LanguagePreferences : public QObject {
    Q_OBJECT
public:
    // Reads the stored choice (system when nothing or something unknown is stored). The store must
    // outlive this object.
    explicit LanguagePreferences(QSettings& store, QObject* parent = nullptr);

    InterfaceLanguage language() const { return language_; }
    // The texts the choice stands for; the system choice follows the system locale.
    i18n::AppLocale locale() const;

    // Stores the choice and installs its texts, which sends every widget a language change.
    void setLanguage(InterfaceLanguage language);

private:
    QSettings& store_;
    InterfaceLanguage language_ = InterfaceLanguage::system;
};

} // namespace ruzedor::preferences
