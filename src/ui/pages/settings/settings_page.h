#pragma once

#include "ui/about/documents.h"
#include "ui/about/package_info.h"
#include "ui/widgets/page_scaffold.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace ruzedor::preferences {
class KeyboardPreferences;
class LanguagePreferences;
class ThemePreferences;
} // namespace ruzedor::preferences

namespace ruzedor::ui {

class AccentColorExpander;
class XkbLayoutPicker;

// The application's own preferences and information: key legends, colours, version, licences and
// release notes. Every change is stored at once by the preference holders.
class SettingsPage : public PageScaffold {
    Q_OBJECT
public:
    SettingsPage(preferences::KeyboardPreferences& keyboard, preferences::ThemePreferences& theme,
                 preferences::LanguagePreferences& language, PackageInfo package, UrlOpener openUrl,
                 QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void addSectionHeading(const QString& text);
    void addDivider();
    void buildKeyboardSection();
    void buildThemeSection();
    void buildLanguageRow();
    void buildInformationSection();
    void refresh();
    void refreshIcons();

    preferences::KeyboardPreferences& keyboard_;
    preferences::ThemePreferences& theme_;
    preferences::LanguagePreferences& languagePreferences_;
    PackageInfo package_;
    UrlOpener openUrl_;
    QComboBox* layout_ = nullptr;
    // Shown while "Other layout…" is the choice.
    XkbLayoutPicker* otherLayouts_ = nullptr;
    QComboBox* platform_ = nullptr;
    QComboBox* colorMode_ = nullptr;
    QComboBox* language_ = nullptr;
    AccentColorExpander* accent_ = nullptr;
    QLabel* version_ = nullptr;
    QToolButton* licenses_ = nullptr;
    QPushButton* releaseNotes_ = nullptr;
};

} // namespace ruzedor::ui
