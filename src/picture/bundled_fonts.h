#pragma once

namespace ruzedor::picture {

// Loads the bundled Barlow faces (key cap texts are drawn in them); returns false when none could
// be loaded. Needs a QGuiApplication.
bool loadBundledFonts();

} // namespace ruzedor::picture
