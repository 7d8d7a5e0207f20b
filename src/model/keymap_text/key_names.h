#pragma once

#include <cstdint>
#include <optional>
#include <QString>
#include <QStringView>

namespace ruzedor::model {

// Key values written the way open keyboard firmware keymaps write them: a name that does not
// depend on the host's layout ("A", "N1", "SEMI", "C_VOL_UP"), wrapped in modifier functions
// ("LC(C)" for Ctrl+C). A usage without a name is written as its hexadecimal usage ("0x07006F"),
// so every 32-bit key value has a text and reads back as the same value.

// The text of a key parameter: usage in bits 0-23, modifier bits 24-31.
QString keyValueText(std::uint32_t value);

// The key value a text stands for; none when the text is no key name, no modifier function
// around one and no hexadecimal usage.
std::optional<std::uint32_t> keyValueFromText(QStringView text);

// The known name closest to an unknown one ("ESCAPE" -> "ESC"); empty when none is close.
QString closestKeyName(QStringView unknown);

} // namespace ruzedor::model
