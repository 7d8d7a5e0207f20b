#pragma once

namespace ruzedor::ui {

// Makes key caps and keyboard pictures known to assistive technology: each cap a button named by
// its view (place and binding) with its marks as description and a press action; a picture a
// named group whose focused child is the cap under the focus ring. Installed once, on first use.
void installKeycapAccessibility();

} // namespace ruzedor::ui
