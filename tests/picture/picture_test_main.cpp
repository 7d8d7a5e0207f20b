// Test entry point of the picture tests: drawing needs a QGuiApplication, the key caps the bundled
// fonts, and the texts are the English ones.
#include "base/app_locale.h"
#include "picture/bundled_fonts.h"

#include <gtest/gtest.h>
#include <QGuiApplication>

int main(int argc, char** argv) {
    // Headless, also when CTest lists the tests (its environment is not set then).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ruzedor::i18n::setCurrentLocale(ruzedor::i18n::AppLocale::en);
    ruzedor::picture::loadBundledFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
