// Export layers on the keymap page: the edited keymap as shown, written to the file the save
// dialog answers, with the result for the info bar; a cancelled question writes nothing.
#include "config/edits/layers_editor.h"
#include "keymap_fixture.h"
#include "picture/body_painter.h"
#include "support/child_widget.h"
#include "ui/dialogs/content_dialog.h"
#include "ui/pages/keymap/export/export_scope_dialog.h"
#include "ui/pages/keymap/export/layer_export.h"
#include "ui/pages/keymap/keymap_command_bar.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_tab.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;

// Some tests give the question a ready answer through setExportQuestion and then read the file
// that was written; the others open the real question with askExportChoice and work its controls
// from a timer. Qt Test runs all the tests on one object, so init and cleanup rebuild the fixture
// and the page around each of them.
class KeymapExportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepareApplication(); }
    void init();
    void cleanup();

    void theShownLayerIsExportedWithItsUnsavedEdit();
    void cancellingTheQuestionOrTheDialogWritesNothing();
    void theQuestionOffersDarkCapsUnticked();
    void theChosenLookReachesTheFile();
    void blankLayersAreLeftOutUnlessAsked();
    void theBlankLayersBoxBelongsToEveryLayer();

private:
    // Declared before page_ so that it is destroyed after it: the page is built on the state and
    // the settings this object owns.
    std::unique_ptr<testing::KeymapFixture> fixture_;
    std::unique_ptr<KeymapEditorPage> page_;
    // Shared by all the tests of a run and not emptied between them. A test that checks a file
    // does not exist therefore needs a name no other test writes.
    QTemporaryDir folder_;
};

void KeymapExportTest::init() {
    fixture_ = std::make_unique<testing::KeymapFixture>();
    page_ = std::make_unique<KeymapEditorPage>(fixture_->state(), fixture_->keyboardSettings());
    page_->resize(1300, 890);
    page_->show();
    // Without a window on screen, the visibility check and the mouse clicks of the tests would say
    // nothing.
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
}

void KeymapExportTest::cleanup() {
    // The page goes first, while the state it was built on is still alive.
    page_.reset();
    fixture_.reset();
}

void KeymapExportTest::theShownLayerIsExportedWithItsUnsavedEdit() {
    // The same layer number is used for the edit below and in the expected title, so the shown
    // layer scope has to pick up exactly this layer.
    child<LayerTab>(page_, "layerTab")->selectLayer(2);
    // F13 on the first key of layer 2: an edit not uploaded or saved.
    fixture_->state().layersEditor().setKeyBehavior({2, 0}, model::KeyPressBehavior{{0x070068, 0}});
    // The answer is returned at once, so no modal dialog has to be worked here. The blank layers
    // member is left at its default.
    child<LayerExport>(page_, "layerExport")->setExportQuestion([](QWidget*) {
        return ExportChoice{ExportScope::shownLayer, picture::SheetLook::light};
    });
    const QString path = folder_.filePath(QStringLiteral("shown.svg"));
    fixture_->dialogs().setPath(path);
    // A spy records only what is emitted after it was made, so it has to exist before the click.
    QSignalSpy finished(page_.get(), &PageScaffold::noticeRequested);

    // The command sits beside the layer picture, where it can be seen and clicked.
    QToolButton* button = nullptr;
    // The button is found by the action it carries, not by an object name. This ties the visible
    // button to the same action the other tests trigger directly.
    for (QToolButton* candidate : child<LayerTab>(page_, "layerTab")->findChildren<QToolButton*>()) {
        if (candidate->defaultAction() ==
            child<KeymapCommandBar>(page_, "keymapCommandBar")->exportAction()) {
            button = candidate;
        }
    }
    QVERIFY(button != nullptr);
    QVERIFY(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);

    // The file is read without waiting, so the export must be finished by the time the click
    // returns.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    // The brackets on both sides make the match cover a whole text element: "F13" inside a longer
    // text would not count.
    QVERIFY(svg.contains(">F13</text>"));
    QVERIFY(svg.contains(">Layer 2</text>"));
    QVERIFY(!svg.contains(">Layer 0</text>"));
    QCOMPARE(finished.size(), 1);
    // Argument 0 of the notice is its severity and argument 2 its text, which must name the
    // written file.
    QCOMPARE(finished.first().at(0).value<Severity>(), Severity::success);
    QVERIFY(finished.first().at(2).toString().contains(path));
}

