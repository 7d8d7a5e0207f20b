#pragma once

namespace ruzedor::app {

// The host keyboard the user declares: decides which legends the key tables show.
enum class AppKeyboardLanguage { us, jp };
enum class AppKeyboardPlatform { windows, macOs };

} // namespace ruzedor::app
