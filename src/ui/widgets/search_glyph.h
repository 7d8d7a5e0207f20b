#pragma once

class QLineEdit;

namespace ruzedor::ui {

// Puts the magnifier at the start of a search box, tinted like secondary text in every theme.
void addSearchGlyph(QLineEdit* box);

} // namespace ruzedor::ui
