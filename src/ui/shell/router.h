#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace ruzedor::ui {

// The paths of the window's pages.
namespace routes {
inline const QString home = QStringLiteral("/");
inline const QString keymap = QStringLiteral("/edit/keymap");
inline const QString deviceConfig = QStringLiteral("/edit/device_config");
inline const QString keyTester = QStringLiteral("/key_tester");
inline const QString settings = QStringLiteral("/settings");
} // namespace routes

// The current location of the window; going somewhere replaces it (there is no history).
class Router : public QObject {
    Q_OBJECT
public:
    explicit Router(QObject* parent = nullptr);

    QString location() const { return location_; }
    // Goes to `path` unless it is already the location.
    void go(const QString& path);

Q_SIGNALS:
    void locationChanged(const QString& path);

private:
    QString location_ = routes::home;
};

// The pane entry shown as selected for a location: the position of the item whose target is the
// location; else the footer entry's position after all items; else 0 (Home).
int selectedPaneIndex(const QString& location, const QStringList& itemTargets,
                      const QStringList& footerTargets);

} // namespace ruzedor::ui