void KeymapExportTest::cancellingTheQuestionOrTheDialogWritesNothing() {
    const QString path = folder_.filePath(QStringLiteral("never.pdf"));
    QSignalSpy finished(page_.get(), &PageScaffold::noticeRequested);

    // The path is answered below all the same, so an export that went on after the empty answer
    // would leave a file behind and be caught.
    child<LayerExport>(page_, "layerExport")->setExportQuestion([](QWidget*) { return std::nullopt; });
    fixture_->dialogs().setPath(path);
    child<KeymapCommandBar>(page_, "keymapCommandBar")->exportAction()->trigger();
    QVERIFY(!QFile::exists(path));

    child<LayerExport>(page_, "layerExport")->setExportQuestion([](QWidget*) {
        return ExportChoice{ExportScope::allLayers, picture::SheetLook::light};
    });
    // Now the question is answered and the file dialog is the one that gives up, which covers the
    // second way out.
    fixture_->dialogs().cancelNext();
    child<KeymapCommandBar>(page_, "keymapCommandBar")->exportAction()->trigger();
    QVERIFY(!QFile::exists(path));
    // The spy was made before both attempts, so this one count covers them: giving up is neither a
    // success nor an error to report.
    QCOMPARE(finished.size(), 0);
}

// Runs the real question twice, once leaving the box alone and once ticking it, and compares the
// look that comes back. The second round also shows that the tick of an earlier question is not
// remembered, as wasTicked is read before any click.
void KeymapExportTest::theQuestionOffersDarkCapsUnticked() {
    const struct {
        bool tick;
        picture::SheetLook look;
    } cases[] = {{false, picture::SheetLook::light}, {true, picture::SheetLook::dark}};
    for (const auto& c : cases) {
        // Starts at the value that fails, so the check below also catches a timer function that
        // never got as far as the box. A QVERIFY in that function leaves only the function, not
        // the test.
        bool wasTicked = true;
        // Has to be queued before askExportChoice, which does not return until the dialog is
        // answered. The timer fires in the event loop that runs meanwhile, when the dialog is the
        // active modal widget.
        QTimer::singleShot(0, page_.get(), [&] {
            auto* dialog = qobject_cast<ContentDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            auto* dark = child<QCheckBox>(dialog, "darkCaps");
            wasTicked = dark->isChecked();
            if (c.tick) {
                // Aims 4 pixels from the left edge at half height, where the tick box is drawn.
                // The middle of a wide check box may lie past its label, where a click does
                // nothing.
                QTest::mouseClick(dark, Qt::LeftButton, {}, QPoint(4, dark->height() / 2));
            }
            dialog->primaryButton()->click();
        });
        const std::optional<ExportChoice> choice = askExportChoice(page_.get());
        QVERIFY(choice.has_value());
        QVERIFY(!wasTicked);
        QCOMPARE(choice->look, c.look);
        // The scope was not touched, so this is the one the question starts with.
        QCOMPARE(choice->scope, ExportScope::allLayers);
    }
}

void KeymapExportTest::theChosenLookReachesTheFile() {
    // The body's fill tells the looks apart: the screen's dark grey, or the pale one for paper.
    const QByteArray screenBody = "fill=\"" + picture::screenBodyColors.fill.name().toLatin1() + '"';
    const QByteArray paperBody = "fill=\"" + picture::paperBodyColors.fill.name().toLatin1() + '"';
    const struct {
        picture::SheetLook look;
        QByteArray present;
        QByteArray absent;
    } cases[] = {{picture::SheetLook::light, paperBody, screenBody},
                 {picture::SheetLook::dark, screenBody, paperBody}};
    for (const auto& c : cases) {
        // The function stays set on the page's LayerExport after this round, so it holds its own
        // copy of the look and no reference to the loop variable.
        const picture::SheetLook look = c.look;
        child<LayerExport>(page_, "layerExport")->setExportQuestion([look](QWidget*) {
            return ExportChoice{ExportScope::shownLayer, look};
        });
        // Both rounds use one file name, so the dark export must replace the light one completely:
        // any paper fill left over would fail the check for the absent colour.
        const QString path = folder_.filePath(QStringLiteral("look.svg"));
        fixture_->dialogs().setPath(path);
        child<KeymapCommandBar>(page_, "keymapCommandBar")->exportAction()->trigger();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY2(svg.contains(c.present), c.present.constData());
        QVERIFY2(!svg.contains(c.absent), c.absent.constData());
    }
}

