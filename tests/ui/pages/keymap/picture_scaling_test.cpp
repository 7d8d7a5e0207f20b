// The layer picture takes the room its window gives: caps, gaps and legends grow together up to a
// maximum, never below the natural size, and pointer, drop and keyboard use still find the key
// drawn under them.
#include "config/edits/layers_editor.h"
#include "keymap_fixture.h"
#include "model/behavior/behavior_drop.h"
#include "picture/keycap_painter.h"
#include "picture/layer_look.h"
#include "support/child_widget.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_selector.h"
#include "ui/pages/keymap/layer_tab.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/layer_picture.h"
#include "ui/pages/keymap/shown_model.h"
#include "ui_actions.h"

#include <QApplication>
#include <QDropEvent>
#include <QLayout>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;

class PictureScalingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepareApplication(); }
    void init();
    void cleanup();

    void capsGrowWithThePageWithinBounds_data();
    void capsGrowWithThePageWithinBounds();
    void aSmallerPageShrinksThePictureAgain();
    void pointerAndKeyboardFindTheKeysOfAScaledPicture();
    void largerCapsTakeLargerLegends();

private:
    LayerTab* layerTab() { return child<LayerTab>(page_, "layerTab"); }
    KeyboardPicture* picture() { return layerTab()->picture()->picture(); }
    void resizePage(const QSize& size);

    std::unique_ptr<testing::KeymapFixture> fixture_;
    std::unique_ptr<KeymapEditorPage> page_;
};

void PictureScalingTest::init() {
    fixture_ = std::make_unique<testing::KeymapFixture>();
    page_ = std::make_unique<KeymapEditorPage>(fixture_->state(), fixture_->keyboardSettings());
    resizePage({1000, 700});
    page_->show();
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
}

void PictureScalingTest::cleanup() {
    page_.reset();
    fixture_.reset();
}

