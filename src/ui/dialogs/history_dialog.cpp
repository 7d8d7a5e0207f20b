/*
 * Lists the stored backups in a modal dialog and starts the operation chosen for one of them. The
 * constructor fills the keyboard filter once; after that each change of the filter rebuilds the
 * list through fill. A row carries its backup's path as item data, and the handlers for open,
 * restore and compare get it back through selectedPath, where an empty path means there is nothing
 * to act on. Questions are put while the dialog is still open, so a refusal leaves the user in the
 * list; only then is the dialog accepted and the path handed to the controller.
 */
#include "ui/dialogs/history_dialog.h"

#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/files/backup_store.h"
#include "config/files/config_comparison.h"
#include "config/operations/keyboard_choice.h"
#include "config/operations/loaded_config.h"
#include "ui/dialogs/content_dialog.h"
#include "ui/dialogs/edit_questions.h"
#include "ui/dialogs/upload_questions.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <set>

namespace ruzedor::ui {

namespace {

QString operationText(config::BackupOperation operation) {
    if (operation == config::BackupOperation::reset)
        //% "Before reset"
        return qtTrId("history.operation.reset");
    //% "Before upload"
    return qtTrId("history.operation.upload");
}

// One line on what differs from the loaded configuration.
QString summaryOf(const config::BackupStore& store, const QString& path, const config::LoadedConfig& loaded) {
    // This must come before the comparison, which needs a loaded configuration as its left side.
    if (!loaded.isLoaded())
        //% "Nothing loaded to compare with"
        return qtTrId("history.summary.nothingLoaded");
    // A backup that cannot be read or compared gets a text of its own in the list; without the
    // catch, one bad file would keep fill from listing the rest.
    try {
        const config::ConfigComparison comparison = config::compareConfigs(loaded.config(), store.read(path));
        if (comparison.isEqual())
            //% "Same as the loaded configuration"
            return qtTrId("history.summary.same");
        //% "%n key(s)"
        const QString keys = qtTrId("history.summary.keys", int(comparison.keys.size()));
        //% "%n macro step(s)"
        const QString steps = qtTrId("history.summary.macroSteps", int(comparison.macroSteps.size()));
        //% "%n setting(s)"
        const QString settings = qtTrId("history.summary.settings", int(comparison.settings.size()));
        //% "Differs from the loaded configuration: %1, %2, %3"
        return qtTrId("history.summary.differs").arg(keys, steps, settings);
    } catch (const std::exception&) {
        //% "Cannot be opened by this version of the tool"
        return qtTrId("history.summary.unreadable");
    }
}

} // namespace

HistoryDialog::HistoryDialog(config::AppState& state, QWidget* parent)
    : QDialog(parent)
    , state_(state) {
    //% "History"
    setWindowTitle(qtTrId("history.title"));
    setObjectName(QStringLiteral("historyDialog"));
    resize(560, 420);
    auto* layout = new QVBoxLayout(this);
    // The heading takes its text from the window title, so the title has to be set before this
    // line.
    auto* title = new QLabel(windowTitle(), this);
    title->setProperty("role", QStringLiteral("subtitle"));
    layout->addWidget(title);
    //% "What the keyboard held before each upload and reset, newest first."
    auto* hint = new QLabel(qtTrId("history.hint"), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    keyboards_ = new QComboBox(this);
    keyboards_->setObjectName(QStringLiteral("historyKeyboardFilter"));
    //% "Show the backups of one keyboard only."
    keyboards_->setToolTip(qtTrId("history.keyboards.tooltip"));
    keyboards_->setAccessibleName(keyboards_->toolTip());
    layout->addWidget(keyboards_);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("historyList"));
    list_->setAlternatingRowColors(true);
    layout->addWidget(list_, 1);
    auto* buttons = new QDialogButtonBox(this);
    //% "Open"
    open_ = buttons->addButton(qtTrId("history.open"), QDialogButtonBox::AcceptRole);
    open_->setObjectName(QStringLiteral("historyOpenButton"));
    open_->setProperty("role", QStringLiteral("primary"));
    //% "Restore"
    restore_ = buttons->addButton(qtTrId("history.restore"), QDialogButtonBox::ActionRole);
    restore_->setObjectName(QStringLiteral("historyRestoreButton"));
    //% "Write this backup to the connected keyboard."
    restore_->setToolTip(qtTrId("history.restore.tooltip"));
    //% "Compare"
    compare_ = buttons->addButton(qtTrId("history.compare"), QDialogButtonBox::ActionRole);
    compare_->setObjectName(QStringLiteral("historyCompareButton"));
    //% "Show the keymap being edited against this backup."
    compare_->setToolTip(qtTrId("history.compare.tooltip"));
    //% "Reveal"
    reveal_ = buttons->addButton(qtTrId("history.reveal"), QDialogButtonBox::ActionRole);
    //% "Close"
    QPushButton* close = buttons->addButton(qtTrId("history.close"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    connect(open_, &QPushButton::clicked, this, &HistoryDialog::openSelected);
    connect(list_, &QListWidget::itemDoubleClicked, this, &HistoryDialog::openSelected);
    // The folder is looked up at the click, and the dialog stays open afterwards.
    connect(reveal_, &QPushButton::clicked, this, [this] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(state_.loadedConfig().backups()->folder()));
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(restore_, &QPushButton::clicked, this, &HistoryDialog::restoreSelected);
    connect(compare_, &QPushButton::clicked, this, &HistoryDialog::compareSelected);
    connect(list_, &QListWidget::currentRowChanged, this, &HistoryDialog::enableChoices);
    // The filter is filled before its signal is connected: the first item added to an empty combo
    // box becomes the current one and emits currentIndexChanged, which would run fill while the
    // choices are still incomplete. The explicit fill after the connection does the first listing.
    fillKeyboards(state_.loadedConfig().backups()->list());
    connect(keyboards_, &QComboBox::currentIndexChanged, this, &HistoryDialog::fill);
    fill();
}

void HistoryDialog::fillKeyboards(const std::vector<config::BackupEntry>& entries) {
    //% "All keyboards"
    keyboards_->addItem(qtTrId("history.keyboards.all"));
    // The set drops duplicates and sorts: backups with the serials B, A, B give the choices A and
    // B.
    std::set<QString> serials;
    bool withoutSerial = false;
    for (const config::BackupEntry& entry : entries) {
        if (entry.keyboardSerial.isEmpty())
            withoutSerial = true;
        else
            serials.insert(entry.keyboardSerial);
    }
    // The serial is both the shown text and the data that fill compares with. Together with the
    // first choice, one serial makes a count of 2 and the filter stays hidden; two serials, or one
    // serial and backups without any, make 3 and it is shown.
    for (const QString& serial : serials)
        keyboards_->addItem(serial, serial);
    // Backups made before serial numbers were recorded.
    if (withoutSerial && !serials.empty())
        //% "Keyboard not recorded"
        keyboards_->addItem(qtTrId("history.keyboards.unknown"), QString());
    // One keyboard has nothing to choose between.
    keyboards_->setVisible(keyboards_->count() > 2);
}

void HistoryDialog::fill() {
    list_->clear();
    const config::BackupStore& store = *state_.loadedConfig().backups();
    // The store is asked again on each fill, so the rows reflect the backups it lists now, not
    // those listed when the dialog opened.
    std::vector<config::BackupEntry> entries = store.list();
    // The first choice, all keyboards, has no data.
    if (const QVariant chosen = keyboards_->currentData(); chosen.isValid()) {
        // The choice for keyboards that were not recorded holds an empty string, which is still a
        // valid QVariant, so it is filtered here too and keeps just the entries with an empty
        // serial.
        std::erase_if(entries, [&chosen](const config::BackupEntry& entry) {
            return entry.keyboardSerial != chosen.toString();
        });
    }
    // Rows keep the order the store lists them in, as neither the filter nor this loop sorts.
    // While a configuration is loaded, summaryOf reads the backup for each row, so the cost of a
    // fill grows with the number of rows.
    for (const config::BackupEntry& entry : entries) {
        QString heading =
            QStringLiteral("%1  \u00b7  %2")
                .arg(QLocale().toString(entry.time, QLocale::ShortFormat), operationText(entry.operation));
        if (!entry.keyboardSerial.isEmpty())
            heading += QStringLiteral("  \u00b7  ") + entry.keyboardSerial;
        // Passing the list as parent both adds the item to it and makes the list its owner.
        auto* item =
            new QListWidgetItem(heading + u'\n' + summaryOf(store, entry.path, state_.loadedConfig()), list_);
        item->setData(Qt::UserRole, entry.path);
        item->setToolTip(entry.path);
    }
    if (entries.empty()) {
        //% "No backups yet. One is saved before each upload and reset."
        auto* item = new QListWidgetItem(qtTrId("history.empty"), list_);
        // Without flags the notice can be neither selected nor activated, and it carries no path.
        item->setFlags(Qt::NoItemFlags);
    } else {
        list_->setCurrentRow(0);
    }
    // When the list is empty no row is made current, so the buttons are set here rather than left
    // to the row signal.
    enableChoices();
}

QString HistoryDialog::selectedPath() const {
    const QListWidgetItem* item = list_->currentItem();
    // An item without stored data converts to an empty string, so the notice row and no row at all
    // look the same to the callers.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void HistoryDialog::enableChoices() {
    const bool chosen = !selectedPath().isEmpty();
    open_->setEnabled(chosen);
    restore_->setEnabled(chosen);
    // The comparison is against the keymap being edited.
    compare_->setEnabled(chosen && state_.loadedConfig().isLoaded());
}

void HistoryDialog::openSelected() {
    const QString path = selectedPath();
    // A double click gets here without passing the Open button's enabled state, so the path is
    // checked again.
    if (path.isEmpty() || !mayReplaceEdits(this, state_, ReplacedPart::everything))
        return;
    // Accepting hides the dialog and ends its event loop, but exec returns only after this handler
    // does, so the dialog and its state reference are still alive for the call below.
    accept();
    state_.controller().openBackup(path);
}

void HistoryDialog::restoreSelected() {
    const QString path = selectedPath();
    if (path.isEmpty())
        return;
    //% "Write this backup to the connected keyboard? What the keyboard holds now is backed "
    //% "up first."
    QString content = qtTrId("history.restore.dialog.content");
    // The serial comes from the backup's path. When it is empty, no identity is passed on;
    // otherwise it fills the first member and the rest of the identity stays empty. A non-empty
    // answer is added to the question as a paragraph of its own.
    const QString serial = config::backupKeyboardSerial(path);
    if (const QString other = otherKeyboardQuestion(
            serial.isEmpty() ? std::nullopt : std::optional(config::KeyboardIdentity{serial, {}}),
            state_.keyboardChoice());
        !other.isEmpty())
        content += QStringLiteral("\n\n") + other;
    // The write is confirmed first and the loss of pending edits second; declining the first skips
    // the second, and declining either leaves the history open with nothing written.
    if (!confirm(this, qtTrId("history.restore"), content) ||
        !mayReplaceEdits(this, state_, ReplacedPart::everything))
        return;
    accept();
    state_.controller().restoreBackup(path);
}

void HistoryDialog::compareSelected() {
    const QString path = selectedPath();
    if (path.isEmpty())
        return;
    // Unlike opening and restoring, comparing puts no question about pending edits before it goes
    // on.
    accept();
    state_.controller().compareWithBackup(path);
}

void showHistory(QWidget* parent, config::AppState& state) {
    // The dialog lives on the stack and exec blocks, so it is destroyed as soon as the user has
    // closed it or chosen an operation.
    HistoryDialog dialog(state, parent);
    dialog.exec();
}

} // namespace ruzedor::ui
