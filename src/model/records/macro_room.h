#pragma once

#include "model/records/macro_info.h"

#include <QString>

namespace ruzedor::model {

// How full a macro is: its steps against the most it can hold.
struct MacroRoom {
    int used = 0;
    int capacity = 0;

    int free() const { return used < capacity ? capacity - used : 0; }
    bool isFull() const { return used >= capacity; }
    // How many of `count` new steps are kept when they are added one by one.
    int fitting(int count) const { return count < free() ? count : free(); }
    // "12 / 32"
    QString fillText() const { return QStringLiteral("%1 / %2").arg(used).arg(capacity); }

    friend bool operator==(const MacroRoom&, const MacroRoom&) = default;
};

MacroRoom macroRoom(const MacroInfo& macro, int capacity);

} // namespace ruzedor::model
