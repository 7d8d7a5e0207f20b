/*
 * Prints a key on one line, its code in decimal and a missing sublegend as null; altGrLegend is
 * left out.
 */
#include "model/keys/hid_key.h"

namespace ruzedor::model {

QString HidKey::toString() const {
    return QStringLiteral("HidKey(code: %1, symbol: %2, sublegend: %3, zmkNames: [%4], description: %5)")
        .arg(QString::number(code), symbol, sublegend.value_or(QStringLiteral("null")),
             zmkNames.join(QStringLiteral(", ")), description);
}

} // namespace ruzedor::model
