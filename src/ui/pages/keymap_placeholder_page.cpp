#include "ui/pages/keymap_placeholder_page.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ruzedor::ui {

KeymapPlaceholderPage::KeymapPlaceholderPage(QWidget* parent)
    //% "KEYMAP"
    : PageScaffold(qtTrId("shell.keymapPlaceholder.title"), parent) {
    //% "The keymap editor is not available in this version yet."
    auto* text = new QLabel(qtTrId("shell.keymapPlaceholder.content"), this);
    text->setProperty("role", QStringLiteral("secondary"));
    text->setWordWrap(true);
    bodyLayout()->addWidget(text);
    bodyLayout()->addStretch(1);
}

} // namespace ruzedor::ui
