// A configuration file's bytes through what File > Open does with them: decoding, the version
// check, the repair and the lenient verification. Refusing a file is fine; anything else escaping
// (another exception, a crash, a sanitizer report) is a finding.
#include "config/files/config_file_io.h"
#include "config/files/config_file_version.h"
#include "model/keyboard/keyboard_error.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        ruzedor::config::loadConfigFile(bytes, ruzedor::config::toolVersionText(),
                                        QStringLiteral("fuzz.config"));
    } catch (const ruzedor::model::KeyboardException&) {
    }
    return 0;
}