void KeymapExportTest::blankLayersAreLeftOutUnlessAsked() {
    // The factory keymap binds keys on layers 0 and 1; layer 5 is all transparent.
    const struct {
        bool blankLayers;
        bool hasLayer5;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        const bool blank = c.blankLayers;
        child<LayerExport>(page_, "layerExport")->setExportQuestion([blank](QWidget*) {
            return ExportChoice{ExportScope::allLayers, picture::SheetLook::light, blank};
        });
        // The flag becomes a digit, giving layers0.svg and layers1.svg, so the second round cannot
        // pass or fail on the file of the first.
        const QString path = folder_.filePath(QStringLiteral("layers%1.svg").arg(blank));
        fixture_->dialogs().setPath(path);
        child<KeymapCommandBar>(page_, "keymapCommandBar")->exportAction()->trigger();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        // Layers with bindings stay in both rounds; only layer 5 depends on the answer.
        QVERIFY(svg.contains(">Layer 0</text>") && svg.contains(">Layer 1</text>"));
        QCOMPARE(svg.contains(">Layer 5</text>"), c.hasLayer5);
    }

    // With every layer blank and the box unticked there is nothing to write: the user is told how.
    config::LayersEditor& editor = fixture_->state().layersEditor();
    for (const auto& [layer, bindings] : editor.editedLayerMap()) {
        for (std::size_t index = 0; index < bindings.size(); ++index) {
            // Wraps one binding in a list of its own, so the check for a blank layer serves as a
            // check for a blank key. Keys that are already blank get no edit.
            if (!model::isBlankLayer({bindings[index]})) {
                editor.setKeyBehavior({layer, static_cast<int>(index)}, model::TransparentBehavior{});
            }
        }
    }
    // Confirms the starting point first: if one layer still held a binding, the export below would
    // rightly write a file and the failure would mislead.
    const model::Keymap::LayerMap blanked = editor.editedLayerMap();
    QVERIFY(std::all_of(blanked.begin(), blanked.end(),
                        [](const auto& layer) { return model::isBlankLayer(layer.second); }));
    child<LayerExport>(page_, "layerExport")->setExportQuestion([](QWidget*) {
        return ExportChoice{ExportScope::allLayers, picture::SheetLook::light, false};
    });
    const QString path = folder_.filePath(QStringLiteral("blank.svg"));
    fixture_->dialogs().setPath(path);
    QSignalSpy finished(page_.get(), &PageScaffold::noticeRequested);
    child<KeymapCommandBar>(page_, "keymapCommandBar")->exportAction()->trigger();
    QVERIFY(!QFile::exists(path));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).value<Severity>(), Severity::error);
    // The error must name the option that would let the blank layers through, not just say that
    // nothing was written.
    QVERIFY(finished.first().at(2).toString().contains(QStringLiteral("Blank layers too")));
}

void KeymapExportTest::theBlankLayersBoxBelongsToEveryLayer() {
    // These three start at the opposite of what is expected at the end, so a timer function that
    // stops early fails the test.
    bool wasTicked = true;
    bool enabledWithAll = false;
    bool enabledWithShown = true;
    QTimer::singleShot(0, page_.get(), [&] {
        auto* dialog = qobject_cast<ContentDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        auto* blank = child<QCheckBox>(dialog, "blankLayers");
        wasTicked = blank->isChecked();
        enabledWithAll = blank->isEnabled();
        // Ticked while the box still applies. Otherwise the false in the final choice could simply
        // come from a box nobody touched.
        blank->setChecked(true);
        // Shown layer: the box no longer applies, and a ticked box is not taken.
        for (QRadioButton* radio : dialog->findChildren<QRadioButton*>()) {
            // Picking a radio button unchecks its neighbour, so the order matters. With the
            // checked one first, it is skipped and the other is clicked, which ends on the shown
            // layer; the other way round, the second click would switch back.
            if (!radio->isChecked()) {
                radio->click();
            }
        }
        enabledWithShown = blank->isEnabled();
        dialog->primaryButton()->click();
    });
    const std::optional<ExportChoice> choice = askExportChoice(page_.get());
    QVERIFY(choice.has_value());
    QVERIFY(!wasTicked);
    QVERIFY(enabledWithAll);
    QVERIFY(!enabledWithShown);
    QCOMPARE(choice->scope, ExportScope::shownLayer);
    QVERIFY(!choice->blankLayers);
}

QTEST_MAIN(KeymapExportTest)
#include "keymap_export_test.moc"
