#pragma once

#include "ui/about/documents.h"
#include "ui/shell/page_factory.h"

#include <QWidget>

namespace ruzedor::config {
class AppState;
struct OperationState;
} // namespace ruzedor::config

namespace ruzedor::ui {

class BusyOverlay;
class GlobalActionMenu;
class InfoBarPresenter;
class NavigationPane;
class PageHost;
class RepairNotices;
class Router;
class TitleBar;

// The frame around every page: title bar with the global action menu, navigation pane, the routed
// page with the busy overlay over it, and the info bars that report each operation's outcome.
class RootNavigationPage : public QWidget {
    Q_OBJECT
public:
    // Pane entries in index order.
    enum Entry { home, keymap, deviceConfig, keyTester, settings, docs };

    RootNavigationPage(config::AppState& state, PageFactory factory, UrlOpener openUrl,
                       QWidget* parent = nullptr);
    ~RootNavigationPage() override;

    // Asks the quit question unless it is already open; true when the user chose to quit. Choosing to
    // save first answers false and closes the window again once the file is written.
    bool askQuit();

    Router& router() const { return *router_; }
    TitleBar* titleBar() const { return titleBar_; }
    InfoBarPresenter* infoBars() const { return infoBars_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void activateEntry(int index);
    void showLocation(const QString& path);
    void onConfigChanged();
    void onOperationState(const config::OperationState& state);
    void refreshEntries();
    // The entry labels in the current interface language.
    void nameEntries();

    config::AppState& state_;
    Router* router_ = nullptr;
    PageFactory factory_;
    UrlOpener openUrl_;
    TitleBar* titleBar_ = nullptr;
    GlobalActionMenu* menu_ = nullptr;
    NavigationPane* pane_ = nullptr;
    PageHost* host_ = nullptr;
    BusyOverlay* overlay_ = nullptr;
    InfoBarPresenter* infoBars_ = nullptr;
    RepairNotices* repairNotices_ = nullptr;
    bool quitQuestionOpen_ = false;
    bool quitAfterSave_ = false;
    bool quitConfirmed_ = false;
};

} // namespace ruzedor::ui
