// How a key cap is drawn: the raised cap's shading, the outline of odd-shaped keys, legends that
// must fit, and the glyphs that tell the user something is wrong.
#include "keymap_fixture.h"
#include "model/keyboard/keyboard_layout_data.h"
#include "picture/keycap_colors.h"
#include "picture/keycap_painter.h"
#include "picture/keycap_text.h"
#include "ui/pages/keymap/picture/key_legends.h"
#include "ui/pages/keymap/picture/keycap_view.h"

#include <QTemporaryDir>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;
using namespace ruzedor::picture;

class KeycapDrawingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepareApplication(); }

    void raisedShadingFollowsTheCapColour_data();
    void raisedShadingFollowsTheCapColour();
    void lShapedOutlineLeavesItsNotchOpen();
    void legendsKeepToFourLinesAndShowWhatWasCut();
    void undefinedBehaviorDrawsTheYellowWarning();
    void tooltipNamesTheKey();
};

void KeycapDrawingTest::raisedShadingFollowsTheCapColour_data() {
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("baseEndGrey");
    QTest::addColumn<int>("topStartGrey");
    // Greys keep hue and saturation, so the HSL lightness is the grey level / 255.
    // Key grey 42: weight 0.165 darkens the base fully to black and the face by the 0.1 cap.
    QTest::newRow("key grey") << QColor(42, 42, 42) << 0 << qRound((42 / 255.0 - 0.1) * 255);
    // White: weight 1 is capped at 0.3 for the base and 0.1 for the face.
    QTest::newRow("white drop target") << QColor(Qt::white) << qRound(0.7 * 255) << qRound(0.9 * 255);
    // Black cannot get darker.
    QTest::newRow("black") << QColor(Qt::black) << 0 << 0;
}

void KeycapDrawingTest::raisedShadingFollowsTheCapColour() {
    QFETCH(QColor, color);
    QFETCH(int, baseEndGrey);
    QFETCH(int, topStartGrey);
    const RaisedCapColors colors = raisedCapColors(color);
    QCOMPARE(colors.baseStart, color);
    QCOMPARE(colors.topEnd, color);
    QVERIFY2(qAbs(colors.baseEnd.red() - baseEndGrey) <= 1, qPrintable(colors.baseEnd.name()));
    QVERIFY2(qAbs(colors.topStart.red() - topStartGrey) <= 1, qPrintable(colors.topStart.name()));
}

void KeycapDrawingTest::lShapedOutlineLeavesItsNotchOpen() {
    model::KeycapShape shape = model::pickerKeycapShape();
    shape.width = 1.5;
    shape.height = 2;
    shape.outline = model::lShapedOutline();
    const QRectF box(0, 0, 60, 80);
    const QPainterPath path = keycapPath(shape, box, 3);
    QVERIFY(path.contains(QPointF(30, 10)));
    QVERIFY(path.contains(QPointF(40, 60)));
    // The quarter-unit notch at the bottom left belongs to the neighbour.
    QVERIFY(!path.contains(QPointF(4, 60)));
}

void KeycapDrawingTest::legendsKeepToFourLinesAndShowWhatWasCut() {
    const QFont font = keycapFont(14, true);
    const QStringList twoLines = legendLines(QStringLiteral("!\n1"), font, 41);
    QCOMPARE(twoLines, (QStringList{QStringLiteral("!"), QStringLiteral("1")}));
    const QStringList cut = legendLines(QStringLiteral("one two three four five six seven eight"), font, 41);
    QCOMPARE(cut.size(), 4);
    QVERIFY2(cut.last().endsWith(QChar(0x2026)), qPrintable(cut.last()));
}

namespace {

// Yellow pixels in the middle of a drawn cap.
int yellowPixelsInTheMiddle(const QImage& image) {
    int count = 0;
    for (int y = image.height() / 2 - 8; y < image.height() / 2 + 8; ++y) {
        for (int x = image.width() / 2 - 8; x < image.width() / 2 + 8; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += pixel.red() > 200 && pixel.green() > 150 && pixel.blue() < 80 ? 1 : 0;
        }
    }
    return count;
}

struct Legends {
    QTemporaryDir folder;
    test::TestSettings settings{folder.filePath(QStringLiteral("preferences.ini"))};
    KeyLegends legends{settings.keyboard()};
};

} // namespace

void KeycapDrawingTest::undefinedBehaviorDrawsTheYellowWarning() {
    Legends context;
    model::KeycapShape shape;
    shape.unitSize = QSizeF(45, 45);
    KeycapView view(context.legends, KeycapLook{}, shape);
    view.resize(45, 45);
    view.setBehavior(model::UndefinedBehavior{});
    QVERIFY(yellowPixelsInTheMiddle(view.grab().toImage()) > 20);
    view.setBehavior(model::NoneBehavior{});
    QCOMPARE(yellowPixelsInTheMiddle(view.grab().toImage()), 0);
}

void KeycapDrawingTest::tooltipNamesTheKey() {
    Legends context;
    KeyLegends& legends = context.legends;
    KeycapView view(legends, KeycapLook{}, model::pickerKeycapShape());
    view.setBehavior(model::LayerTapBehavior{1, {0x070004, 0}});
    QCOMPARE(view.toolTipText(), QStringLiteral("A on tap, swich to layer 1 while held."));
}

QTEST_MAIN(KeycapDrawingTest)
#include "keycap_drawing_test.moc"
