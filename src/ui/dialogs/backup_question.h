#pragma once

class QWidget;

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

// After a write stopped because its backup could not be made: tells why and offers to write
// without one; repeats the write when the user agrees. Does nothing after any other outcome.
void offerWriteWithoutBackup(QWidget* parent, config::AppState& state);

} // namespace ruzedor::ui
