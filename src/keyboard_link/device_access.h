#pragma once

#include <functional>
#include <QString>
#include <string>

namespace ruzedor::link {

// Tells whether the current user lacks read-write permission on a device node.
using AccessProbe = std::function<bool(const std::string& path)>;

// Asks the file system (access(2) for reading and writing).
bool fileAccessDenied(const std::string& path);

// True when the HID library's text for a failed open says that permission was refused.
bool mentionsPermissionDenied(const QString& libraryText);

// The shell command that installs the udev rule shipped with the tool.
QString udevRuleInstallCommand();

// What the user is told when the keyboard's device node cannot be opened for lack of permission.
QString permissionDeniedDetail(const QString& path);

} // namespace ruzedor::link
