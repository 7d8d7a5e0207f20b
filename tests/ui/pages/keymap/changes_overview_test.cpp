// Seeing the whole keymap at once: What changed marks the keys edited since the keyboard's keymap
// and those that differ from the factory keymap, with counts on the layer buttons; one kind of
// marks at a time, in the legend's order; All layers shows every layer and opens the one picked.
#include "config/app_page_controller.h"
#include "config/edits/layers_editor.h"
#include "config/files/config_file_json.h"
#include "config/files/config_file_version.h"
#include "config/operations/loaded_config.h"
#include "keymap_fixture.h"
#include "model/behavior/behavior_codec.h"
#include "model/keyboard/key_placements.h"
#include "support/child_widget.h"
#include "ui/pages/keymap/keymap_command_bar.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_selector.h"
#include "ui/pages/keymap/layer_tab.h"
#include "ui/pages/keymap/layers_overview.h"
#include "ui/pages/keymap/marks_legend.h"
#include "ui/pages/keymap/picture/cap_marks.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/layer_picture.h"
#include "ui/pages/keymap/shown_model.h"
#include "virtual_keyboard/factory_keymap.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <set>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;

namespace {

// F13: bound nowhere in the factory keymap.
const model::Behavior keyF13 = model::KeyPressBehavior{{0x070068, 0}};

// The kind of marks each mark belongs to.
MarkSource sourceOf(CapMark mark) {
    switch (mark) {
    case CapMark::found:
        return MarkSource::search;
    case CapMark::differs:
        return MarkSource::comparison;
    case CapMark::pending:
    case CapMark::customized:
        return MarkSource::changes;
    case CapMark::attention:
        return MarkSource::repairs;
    default:
        return MarkSource::none;
    }
}

// How the legend names each kind (its first mark).
QString legendName(MarkSource source) {
    switch (source) {
    case MarkSource::search:
        return QStringLiteral("found by the search");
    case MarkSource::comparison:
        return QStringLiteral("differs from the file");
    case MarkSource::changes:
        return QStringLiteral("not on the keyboard yet");
    case MarkSource::repairs:
        return QStringLiteral("needs attention");
    case MarkSource::none:
        break;
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(ruzedor::ui::MarkSource)

class ChangesOverviewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepareApplication(); }
    void init();
    void cleanup();

    void whatChangedTellsPendingEditsFromFactoryDifferences();
    void theSearchStillComesFirst();
    void oneKindOfMarksAtATimeInTheLegendsOrder_data();
    void oneKindOfMarksAtATimeInTheLegendsOrder();
    void allLayersOpensThePickedLayer();

private:
    config::LayersEditor& editor() { return fixture_->state().layersEditor(); }
    LayerTab* tab() { return child<LayerTab>(page_, "layerTab"); }
    LayerSelector* selector() { return child<LayerSelector>(tab(), "layerSelector"); }
    std::vector<int> markedKeys(CapMark mark) { return testing::markedKeys(*tab()->picture(), mark); }
    // The first two keys the picture draws.
    std::pair<int, int> twoDrawnKeys() {
        const std::vector<int> drawn = model::drawnKeymapIndices(
            shownKeyboardModel(fixture_->state().loadedConfig()).layoutConfig.layout);
        return {drawn.at(0), drawn.at(1)};
    }
    QToolButton* commandButton(const char* name) { return child<QToolButton>(tab(), name); }
    // The kinds of marks on the caps of the shown layer.
    std::set<MarkSource> shownSources();
    // Asks for or ends one kind of marks; the repairs come with the file and stay.
    void ask(MarkSource source, bool on);
    // Opens a file whose layer 0 key `index` names layer 12, which the repair replaces.
    void openRepairedFile(int index);

    std::unique_ptr<testing::KeymapFixture> fixture_;
    std::unique_ptr<KeymapEditorPage> page_;
    QTemporaryDir folder_;
};

void ChangesOverviewTest::init() {
    fixture_ = std::make_unique<testing::KeymapFixture>();
    page_ = std::make_unique<KeymapEditorPage>(fixture_->state(), fixture_->keyboardSettings());
    page_->resize(1300, 890);
    page_->show();
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
}

void ChangesOverviewTest::cleanup() {
    page_.reset();
    fixture_.reset();
}

void ChangesOverviewTest::whatChangedTellsPendingEditsFromFactoryDifferences() {
    const auto [first, second] = twoDrawnKeys();
    // The virtual keyboard starts with the factory keymap: nothing to mark yet.
    QToolButton* changes = commandButton("changesActionButton");
    QTest::mouseClick(changes, Qt::LeftButton);
    QVERIFY(changes->isChecked());
    QCOMPARE(selector()->badgeMark(), CapMark::none);

    const model::Behavior factoryFirst = editor().keyBehavior({0, first});
    editor().setKeyBehavior({0, first}, keyF13);
    editor().setKeyBehavior({2, first}, keyF13);
    QCOMPARE(selector()->badge(0, CapMark::pending), QStringLiteral("1"));
    QCOMPARE(selector()->badge(2, CapMark::pending), QStringLiteral("1"));
    QCOMPARE(selector()->badge(0, CapMark::customized), QStringLiteral("1"));
    QCOMPARE(markedKeys(CapMark::pending), std::vector<int>{first});

    // Once uploaded the keyboard holds them: only the difference from the factory stays.
    fixture_->state().controller().uploadKeymap();
    QVERIFY(fixture_->waitUntilIdle());
    QCOMPARE(selector()->badge(0, CapMark::pending), QString());
    QCOMPARE(selector()->badge(0, CapMark::customized), QStringLiteral("1"));
    QCOMPARE(selector()->badge(2, CapMark::customized), QStringLiteral("1"));
    QCOMPARE(markedKeys(CapMark::customized), std::vector<int>{first});

    // Back to the factory binding: an edit the keyboard lacks, and no longer a customisation. A
    // second edit on the same layer counts on both badges.
    editor().setKeyBehavior({0, first}, factoryFirst);
    editor().setKeyBehavior({0, second}, keyF13);
    QCOMPARE(selector()->badge(0, CapMark::pending), QStringLiteral("2"));
    QCOMPARE(selector()->badge(0, CapMark::customized), QStringLiteral("1"));
    QCOMPARE(markedKeys(CapMark::pending), (std::vector<int>{first, second}));
    QCOMPARE(markedKeys(CapMark::customized), std::vector<int>{});

    // Off again: no badges, no outlines.
    QTest::mouseClick(changes, Qt::LeftButton);
    QCOMPARE(selector()->badgeMark(), CapMark::none);
    QCOMPARE(markedKeys(CapMark::pending), std::vector<int>{});
}

void ChangesOverviewTest::theSearchStillComesFirst() {
    const auto [first, second] = twoDrawnKeys();
    (void)second;
    editor().setKeyBehavior({0, first}, keyF13);
    commandButton("changesActionButton")->click();
    QCOMPARE(selector()->badgeMark(), CapMark::pending);
    auto* search = child<QLineEdit>(tab(), "paletteSearchBox");
    search->setText(QStringLiteral("F13"));
    QCOMPARE(selector()->badgeMark(), CapMark::found);
    QCOMPARE(markedKeys(CapMark::found), std::vector<int>{first});
    search->clear();
    QCOMPARE(selector()->badgeMark(), CapMark::pending);
}

std::set<MarkSource> ChangesOverviewTest::shownSources() {
    std::set<MarkSource> sources;
    for (const CapMark mark :
         {CapMark::found, CapMark::differs, CapMark::pending, CapMark::customized, CapMark::attention}) {
        if (!markedKeys(mark).empty()) {
            sources.insert(sourceOf(mark));
        }
    }
    return sources;
}

void ChangesOverviewTest::ask(MarkSource source, bool on) {
    switch (source) {
    case MarkSource::search:
        child<QLineEdit>(tab(), "paletteSearchBox")->setText(on ? QStringLiteral("F13") : QString());
        break;
    case MarkSource::comparison:
        if (on) {
            fixture_->state().controller().compareWithConfigFile(
                folder_.filePath(QStringLiteral("compared.config")));
            QVERIFY(fixture_->waitUntilIdle());
        } else {
            child<QAction>(page_, "dismissComparisonAction")->trigger();
        }
        break;
    case MarkSource::changes:
        if (commandButton("changesActionButton")->isChecked() != on) {
            commandButton("changesActionButton")->click();
        }
        break;
    case MarkSource::repairs:
    case MarkSource::none:
        break;
    }
}

void ChangesOverviewTest::openRepairedFile(int index) {
    const vk::KeyboardState factory = vk::factoryState();
    model::RuzedorConfig config{factory.firmware, factory.keymap, factory.deviceConfig};
    config.keymap.layerMap[0][static_cast<std::size_t>(index)] =
        model::toRaw(model::MomentaryLayerBehavior{12});
    const QString path = folder_.filePath(QStringLiteral("repaired.config"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(config::encodeConfigFile(config::ConfigFile{config::toolVersionText(), config}));
    file.close();
    fixture_->state().controller().openConfigFile(path);
    QVERIFY(fixture_->waitUntilIdle());
}

void ChangesOverviewTest::oneKindOfMarksAtATimeInTheLegendsOrder_data() {
    QTest::addColumn<MarkSource>("higher");
    QTest::addColumn<MarkSource>("lower");
    const MarkSource order[] = {MarkSource::search, MarkSource::comparison, MarkSource::changes,
                                MarkSource::repairs};
    for (std::size_t high = 0; high < std::size(order); ++high) {
        for (std::size_t low = high + 1; low < std::size(order); ++low) {
            QTest::addRow("%s over %s", qPrintable(legendName(order[high])),
                          qPrintable(legendName(order[low])))
                << order[high] << order[low];
        }
    }
}

void ChangesOverviewTest::oneKindOfMarksAtATimeInTheLegendsOrder() {
    QFETCH(MarkSource, higher);
    QFETCH(MarkSource, lower);
    const std::vector<int> drawn =
        model::drawnKeymapIndices(shownKeyboardModel(fixture_->state().loadedConfig()).layoutConfig.layout);
    if (higher == MarkSource::repairs || lower == MarkSource::repairs) {
        openRepairedFile(drawn.at(0));
        QVERIFY(!fixture_->state().loadedConfig().repairs().empty());
    }
    // The compared file differs at the second key; the third is edited to F13, which the search
    // finds and the keyboard lacks.
    editor().setKeyBehavior({0, drawn.at(1)}, model::MomentaryLayerBehavior{5});
    fixture_->state().controller().saveConfigFile(folder_.filePath(QStringLiteral("compared.config")));
    QVERIFY(fixture_->waitUntilIdle());
    fixture_->state().controller().discardKeymapEdits();
    editor().setKeyBehavior({0, drawn.at(2)}, keyF13);
    tab()->selectLayer(0);
    auto* legend = child<QLabel>(tab(), "marksLegend");
    const auto bold = [legend] {
        const QString text = legend->text();
        const qsizetype from = text.indexOf(QStringLiteral("<b>"));
        return from < 0 ? QString() : text.mid(from, text.indexOf(QStringLiteral("</b>")) - from);
    };

    ask(lower, true);
    QCOMPARE(shownSources(), std::set<MarkSource>{lower});
    ask(higher, true);
    QCOMPARE(shownSources(), std::set<MarkSource>{higher});
    QVERIFY2(bold().contains(legendName(higher)), qPrintable(legend->text()));
    // The legend lists the kinds in the order they take each other's place.
    QVERIFY(legend->text().indexOf(legendName(higher)) < legend->text().indexOf(legendName(lower)));
    ask(higher, false);
    QCOMPARE(shownSources(), std::set<MarkSource>{lower});
    QVERIFY2(bold().contains(legendName(lower)), qPrintable(legend->text()));
}

void ChangesOverviewTest::allLayersOpensThePickedLayer() {
    const auto [first, second] = twoDrawnKeys();
    (void)second;
    editor().setKeyBehavior({6, first}, keyF13);
    struct Seen {
        QString layer6;
        QString layer5;
        bool shownHasFocus = false;
    } seen;
    QTimer::singleShot(0, page_.get(), [&seen] {
        auto* overview = qobject_cast<LayersOverview*>(QApplication::activeModalWidget());
        QVERIFY(overview != nullptr);
        seen.layer6 = overview->layerButton(6)->text();
        seen.layer5 = overview->layerButton(5)->text();
        seen.shownHasFocus = overview->focusWidget() == overview->layerButton(0);
        // By keyboard: Space on the focused button picks it.
        overview->layerButton(6)->setFocus();
        QTest::keyClick(overview->layerButton(6), Qt::Key_Space);
    });
    QTest::mouseClick(commandButton("overviewActionButton"), Qt::LeftButton);

    QCOMPARE(tab()->selectedLayer(), 6);
    // The picture has the focus once the window is active again (the test platform may leave no
    // window active after a modal dialog).
    QCOMPARE(page_->window()->focusWidget(), tab()->picture()->picture());
    // Layer 6 holds the unsaved edit, so it is no longer blank; layer 5 is all transparent.
    QCOMPARE(seen.layer6, QStringLiteral("Layer 6"));
    QCOMPARE(seen.layer5, QStringLiteral("Layer 5 (blank)"));
    QVERIFY(seen.shownHasFocus);
}

QTEST_MAIN(ChangesOverviewTest)
#include "changes_overview_test.moc"
