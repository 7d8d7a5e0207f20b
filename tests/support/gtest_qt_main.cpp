// Test entry point for the core test executables: a QCoreApplication exists (translators and
// event loops need one), per-user folders are the test ones, and the English texts are loaded
// unless a test switches the locale.
#include "base/app_locale.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Per-user folders (the backup history) point into a test area, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    ruzedor::i18n::setCurrentLocale(ruzedor::i18n::AppLocale::en);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
