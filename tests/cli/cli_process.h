#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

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

// What one run of ruzedor-cli gave: its exit code (-1 when it crashed) and what it printed.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the built ruzedor-cli with `arguments` in the test environment of `folder`.
inline std::unique_ptr<QProcess> startCli(const QString& folder, const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(cliTestEnvironment(folder));
    process->start(QStringLiteral(RUZEDOR_CLI_PATH), arguments);
    EXPECT_TRUE(process->waitForStarted()) << "ruzedor-cli did not start";
    return process;
}

// Waits for a started ruzedor-cli to end and takes what it printed.
inline CliRun finishCli(QProcess& process) {
    EXPECT_TRUE(process.state() == QProcess::NotRunning || process.waitForFinished(60000))
        << "ruzedor-cli did not finish";
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

inline CliRun runCli(const QString& folder, const QStringList& arguments) {
    return finishCli(*startCli(folder, arguments));
}

} // namespace ruzedor::cli::testing
