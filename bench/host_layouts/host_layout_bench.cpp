// Times what a change of host layout costs: compiling an xkb layout and building its legend table
// and typed-character table (the first time a layout is shown), switching between layouts already
// built, and reading the list of every layout. The goal is a frame (16 ms) at most for a switch.
#include "model/keys/host_layout_tables.h"
#include "model/keys/xkb/xkb_key_table.h"
#include "model/keys/xkb/xkb_layout_list.h"
#include "model/keys/xkb/xkb_typed_chars.h"
#include "support/median_timing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <QFile>
#include <vector>

namespace ruzedor::bench {
namespace {

const char* const layoutNames[] = {"de", "fr", "gb", "us(dvorak)", "ru", "se", "es", "ch(fr)"};

void printBuildFigures() {
    std::printf("%-12s %10s %10s %10s\n", "layout", "compile", "legends", "typed");
    for (const char* name : layoutNames) {
        const model::HostLayout layout = *model::hostLayoutFromName(QString::fromLatin1(name));
        std::optional<model::XkbKeySymbols> symbols;
        const Milliseconds compile = medianOf(
            9, [&] { symbols = model::XkbKeySymbols::compile(layout.xkbLayout, layout.xkbVariant); });
        std::size_t sink = 0;
        const Milliseconds legends = medianOf(
            9, [&] { sink += model::xkbKeyTable(*symbols, model::AppKeyboardPlatform::windows).size(); });
        const Milliseconds typed = medianOf(9, [&] { sink += model::xkbTypedCharTable(*symbols).size(); });
        std::printf("%-12s %7.2f ms %7.2f ms %7.2f ms   (%zu)\n", name, compile.count(), legends.count(),
                    typed.count(), sink);
    }
}

void printSwitchFigures() {
    std::vector<model::HostLayout> layouts;
    for (const char* name : layoutNames) {
        layouts.push_back(*model::hostLayoutFromName(QString::fromLatin1(name)));
    }
    // The first showing of each layout builds and keeps it.
    const auto start = std::chrono::steady_clock::now();
    for (const model::HostLayout& layout : layouts) {
        model::keyTableFor(layout);
        model::typedCharTableFor(layout);
    }
    const Milliseconds first = std::chrono::steady_clock::now() - start;
    std::size_t index = 0;
    std::size_t sink = 0;
    const Milliseconds cached = medianOf(1001, [&] {
        const model::HostLayout& layout = layouts[index++ % layouts.size()];
        sink += model::keyTableFor(layout).size() + model::typedCharTableFor(layout).size();
    });
    std::printf("first switch to a layout (mean of %zu): %.2f ms\n", layouts.size(),
                first.count() / static_cast<double>(layouts.size()));
    std::printf("switch to a layout already built (median): %.4f ms   (%zu)\n", cached.count(), sink);
}

void printListFigures() {
    std::size_t count = 0;
    const Milliseconds read = medianOf(5, [&] {
        QFile file(QStringLiteral("/usr/share/X11/xkb/rules/evdev.xml"));
        if (file.open(QIODevice::ReadOnly)) {
            count = model::readXkbLayoutList(file).size();
        }
    });
    std::printf("reading the layout list (%zu layouts and variants): %.2f ms\n", count, read.count());
}

} // namespace
} // namespace ruzedor::bench

int main() {
    ruzedor::bench::printBuildFigures();
    ruzedor::bench::printSwitchFigures();
    ruzedor::bench::printListFigures();
    return 0;
}
