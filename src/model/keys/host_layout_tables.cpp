/*
 * Supplies key and typed-character tables for a host layout. Built-in layouts go straight to the
 * fixed tables; others go through one process-wide cache, which compiles a layout on first request
 * and derives each table from the symbols when it is first needed. Layouts that do not compile get
 * the US tables.
 */
#include "model/keys/host_layout_tables.h"

#include "base/log.h"
#include "model/keys/xkb/xkb_key_table.h"
#include "model/keys/xkb/xkb_typed_chars.h"

#include <map>
#include <memory>
#include <mutex>

namespace ruzedor::model {

namespace {

// What one xkb layout gives, built once: the keymap compile is the slow part, the platform only
// renames modifiers.
struct CompiledLayout {
    // Empty when the compile failed; that result is kept as well.
    std::optional<XkbKeySymbols> symbols;
    std::map<AppKeyboardPlatform, std::unique_ptr<HidKeyTable>> keyTables;
    std::unique_ptr<TypedCharTable> typedChars;
    bool fallbackLogged = false;
};

class LayoutCache {
public:
    static LayoutCache& instance() {
        static LayoutCache cache;
        return cache;
    }

    bool available(const HostLayout& layout) {
        const std::lock_guard lock(mutex_);
        return compiled(layout).symbols.has_value();
    }

    // The reference outlives the lock. This holds because cached layouts are not erased and a
    // table, once built, is not replaced.
    const HidKeyTable& keyTable(const HostLayout& layout) {
        const std::lock_guard lock(mutex_);
        CompiledLayout& entry = compiled(layout);
        if (!entry.symbols) {
            logFallback(entry, layout);
            return keyTableFor(AppKeyboardLanguage::us, layout.platform);
        }
        // The first request for a platform inserts a null pointer here, which the check below
        // fills in.
        auto& table = entry.keyTables[layout.platform];
        if (!table) {
            table = std::make_unique<HidKeyTable>(xkbKeyTable(*entry.symbols, layout.platform));
        }
        return *table;
    }

    const TypedCharTable& typedChars(const HostLayout& layout) {
        const std::lock_guard lock(mutex_);
        CompiledLayout& entry = compiled(layout);
        if (!entry.symbols) {
            logFallback(entry, layout);
            return typedCharTableFor(AppKeyboardLanguage::us);
        }
        if (!entry.typedChars) {
            entry.typedChars = std::make_unique<TypedCharTable>(xkbTypedCharTable(*entry.symbols));
        }
        return *entry.typedChars;
    }

private:
    // The caller must hold mutex_, as this may insert into layouts_. The key is the name without
    // the platform, so Windows and macOS requests for "de" share one compile.
    CompiledLayout& compiled(const HostLayout& layout) {
        const QString name = layout.name();
        const auto found = layouts_.find(name);
        if (found != layouts_.end()) {
            return found->second;
        }
        // The entry is inserted before compiling, so a failed layout is found next time and not
        // compiled again.
        CompiledLayout& entry = layouts_[name];
        entry.symbols = XkbKeySymbols::compile(layout.xkbLayout, layout.xkbVariant);
        return entry;
    }

    static void logFallback(CompiledLayout& entry, const HostLayout& layout) {
        // The flag belongs to the cached layout, so asking for both its key table and its typed
        // characters logs one warning in total.
        if (!entry.fallbackLogged) {
            entry.fallbackLogged = true;
            logging::warning(QStringLiteral("The keyboard layout %1 is not known here; using the US one.")
                                 .arg(layout.name()));
        }
    }

    std::mutex mutex_;
    std::map<QString, CompiledLayout> layouts_;
};

} // namespace

bool hostLayoutIsAvailable(const HostLayout& layout) {
    // The built-in test comes first because such a layout has an empty xkbLayout, which must not
    // reach the compile.
    return layout.isBuiltin() || LayoutCache::instance().available(layout);
}

const HidKeyTable& keyTableFor(const HostLayout& layout) {
    if (layout.isBuiltin()) {
        return keyTableFor(layout.builtin, layout.platform);
    }
    return LayoutCache::instance().keyTable(layout);
}

const TypedCharTable& typedCharTableFor(const HostLayout& layout) {
    if (layout.isBuiltin()) {
        return typedCharTableFor(layout.builtin);
    }
    return LayoutCache::instance().typedChars(layout);
}

} // namespace ruzedor::model
