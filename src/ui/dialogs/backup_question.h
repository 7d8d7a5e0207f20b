#pragma once

class QWidget;

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

// After a write stopped because its backup could not be made: tells why and offers to write
// without one; repeats the write when the user agrees. Does nothing after any other outcome.
void offerWriteWithoutBackup(QWidget* parent, config::AppState& state);

// After a write was cut off (the cable pulled): tells that the keyboard may hold a half-written
// configuration and offers, once it is connected again, to write again or to restore the backup
// made before the write. Does nothing after any other outcome.
void offerRepairOfInterruptedWrite(QWidget* parent, config::AppState& state);

} // namespace ruzedor::ui