void PictureScalingTest::resizePage(const QSize& size) {
    page_->resize(size);
    // The picture follows the tab's size; the strip around it follows the picture.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

void PictureScalingTest::capsGrowWithThePageWithinBounds_data() {
    QTest::addColumn<QSize>("pageSize");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // Narrower than the picture: natural size, the strip scrolls as before.
    QTest::newRow("small window") << QSize(800, 650) << 1.0 << 1.0;
    QTest::newRow("medium window") << QSize(1400, 900) << 1.1 << 1.5;
    // A full-HD window gives more than the maximum in width and height.
    QTest::newRow("huge window") << QSize(2600, 1500) << 1.6 << 1.6;
}

void PictureScalingTest::capsGrowWithThePageWithinBounds() {
    QFETCH(QSize, pageSize);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    resizePage(pageSize);
    KeyboardPicture* shown = picture();
    const double scale = shown->scale();
    QVERIFY2(scale >= lowest - 1e-9 && scale <= highest + 1e-9, qPrintable(QString::number(scale)));
    QCOMPARE(shown->size(), (shown->naturalSize() * scale).toSize());

    // Every cap is its natural box times the scale, drawn inside the picture.
    const model::LayoutConfig& config = shownKeyboardModel(fixture_->state().loadedConfig()).layoutConfig;
    const model::PictureGeometry natural(config.layout, config.keycapShape, config.padding);
    QCOMPARE(shown->keys().size(), natural.keys().size());
    for (std::size_t slot = 0; slot < shown->keys().size(); ++slot) {
        const KeycapView* view = shown->keys()[slot];
        const QRectF cap = view->capRect().translated(view->pos());
        const QRectF expected = natural.keys()[slot].box;
        QVERIFY(qAbs(cap.width() - expected.width() * scale) < 1e-6);
        QVERIFY(qAbs(cap.left() - expected.left() * scale) < 1e-6);
        QVERIFY(qAbs(cap.top() - expected.top() * scale) < 1e-6);
        QVERIFY(shown->rect().contains(cap.toAlignedRect()));
        QCOMPARE(view->scale(), scale);
    }

    // A grown picture fits its strip: nothing to scroll sideways, nothing cut at the bottom, and
    // the palette keeps its room below.
    auto* strip = child<QScrollArea>(layerTab(), "pictureStrip");
    if (scale > 1) {
        QCOMPARE(strip->horizontalScrollBar()->maximum(), 0);
        // Shown whole: not cut by the strip or the widgets around it.
        QCOMPARE(shown->visibleRegion().boundingRect(), shown->rect());
    }
    QCOMPARE(strip->verticalScrollBar()->maximum(), 0);
    QVERIFY(layerTab()->height() >= layerTab()->layout()->minimumSize().height());
    // The layer buttons stand as tall as the picture.
    QCOMPARE(child<LayerSelector>(page_, "layerSelector")->geometry().bottom(),
             layerTab()->picture()->geometry().bottom());
}

void PictureScalingTest::aSmallerPageShrinksThePictureAgain() {
    resizePage({2600, 1500});
    QCOMPARE(picture()->scale(), 1.6);
    resizePage({800, 650});
    QCOMPARE(picture()->scale(), 1.0);
    QCOMPARE(picture()->size(), picture()->naturalSize().toSize());
}

void PictureScalingTest::pointerAndKeyboardFindTheKeysOfAScaledPicture() {
    resizePage({2600, 1500});
    KeyboardPicture* shown = picture();
    QVERIFY(shown->scale() > 1.5);
    // The centre of a cap far from the origin: were hit-testing left at the natural size, the
    // point would fall outside the picture's keys or on another one.
    constexpr int farKey = 70;
    const QPoint centre = testing::keyCentre(shown, farKey);
    KeycapView* view = shown->keyAt(farKey);
    QVERIFY(view->geometry().contains(centre));
    QSignalSpy opened(layerTab()->picture(), &LayerPicture::openRequested);
    testing::clickKey(shown, farKey);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().at(0).value<model::KeyPosition>().index, farKey);

    // A behavior dropped on the cap's centre binds that key.
    QMimeData data;
    data.setData(model::behaviorMimeType(),
                 model::behaviorDragPayload(model::KeyPressBehavior{{0x070068, 0}}));
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(shown, &enter);
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(shown, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(fixture_->state().layersEditor().keyBehavior({0, farKey}),
             model::Behavior(model::KeyPressBehavior{{0x070068, 0}}));

    // The arrow keys walk the scaled picture as the natural one.
    shown->setFocus();
    shown->showFocusRing();
    QCOMPARE(shown->focusedIndex(), shown->geometry().keys().front().keymapIndex);
    QTest::keyClick(shown, Qt::Key_Right);
    const int right = shown->geometry().neighbour(0, model::PictureDirection::right);
    QVERIFY(right != 0);
    QCOMPARE(shown->focusedIndex(), shown->geometry().keys()[static_cast<std::size_t>(right)].keymapIndex);
    QVERIFY(shown->keyAt(shown->focusedIndex())->isFocusMarked());
}

void PictureScalingTest::largerCapsTakeLargerLegends() {
    const picture::KeycapLook look = picture::layerKeycapLook();
    model::KeycapShape shape;
    shape.unitSize = QSizeF(45, 45);
    const struct { const char* legend; } cases[] = {{"Q"}, {"Home"}};
    for (const auto& c : cases) {
        model::KeycapContent content;
        content.legend = QString::fromUtf8(c.legend);
        const picture::KeycapPrepared natural = picture::prepareKeycap(
            {QRectF(0, 0, 45, 45), &shape, &look, &content, look.color, 1.0, false, QColor(), 1.0});
        const picture::KeycapPrepared large = picture::prepareKeycap(
            {QRectF(0, 0, 72, 72), &shape, &look, &content, look.color, 1.0, false, QColor(), 1.6});
        QCOMPARE(natural.legendPixelSize, look.legendSize);
        QCOMPARE(large.legendPixelSize, qRound(look.legendSize * 1.6));
        QCOMPARE(large.legendLines, natural.legendLines);
    }
    // A legend cut on a natural cap fits whole on a large one.
    model::KeycapContent longText;
    longText.legend = QStringLiteral("Print Screen Scroll Lock");
    const picture::KeycapPrepared cut = picture::prepareKeycap(
        {QRectF(0, 0, 45, 45), &shape, &look, &longText, look.color, 1.0, false, QColor(), 1.0});
    const picture::KeycapPrepared whole = picture::prepareKeycap(
        {QRectF(0, 0, 72, 72), &shape, &look, &longText, look.color, 1.0, false, QColor(), 1.6});
    QVERIFY(cut.legendLines.join(QLatin1Char(' ')) != longText.legend);
    QCOMPARE(whole.legendLines.join(QLatin1Char(' ')), longText.legend);
}

QTEST_MAIN(PictureScalingTest)
#include "picture_scaling_test.moc"
