// Every theme with every accent meets WCAG 2.1 AA: 4.5:1 for text, 3:1 for controls and focus
// rings. The ratios are computed from the theme's own colours, the ones the style sheet and the
// painted views take.
#include "preferences/accent_palette.h"
#include "ui/theme/theme_colors.h"

#include <QTest>
#include <vector>

using namespace ruzedor;
using namespace ruzedor::ui;

namespace {

AccentShades shadesOf(const preferences::AccentPalette& palette) {
    AccentShades shades;
    // Listed from darkest to lightest, and copied by index, so this order decides which shade
    // lands in which place. AccentShades must have no more than these seven entries.
    const preferences::Rgb rgbs[] = {palette.darkest, palette.darker,  palette.dark,    palette.normal,
                                     palette.light,   palette.lighter, palette.lightest};
    for (std::size_t index = 0; index < shades.size(); ++index) {
        shades[index] = QColor(rgbs[index].red, rgbs[index].green, rgbs[index].blue);
    }
    return shades;
}

// One combination of colours to check, with the lowest ratio it may have; `what` names it in the
// failure message.
struct Pair {
    const char* what;
    QColor foreground;
    QColor background;
    double minimum;
};

// Gives 25 pairs: five foregrounds on each of four surfaces, then five for fills and states that
// carry text of their own.
std::vector<Pair> pairsOf(const ThemeColors& c) {
    std::vector<Pair> pairs;
    for (const auto& [name, surface] : {std::pair{"window", c.window}, std::pair{"card", c.card},
                                        std::pair{"control", c.control}, std::pair{"pane", c.pane}}) {
        Q_UNUSED(name);
        pairs.push_back({"text", c.text, surface, textContrast});
        pairs.push_back({"secondary text", c.secondaryText, surface, textContrast});
        pairs.push_back({"link text", c.accentText, surface, textContrast});
        // Marks and rings are not text, so they need only the lower limit. The focus ring has the
        // same colours as the text pair above and passes whenever that does; it is listed so that
        // a failure would name it.
        pairs.push_back({"accent mark (switch, check box, tab line)", c.accent, surface, controlContrast});
        // Focus rings are drawn in the text colour.
        pairs.push_back({"focus ring", c.text, surface, controlContrast});
    }
    pairs.push_back(
        {"text on the accent (primary button, selected layer)", c.onAccent, c.accent, textContrast});
    pairs.push_back({"text on the hovered accent", c.onAccent, c.accentHover, textContrast});
    pairs.push_back({"text on the pressed accent", c.onAccent, c.accentPressed, textContrast});
    pairs.push_back({"text of a hovered control", c.text, c.controlHover, textContrast});
    pairs.push_back({"text of a selected row", c.text, c.selectedItem, textContrast});
    return pairs;
}

} // namespace

class ThemeContrastTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyAccentInBothThemesMeetsAA_data();
    void everyAccentInBothThemesMeetsAA();
    void textOnAFillIsTheBetterOfBlackAndWhite();
};

// Qt Test runs this first and then the test once for each row. The column names and types must
// match the QFETCH lines there.
void ThemeContrastTest::everyAccentInBothThemesMeetsAA_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<AccentShades>("accent");
    for (const bool dark : {false, true}) {
        const char* theme = dark ? "dark" : "light";
        for (std::size_t index = 0; index < preferences::accentColorTypeTexts.size(); ++index) {
            // The index serves as the enum value as well, so accentColorTypeTexts must list its
            // names in the order of AccentColorType.
            const auto type = static_cast<preferences::AccentColorType>(index);
            QTest::addRow("%s %s", theme, preferences::accentColorTypeTexts[index])
                << dark << shadesOf(preferences::namedAccentPalette(type));
        }
        // System accents: the fallback, common desktop colours and the extremes a system may report.
        for (const std::uint32_t rgb : {0x00B7C3u, 0x3584E4u, 0xE95420u, 0x2E8AC4u, 0xFFFFFFu, 0x000000u}) {
            // Padding to six digits keeps leading zeros, so 0x00B7C3 in the light theme makes the
            // row "light system #00B7C3".
            QTest::addRow("%s system #%06X", theme, rgb)
                << dark << shadesOf(preferences::systemAccentPalette(preferences::Rgb::fromValue(rgb)));
        }
        QTest::addRow("%s system fallback", theme)
            << dark << shadesOf(preferences::systemAccentPalette(std::nullopt));
    }
}

void ThemeContrastTest::everyAccentInBothThemesMeetsAA() {
    QFETCH(bool, dark);
    QFETCH(AccentShades, accent);
    const ThemeColors colors = makeThemeColors(dark, accent);
    for (const Pair& pair : pairsOf(colors)) {
        const double ratio = contrastRatio(pair.foreground, pair.background);
        // The first pair that falls short ends the row, so later pairs of the same accent are not
        // reported until it passes.
        QVERIFY2(ratio >= pair.minimum,
                 qPrintable(QStringLiteral("%1: %2 on %3 is %4:1, below %5:1")
                                .arg(QLatin1String(pair.what), pair.foreground.name(), pair.background.name())
                                .arg(ratio, 0, 'f', 2)
                                .arg(pair.minimum)));
    }
}

void ThemeContrastTest::textOnAFillIsTheBetterOfBlackAndWhite() {
    // The dark theme's light blue accent once carried white text at 2.98:1.
    const QColor lightBlue(0x4F, 0x9D, 0xCF);
    // The fill's luminance is about 0.303, so black reaches 0.353 / 0.05, about 7.1:1, against
    // white's 2.98:1.
    QCOMPARE(readableOn(lightBlue), QColor(Qt::black));
    QVERIFY(contrastRatio(readableOn(lightBlue), lightBlue) >= textContrast);
    // darker(200) halves the brightness to roughly #174562. White reaches about 10:1 there and
    // black only about 2:1, so the choice must turn to white.
    QCOMPARE(readableOn(QColor(0x2E, 0x8A, 0xC4).darker(200)), QColor(Qt::white));
    // The two ends of the scale. QCOMPARE compares doubles with a small tolerance, so rounding in
    // the luminance sums does no harm.
    QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
}

// The test class is declared in a source file, so the moc output has to be included after it.
QTEST_MAIN(ThemeContrastTest)
#include "theme_contrast_test.moc"
