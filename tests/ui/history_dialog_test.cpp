#include "base/app_locale.h"
#include "config/app_page_controller.h"
#include "config/layers_editor.h"
#include "config/loaded_config.h"
#include "model/behavior_codec.h"
#include "support/virtual_app.h"
#include "ui/dialogs/history_dialog.h"
#include "virtual_keyboard/factory_keymap.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;

class HistoryDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { i18n::setCurrentLocale(i18n::AppLocale::en); }

    void listsTheBackupWithItsDifferenceAndOpensIt() {
        test::VirtualApp app;
        app.loadConfiguration();
        config::AppPageController& controller = app.state->controller();
        app.state->layersEditor().setKeyBehavior(
            {0, 0}, model::behaviorFromRaw(model::BehaviorRaw{6, 0, 0x070005, 0}));
        controller.uploadKeymap();
        QVERIFY(QTest::qWaitFor([&] { return !controller.isRunning(); }, 20000));
        QVERIFY(controller.state().isDone());

        HistoryDialog dialog(*app.state, nullptr);

        QCOMPARE(dialog.list()->count(), 1);
        const QString text = dialog.list()->item(0)->text();
        QVERIFY2(text.contains(QStringLiteral("Before upload")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(
                     "Differs from the loaded configuration: 1 key, 0 macro steps, 0 settings")),
                 qPrintable(text));

        QTest::mouseClick(dialog.openButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !controller.isRunning(); }, 20000));

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(controller.state().isDone());
        QVERIFY(app.state->loadedConfig().keymap() == vk::factoryKeymap());
    }

    void anEmptyHistorySaysSoAndOpensNothing() {
        test::VirtualApp app;
        HistoryDialog dialog(*app.state, nullptr);

        QCOMPARE(dialog.list()->count(), 1);
        QCOMPARE(dialog.list()->item(0)->text(),
                 QStringLiteral("No backups yet. One is saved before each upload and reset."));
        QVERIFY(!dialog.openButton()->isEnabled());
    }
};

QTEST_MAIN(HistoryDialogTest)
#include "history_dialog_test.moc"
