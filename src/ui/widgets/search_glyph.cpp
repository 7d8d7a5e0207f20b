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
    // The glyph and the clear button are buttons to assistive technology: named, not blank.
    //% "Search"
    glyph->setText(qtTrId("searchBox.glyph"));
    if (auto* clear = box->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction"))) {
        //% "Clear"
        clear->setText(qtTrId("searchBox.clear"));
    }
    followTheme(box, [box, glyph] {
        glyph->setIcon(tintedIcon(QStringLiteral("search"), currentTheme().secondaryText, 16));
        // Qt's own clear glyph is dark grey whatever the theme: unreadable on the dark one.
        if (auto* clear = box->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction"))) {
            clear->setIcon(tintedIcon(QStringLiteral("dismiss"), currentTheme().secondaryText, 16));
        }
    });
}

} // namespace ruzedor::ui
