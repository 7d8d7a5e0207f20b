// The cheat sheet of the factory keymap, written to each format and read back: PDF pages, the
// legends and macro texts of the SVG, the PNG's size, and the failures that must write nothing.
#include "model/keyboard/keyboard_model_registry.h"
#include "model/keyboard/picture_geometry.h"
#include "model/keys/hid_key_table.h"
#include "picture/body_painter.h"
#include "picture/cheat_sheet.h"
#include "picture/cheat_sheet_export.h"
#include "virtual_keyboard/factory_keymap.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace ruzedor::picture {
namespace {

// The same number serves as the key's place in a keymap layer and as the argument of slotOf(), so
// both must count the keys alike.
constexpr int escapeIndex = 0;
// The third value is a HID usage: page 0x07, the keyboard page, and usage 0x68, which is F13. None
// of the eight factory layers shows that legend, so seeing it proves that a change reached the
// sheet.
const model::BehaviorRaw keyF13{6, 0, 0x070068, 0};
// For a macro key the third value is the macro's number: 0 here, 7 in the next one.
const model::BehaviorRaw macro0{10, 0, 0, 0};
const model::BehaviorRaw macro7{10, 0, 7, 0};

// The sheet points at the key table and doesn't hold it, so the table must outlive the sheet.
// Language and platform are fixed, which keeps the expected legends independent of the machine
// running the tests.
CheatSheet factorySheet(std::vector<int> layers) {
    return {.layoutConfig = model::keyboardModels().front().layoutConfig,
            .keymap = vk::factoryKeymap(),
            .legends =
                &model::keyTableFor(model::AppKeyboardLanguage::us, model::AppKeyboardPlatform::windows),
            .layers = std::move(layers),
            .palette = {}};
}

std::vector<int> allLayers() {
    return {0, 1, 2, 3, 4, 5, 6, 7};
}

class CheatSheetTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    // A function with a result can't use ASSERT, which returns without a value. After a failed
    // EXPECT the test therefore goes on, with empty bytes if the file couldn't be opened.
    QByteArray write(const CheatSheet& sheet, const char* name) const {
        const QString error = writeCheatSheet(sheet, path(name));
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The texts of the SVG's text elements.
    static QStringList svgTexts(const QByteArray& svg) {
        // The captured part stops at the first "<", so a text element that holds nested elements
        // isn't matched at all.
        static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
        QStringList texts;
        for (const QRegularExpressionMatch& match : text.globalMatch(QString::fromUtf8(svg)))
            texts << match.captured(1).trimmed();
        return texts;
    }

    // Page objects of a PDF ("/Type /Page", not the "/Type /Pages" tree).
    static int pdfPages(const QByteArray& pdf) {
        // The lookahead refuses a letter after "/Page", so the "s" of "/Type /Pages" rules the
        // tree out, while "/Type/Page" without a space still counts. Latin-1 turns each byte into
        // one character, so binary parts of the file can't upset the decoding.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
        int count = 0;
        for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
            ++count;
        return count;
    }

    QTemporaryDir dir_;
};

TEST_F(CheatSheetTest, APdfHasOnePagePerLayer) {
    const struct {
        std::vector<int> layers;
        int pages;
    } cases[] = {{allLayers(), 8}, {{3}, 1}, {{0, 1}, 2}};
    // The cases share one file name: a count of 1 right after the file of eight pages also shows
    // that the old file was replaced.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        const QByteArray pdf = write(factorySheet(c.layers), "sheet.pdf");
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        EXPECT_EQ(pdfPages(pdf), c.pages);
    }
}

TEST_F(CheatSheetTest, TheSvgHoldsTheLegendsAndTitlesOfItsLayers) {
    const QStringList texts = svgTexts(write(factorySheet(allLayers()), "sheet.svg"));
    // The list is searched for whole strings, so each legend and title must be a text element of
    // its own, not a part of a longer one.
    for (const char* legend : {"Esc", "Q", "Tab", "Layer 0", "Layer 7", "F1"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(legend))) << legend;
    }
    EXPECT_FALSE(texts.contains(QStringLiteral("F13")));
}

