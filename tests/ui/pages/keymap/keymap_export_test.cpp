// Export layers on the keymap page: the edited keymap as shown, written to the file the save
// dialog answers, with the result for the info bar; a cancelled question writes nothing.
#include "config/edits/layers_editor.h"
#include "keymap_fixture.h"
#include "support/child_widget.h"
#include "ui/pages/keymap/export/layer_export.h"
#include "ui/pages/keymap/keymap_command_bar.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_tab.h"

#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;

class KeymapExportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepareApplication(); }
    void init();
    void cleanup();

    void theShownLayerIsExportedWithItsUnsavedEdit();
    void cancellingTheQuestionOrTheDialogWritesNothing();

private:
    std::unique_ptr<testing::KeymapFixture> fixture_;
    std::unique_ptr<KeymapEditorPage> page_;
    QTemporaryDir folder_;
};

void KeymapExportTest::init() {
    fixture_ = std::make_unique<testing::KeymapFixture>();
    page_ = std::make_unique<KeymapEditorPage>(fixture_->state(), fixture_->keyboardSettings());
    page_->resize(1300, 890);
    page_->show();
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
}

void KeymapExportTest::cleanup() {
    page_.reset();
    fixture_.reset();
}

void KeymapExportTest::theShownLayerIsExportedWithItsUnsavedEdit() {
    child<LayerTab>(page_, "layerTab")->selectLayer(2);
    // F13 on the first key of layer 2: an edit not uploaded or saved.
    fixture_->state().layersEditor().setKeyBehavior({2, 0}, model::KeyPressBehavior{{0x070068, 0}});
    child<LayerExport>(page_, "layerExport")->setScopeQuestion([](QWidget*) {
        return ExportScope::shownLayer;
    });
    const QString path = folder_.filePath(QStringLiteral("shown.svg"));
    fixture_->dialogs().setPath(path);
    QSignalSpy finished(page_.get(), &PageScaffold::noticeRequested);

    // The command sits beside the layer picture, where it can be seen and clicked.
    QToolButton* button = nullptr;
    for (QToolButton* candidate : child<LayerTab>(page_, "layerTab")->findChildren<QToolButton*>()) {
        if (candidate->defaultAction() ==
            child<KeymapCommandBar>(page_, "keymapCommandBar")->exportAction()) {
            button = candidate;
        }
    }
    QVERIFY(button != nullptr);
    QVERIFY(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    QVERIFY(svg.contains(">F13</text>"));
    QVERIFY(svg.contains(">Layer 2</text>"));
    QVERIFY(!svg.contains(">Layer 0</text>"));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).value<Severity>(), Severity::success);
    QVERIFY(finished.first().at(2).toString().contains(path));
}

void KeymapExportTest::cancellingTheQuestionOrTheDialogWritesNothing() {
    const QString path = folder_.filePath(QStringLiteral("never.pdf"));
    QSignalSpy finished(page_.get(), &PageScaffold::noticeRequested);

    child<LayerExport>(page_, "layerExport")->setScopeQuestion([](QWidget*) { return std::nullopt; });
    fixture_->dialogs().setPath(path);
    child<KeymapCommandBar>(page_, "keymapCommandBar")->exportAction()->trigger();
    QVERIFY(!QFile::exists(path));

    child<LayerExport>(page_, "layerExport")->setScopeQuestion([](QWidget*) {
        return ExportScope::allLayers;
    });
    fixture_->dialogs().cancelNext();
    child<KeymapCommandBar>(page_, "keymapCommandBar")->exportAction()->trigger();
    QVERIFY(!QFile::exists(path));
    QCOMPARE(finished.size(), 0);
}

QTEST_MAIN(KeymapExportTest)
#include "keymap_export_test.moc"
