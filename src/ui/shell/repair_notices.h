#pragma once

#include <QObject>

namespace ruzedor::config {
class AppState;
struct OperationState;
} // namespace ruzedor::config

namespace ruzedor::ui {

class InfoBarPresenter;
class PageHost;
class Router;

// The info bars about repairs: after a read that repaired values, a warning with the list of
// them; after an upload refused for one binding, the refusal with a plain detail naming the
// binding's place and what to do, and the keymap page showing that binding.
class RepairNotices : public QObject {
    Q_OBJECT
public:
    RepairNotices(config::AppState& state, InfoBarPresenter& bars, Router& router, PageHost& host,
                  QObject* parent = nullptr);

    // Shows the bar for a finished operation when it is one of the above; false otherwise, and
    // the caller shows its own.
    bool showFor(const config::OperationState& state, int errorMilliseconds);
    // The list of repairs stays until closed, so it follows a change of the interface language.
    void retranslate();

private:
    bool showRepairs();
    bool showRefusal(const config::OperationState& state, int errorMilliseconds);

    config::AppState& state_;
    InfoBarPresenter& bars_;
    Router& router_;
    PageHost& host_;
    // The operation running now changed the repairs.
    bool repairsChanged_ = false;
};

} // namespace ruzedor::ui