TEST_F(CheatSheetTest, ANamedLayerIsTitledWithItsName) {
    CheatSheet sheet = factorySheet({0, 1, 2});
    // Layer 0 has no entry and layer 2 an empty name; both must be titled with the bare number.
    sheet.layerNames = {{1, QStringLiteral("Symbols")}, {2, QString()}};
    EXPECT_EQ(cheatSheetLayerTitle(sheet, 1), QStringLiteral("Layer 1: Symbols"));
    const QStringList texts = svgTexts(write(sheet, "named.svg"));
    for (const char* title : {"Layer 0", "Layer 1: Symbols", "Layer 2"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(title))) << title;
    }
    // "Layer 1: Symbols" doesn't count as a match, because the list compares whole texts. The name
    // must extend the title, not come as a second text beside it.
    EXPECT_FALSE(texts.contains(QStringLiteral("Layer 1")));
}

TEST_F(CheatSheetTest, AChangedKeyShowsItsNewLegend) {
    CheatSheet sheet = factorySheet({0});
    // Changes this sheet's own copy of the keymap; other tests get a new one from factorySheet().
    sheet.keymap.layerMap[0][escapeIndex] = keyF13;
    const QStringList texts = svgTexts(write(sheet, "changed.svg"));
    EXPECT_TRUE(texts.contains(QStringLiteral("F13")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Esc")));
}

TEST_F(CheatSheetTest, MacrosUsedOnALayerAreListedOnceWithTheirSteps) {
    CheatSheet sheet = factorySheet({0});
    // Macro 0 twice; macro 7 is bound but the keymap holds no macro 7.
    sheet.keymap.layerMap[0][1] = macro0;
    sheet.keymap.layerMap[0][2] = macro0;
    sheet.keymap.layerMap[0][3] = macro7;
    // The key stays bound while its macro is gone, so the listing has to cope with a number it
    // can't look up.
    sheet.keymap.macroMap.erase(7);
    const std::vector<MacroListing> macros = macrosUsedOnLayer(sheet, 0);
    // Three macro keys give one listing: the second key for macro 0 adds nothing, and macro 7 is
    // left out without an error. The assertion also guards the index below.
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(macros[0].title, QStringLiteral("Macro 0"));
    // Each tapped key is a step of its own, so the word comes back as five steps, joined here with
    // spaces.
    EXPECT_EQ(macros[0].steps.join(QLatin1Char(' ')), QStringLiteral("H E L L O"));
    // The raw SVG is searched here, so the heading and the title may be part of a longer text
    // element.
    const QString svg = QString::fromUtf8(write(sheet, "macros.svg"));
    EXPECT_TRUE(svg.contains(QStringLiteral("Macros")));
    EXPECT_TRUE(svg.contains(QStringLiteral("Macro 0:")));
    // A layer without macro keys has no macro block, not even its heading.
    EXPECT_TRUE(macrosUsedOnLayer(factorySheet({2}), 2).empty());
    EXPECT_FALSE(svgTexts(write(factorySheet({2}), "plain.svg")).contains(QStringLiteral("Macros")));
}

TEST_F(CheatSheetTest, MacroStepsWithModifiersNameThem) {
    // The factory function layer runs macro 1: Ctrl+A, then Ctrl+C.
    const std::vector<MacroListing> macros = macrosUsedOnLayer(factorySheet({1}), 1);
    // Layer 1 lists two macros, and macro 1 is the second. Stopping here on another count keeps
    // the indexing below within the vector.
    ASSERT_EQ(macros.size(), 2u);
    EXPECT_EQ(macros[1].title, QStringLiteral("Macro 1"));
    ASSERT_EQ(macros[1].steps.size(), 2);
    // Only the modifier's name within the step and the final letter are checked, so the wording
    // between them may change freely.
    for (const QString& step : macros[1].steps) {
        EXPECT_TRUE(step.contains(QStringLiteral("Ctrl"))) << step.toStdString();
    }
    EXPECT_TRUE(macros[1].steps[0].endsWith(QLatin1Char('A')));
    EXPECT_TRUE(macros[1].steps[1].endsWith(QLatin1Char('C')));
}

TEST_F(CheatSheetTest, APngShowsTheLayersOneBelowTheOther) {
    const CheatSheet one = factorySheet({0});
    // Given in page units, not pixels. Only its proportions are compared with the image, so the
    // test doesn't depend on the resolution of the PNG.
    const QSizeF page = cheatSheetPageSize(one, 0);
    const struct {
        std::vector<int> layers;
        double pages;
    } cases[] = {{{0}, 1}, {{0, 2}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        const QByteArray png = write(factorySheet(c.layers), "sheet.png");
        // The hex escape ends before the "P", which isn't a hex digit, so the text is the byte
        // 0x89 followed by "PNG".
        EXPECT_TRUE(png.startsWith("\x89PNG"));
        const QImage image = QImage::fromData(png, "PNG");
        // A null image has width 0, which would spoil the division below.
        ASSERT_FALSE(image.isNull());
        // Layer 0 and 2 have no macro keys, so their pages are alike.
        EXPECT_NEAR(double(image.height()) / image.width(), c.pages * page.height() / page.width(), 0.01);
        // The PNG must have more pixels across than the page has units, so it is drawn enlarged.
        EXPECT_GT(image.width(), page.width());
    }
}

TEST_F(CheatSheetTest, FailuresSayWhyAndWriteNothing) {
    const struct {
        const char* name;
        QString path;
        QString message;
    } cases[] = {
        {"unknown extension", path("sheet.txt"), QStringLiteral("“%1” is not a PDF, SVG or PNG file name.")},
        {"missing folder", path("missing/sheet.pdf"), QStringLiteral("Could not write “%1”: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString error = writeCheatSheet(factorySheet({0}), c.path);
        // Only the start is compared, since the missing folder's message goes on with a reason
        // after the colon. arg() puts the path in place of %1 first.
        EXPECT_TRUE(error.startsWith(c.message.arg(c.path))) << error.toStdString();
        EXPECT_FALSE(QFile::exists(c.path));
    }
}

// Layer 0's page drawn at twice its size, and where the Esc cap and the body beside it lie on it.
struct DrawnPage {
    // Measured in pixels, two for each page unit, while the two positions below are in page units;
    // at() converts between them.
    QImage image;
    QRectF escCap;
    QPointF bodyBesideEsc;

    explicit DrawnPage(SheetLook look) {
        CheatSheet sheet = factorySheet({0});
        sheet.look = look;
        const QSizeF page = cheatSheetPageSize(sheet, 0);
        image = QImage((page * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
        // With this ratio the painter still works in page units although the image has twice as
        // many pixels each way.
        image.setDevicePixelRatio(2);
        // Starting from transparent means that a white margin found later was painted by
        // paintCheatSheetPage() and not left over from the image.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintCheatSheetPage(painter, sheet, 0);
        painter.end();
        // The keyboard is centred across the page; layer 0 runs no macros, so it ends one margin
        // above the bottom.
        const QSizeF keyboard = sheet.layoutConfig.size;
        // Half of the spare width is the margin on either side, and the same margin lies below the
        // keyboard. With a page 1000 wide and a keyboard 960 wide it is 20, so the keyboard ends
        // 20 above the bottom.
        const double side = (page.width() - keyboard.width()) / 2;
        const QPointF origin(side, page.height() - side - keyboard.height());
        // Built from the sheet's own layout, cap shape and padding; other values would put the
        // probes beside the drawn keys.
        const model::PictureGeometry geometry(sheet.layoutConfig.layout, sheet.layoutConfig.keycapShape,
                                              sheet.layoutConfig.padding);
        // slotOf() turns the key's index into its position in keys(), and must not be negative for
        // the cast. The box is relative to the keyboard, so it is moved by the keyboard's origin
        // on the page.
        escCap =
            geometry.keys()[static_cast<std::size_t>(geometry.slotOf(escapeIndex))].box.translated(origin);
        bodyBesideEsc = QPointF(escCap.left() - 4, escCap.center().y());
    }

    // pixelColor() counts real pixels and ignores the device pixel ratio, hence the factor 2: the
    // point (10.3, 5) becomes (20.6, 10) and is read at (21, 10).
    QColor at(const QPointF& point) const { return image.pixelColor((point * 2).toPoint()); }
    // The cap's face, right of its legend and below its corner.
    QColor face() const {
        return at({escCap.left() + 0.8 * escCap.width(), escCap.top() + 0.25 * escCap.height()});
    }
    // The darkest and lightest grey across the middle of the cap, where the legend is.
    std::pair<int, int> legendBand() const {
        // Each starts at the opposite end of the scale, so the first pixel read replaces both.
        int darkest = 255;
        int lightest = 0;
        // The band spans 20 to 80 % of the cap's width and 35 to 65 % of its height, which leaves
        // its edges out. For a cap 50 wide starting at 100 it runs from 110 to 140.
        const QRect band = QRectF(escCap.left() + 0.2 * escCap.width(), escCap.top() + 0.35 * escCap.height(),
                                  0.6 * escCap.width(), 0.3 * escCap.height())
                               .toRect();
        // The band is in page units and pixel() wants real pixels, so its limits are doubled.
        for (int y = band.top() * 2; y < band.bottom() * 2; ++y) {
            for (int x = band.left() * 2; x < band.right() * 2; ++x) {
                const int grey = qGray(image.pixel(x, y));
                darkest = std::min(darkest, grey);
                lightest = std::max(lightest, grey);
            }
        }
        return {darkest, lightest};
    }
};

TEST(CheatSheetLook, LightCapsCarryDarkLegendsOnAWhitePage) {
    const DrawnPage page(SheetLook::light);
    // This is a raw pixel, two page units in from the corner and thus in the margin.
    EXPECT_EQ(page.image.pixelColor(4, 4), QColor(Qt::white));
    EXPECT_GT(page.at(page.bodyBesideEsc).lightness(), 225) << "a pale body, not the screen's dark one";
    EXPECT_GT(page.face().lightness(), 225);
    const auto [darkest, lightest] = page.legendBand();
    EXPECT_LT(darkest, 80) << "dark legend pixels";
    EXPECT_GT(lightest, 225) << "on a light cap";
}

TEST(CheatSheetLook, DarkCapsAreDrawnAsOnScreen) {
    const DrawnPage page(SheetLook::dark);
    EXPECT_EQ(page.image.pixelColor(4, 4), QColor(Qt::white));
    // An exact match, unlike the lightness bounds elsewhere: the probe must hit plain body colour,
    // with no edge or shadow blended in.
    EXPECT_EQ(page.at(page.bodyBesideEsc), screenBodyColors.fill);
    EXPECT_LT(page.face().lightness(), 60);
    const auto [darkest, lightest] = page.legendBand();
    EXPECT_LT(darkest, 60) << "a dark cap";
    EXPECT_GT(lightest, 200) << "with white legend pixels";
}

// The last extension alone decides, so "b.pdf.txt" has no format, and a name without a dot has no
// extension even if it reads "pdf".
TEST(CheatSheetFormat, ComesFromTheExtensionInAnyCase) {
    EXPECT_EQ(cheatSheetFormatOf(QStringLiteral("a/b.PDF")), CheatSheetFormat::pdf);
    EXPECT_EQ(cheatSheetFormatOf(QStringLiteral("b.svg")), CheatSheetFormat::svg);
    EXPECT_EQ(cheatSheetFormatOf(QStringLiteral("b.Png")), CheatSheetFormat::png);
    EXPECT_EQ(cheatSheetFormatOf(QStringLiteral("b.pdf.txt")), std::nullopt);
    EXPECT_EQ(cheatSheetFormatOf(QStringLiteral("pdf")), std::nullopt);
}

} // namespace
} // namespace ruzedor::picture
