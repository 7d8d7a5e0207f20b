// Text typed into the macro editor's text box, turned into key presses for both keyboard languages.
// Nothing may throw.
#include "model/behavior/key_presses_from_text.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const auto language :
         {ruzedor::model::AppKeyboardLanguage::us, ruzedor::model::AppKeyboardLanguage::jp}) {
        ruzedor::model::keyPressesFromText(text, language);
    }
    return 0;
}
