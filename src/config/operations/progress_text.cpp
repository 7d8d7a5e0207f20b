#include "config/operations/progress_text.h"

namespace ruzedor::config {

QString progressText(const link::ProgressReport& report) {
    switch (report.phase) {
    case link::OperationPhase::reading:
        //% "Reading the keyboard: %1 of %2 commands"
        return qtTrId("progress.phase.reading").arg(report.done).arg(report.planned);
    case link::OperationPhase::writing:
        //% "Writing to the keyboard: %1 of %2 commands"
        return qtTrId("progress.phase.writing").arg(report.done).arg(report.planned);
    case link::OperationPhase::storing:
        //% "Waiting for the keyboard to store the settings…"
        return qtTrId("progress.phase.storing");
    case link::OperationPhase::readingBack:
        //% "Reading back what the keyboard stored: %1 of %2 commands"
        return qtTrId("progress.phase.readingBack").arg(report.done).arg(report.planned);
    }
    return {};
}

} // namespace ruzedor::config
