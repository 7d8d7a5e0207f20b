/*
 * Registers the Barlow weights from the application's resources. One success is enough for true,
 * so a single weight that fails to load goes unreported.
 */
#include "picture/bundled_fonts.h"

#include <QFontDatabase>

namespace ruzedor::picture {

bool loadBundledFonts() {
    bool loaded = false;
    for (const char* face :
         {"Barlow_400Regular", "Barlow_500Medium", "Barlow_600SemiBold", "Barlow_700Bold"}) {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(face)));
        // Qt returns -1 for a font it cannot load.
        loaded = loaded || id >= 0;
    }
    return loaded;
}

} // namespace ruzedor::picture
