#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

namespace ruzedor::cli::testing {

// The environment the built ruzedor-cli runs in during a test: the per-user data folder (and so
// the backup history), the desktop's settings and the runtime folder (and so the keyboard's lock
// files) are the test's own, in `folder`, and the messages are English. Makes the runtime folder,
// private as the system's is.
inline QProcessEnvironment cliTestEnvironment(const QString& folder) {
    const QString runtime = folder + QStringLiteral("/run");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    return environment;
}

} // namespace ruzedor::cli::testing
