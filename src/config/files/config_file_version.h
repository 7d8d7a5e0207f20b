#pragma once

#include <QString>

namespace ruzedor::config {

// The tool's own version text ("1.0.0"), taken from the build's project version. Written into
// saved configuration files and compared with the version of files being opened.
QString toolVersionText();

} // namespace ruzedor::config
