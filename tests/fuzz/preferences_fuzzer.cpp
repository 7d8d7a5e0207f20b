// A stored preference text through both repositories' loading (as the preferences store hands it
// over, a QString). Every failure must be a SettingsDecodeError, which the start-up turns into the
// defaults; anything else escaping is a finding.
#include "preferences/app_keyboard_settings.h"
#include "preferences/app_theme_settings.h"
#include "preferences/settings_json.h"

#include <cstddef>
#include <cstdint>

namespace {

template <typename Decode> void decodeOrRefuse(Decode decode, const QString& text) {
    try {
        decode(text);
    } catch (const ruzedor::preferences::SettingsDecodeError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    decodeOrRefuse(ruzedor::preferences::decodeAppKeyboardSettings, text);
    decodeOrRefuse(ruzedor::preferences::decodeAppThemeSettings, text);
    return 0;
}
