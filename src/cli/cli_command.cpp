/*
 * Holds the operand count check that commands can share, throwing UsageError on a mismatch.
 */
#include "cli/cli_command.h"

namespace ruzedor::cli {

void expectOperands(const QStringList& operands, qsizetype count, const char* form) {
    if (operands.size() != count)
        throw UsageError(QStringLiteral("Usage: ruzedor-cli [options] %1").arg(QLatin1String(form)));
}

} // namespace ruzedor::cli
