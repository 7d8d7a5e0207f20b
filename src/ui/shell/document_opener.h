#pragma once

#include "ui/about/documents.h"

#include <functional>

namespace ruzedor::ui {

class InfoBarPresenter;

// Opens documents through `open`; when that fails (a machine without a browser), an info bar on
// the presenter `bars` gives at the time says where the document is, so the user can open it
// another way. Without a presenter the failure stays in the log only.
UrlOpener openerWithNotice(std::function<bool(const QUrl&)> open, std::function<InfoBarPresenter*()> bars);

} // namespace ruzedor::ui
