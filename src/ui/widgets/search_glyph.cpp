#include "ui/widgets/search_glyph.h"

#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_follower.h"

#include <QAction>
#include <QLineEdit>

namespace ruzedor::ui {

void addSearchGlyph(QLineEdit* box) {
    QAction* glyph = box->addAction(QIcon(), QLineEdit::LeadingPosition);
    glyph->setObjectName(QStringLiteral("searchGlyph"));
    followTheme(box, [glyph] {
        glyph->setIcon(tintedIcon(QStringLiteral("search"), currentTheme().secondaryText, 16));
    });
}

} // namespace ruzedor::ui
