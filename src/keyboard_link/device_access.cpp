#include "keyboard_link/device_access.h"

#include <cerrno>
#include <unistd.h>

namespace ruzedor::link {

bool fileAccessDenied(const std::string& path) {
    if (::access(path.c_str(), R_OK | W_OK) == 0) {
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

bool mentionsPermissionDenied(const QString& libraryText) {
    return libraryText.contains(QLatin1String("Permission denied"), Qt::CaseInsensitive);
}

QString udevRuleInstallCommand() {
    return QStringLiteral("sudo install -m 644 packaging/70-ruzedor.rules /etc/udev/rules.d/ && "
                          "sudo udevadm control --reload-rules && sudo udevadm trigger");
}

QString permissionDeniedDetail(const QString& path) {
    //% "No permission to open the keyboard device %1.\nInstall the udev rule that gives the logged-in user "
    //% "access to it, then reconnect the keyboard:\n%2"
    return qtTrId("core.error.hidrawPermissionDenied").arg(path, udevRuleInstallCommand());
}

} // namespace ruzedor::link
