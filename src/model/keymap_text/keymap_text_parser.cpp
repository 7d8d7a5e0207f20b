/*
 * Turns a keymap text into a KeymapDocument, checking it against one keyboard model line by line.
 * parse cuts the text into lines, lineWords cuts each line into words, and readLine hands them to
 * the handler of the open block. The open methods check a block's head and reset the row state;
 * later lines fill the entry picked by number_, and closeBlock checks that a layer is complete.
 * The first mistake ends the run: fail throws KeymapTextError itself, while a KeymapLineError from
 * the word helpers gets its file and line in parse.
 */
#include "model/keymap_text/keymap_text_parser.h"

#include "model/keyboard/keyboard_model_registry.h"
#include "model/keymap_text/text_rows.h"
#include "model/keymap_text/text_words.h"

#include <limits>
#include <optional>

namespace ruzedor::model {

namespace {

enum class Block { none, layer, macro, device };

// Reads a keymap text line by line; one block is open at a time.
class KeymapTextParser {
public:
    KeymapTextParser(const KeyboardModel& model, const QString& fileName)
        : spec_(model.features.keyboardSpec)
        , rows_(textRows(model))
        , modelWord_(modelName(productCodeId(model.product.code)))
        , fileName_(fileName) {}

    KeymapDocument parse(QStringView text) {
        int lineNumber = 0;
        for (QStringView line : text.split(u'\n')) {
            ++lineNumber;
            line_ = lineNumber;
            if (line.endsWith(u'\r')) {
                line.chop(1);
            }
            // The byte order mark goes before the words are split, so columns on the first line
            // count from the character after it.
            if (lineNumber == 1 && line.startsWith(QChar(0xFEFF))) {
                line = line.sliced(1);
            }
            try {
                readLine(lineWords(line));
            } catch (const KeymapLineError& error) {
                throw KeymapTextError(fileName_, line_, error.column, error.message);
            }
        }
        // Only the end of the text shows that a block was left open, so the error names the line
        // kept in blockLine_, not the last one read.
        if (block_ != Block::none) {
            //% "the block opened here is not closed with '}'"
            throw KeymapTextError(fileName_, blockLine_, 1, qtTrId("keymapText.error.unclosed"));
        }
        return document_;
    }

private:
    void readLine(const std::vector<TextWord>& words) {
        if (words.empty()) {
            return;
        }
        // A lone brace is tested before the handlers, which would take it for a row, a step or a
        // setting.
        if (words.size() == 1 && words.front().text == u"}") {
            closeBlock(words.front());
            return;
        }
        switch (block_) {
        case Block::none:
            return statement(words);
        case Block::layer:
            return layerRow(words);
        case Block::macro:
            return macroSteps(words);
        case Block::device:
            return deviceSetting(words);
        }
    }

    void statement(const std::vector<TextWord>& words) {
        const QStringView head = words.front().text;
        // The keyboard line only guards against a text for another model: it stores nothing and
        // may be left out.
        if (head == u"keyboard" && words.size() == 2) {
            if (words[1].text != modelWord_) {
                //% "this file is for the keyboard '%1'; expected %2"
                fail(words[1], qtTrId("keymapText.error.keyboard").arg(words[1].text, modelWord_));
            }
            return;
        }
        // The brace has to end the head's own line. `layer {` also gets through here and fails in
        // blockNumber, where the brace stands in the number's place.
        if (words.size() >= 2 && words.back().text == u"{") {
            if (head == u"layer") {
                return openLayer(words);
            }
            if (head == u"macro") {
                return openMacro(words);
            }
            if (head == u"device" && words.size() == 2) {
                return openDevice(words);
            }
        }
        //% "expected 'keyboard NAME', 'layer N {', 'macro N {' or 'device {', found '%1'"
        fail(words.front(), qtTrId("keymapText.error.statement").arg(head));
    }

    void openLayer(const std::vector<TextWord>& words) {
        if (words.size() > 4 || (words.size() == 4 && !words[2].text.startsWith(u'"'))) {
            failForm(words.front(), "layer N \"NAME\" {");
        }
        //% "this keyboard has layers 0 to %2; '%1' is not one of them"
        number_ = blockNumber(words[1], spec_.layerCount, qtTrId("keymapText.error.layerNumber"),
                              document_.keymap.layerMap, "layer");
        // lineWords yields a word starting with a quote only when it found the closing one, so
        // there are two quotes to cut: `"Base"` has 6 characters and sliced(1, 4) leaves `Base`.
        if (words.size() == 4) {
            document_.layerNames[number_] = words[2].text.sliced(1, words[2].text.size() - 2).toString();
        }
        // All slots exist from the start, so rows can write by keymap index. blockNumber has to
        // run before this, since it takes a number already in the map as a repeat.
        document_.keymap.layerMap[number_] =
            std::vector<BehaviorRaw>(static_cast<std::size_t>(spec_.keymapLength));
        open(Block::layer);
    }

    void openMacro(const std::vector<TextWord>& words) {
        //% "this keyboard has macros 0 to %2; '%1' is not one of them"
        number_ = blockNumber(words[1], spec_.macroCount, qtTrId("keymapText.error.macroNumber"),
                              document_.keymap.macroMap, "macro");
        MacroInfo info;
        std::optional<int> steps;
        const char* form = "macro N tap-ms MS wait-ms MS {";
        // Word, number and brace make three and each option adds two, so the count must be odd:
        // `macro 0 tap-ms 30 {` has 5 words, `macro 0 tap-ms {` has 4 and is refused. The loop
        // below then stops before the brace.
        if (words.size() % 2 != 1) {
            failForm(words.front(), form);
        }
        for (std::size_t i = 2; i + 1 < words.size(); i += 2) {
            const TextWord& option = words[i];
            const auto value = static_cast<int>(
                numberFrom(words[i + 1], std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            if (option.text == u"tap-ms") {
                info.config.defaultTapMs = value;
            } else if (option.text == u"wait-ms") {
                info.config.defaultWaitMs = value;
            } else if (option.text == u"steps") {
                steps = value;
            } else {
                failForm(option, form);
            }
        }
        // Assigned even when empty, so that the count of an earlier macro does not carry over.
        macroSteps_ = steps;
        document_.keymap.macroMap[number_] = info;
        open(Block::macro);
    }

    // The number of a layer or macro block: one of the keyboard's `count` and not written before.
    template <typename Map>
    int blockNumber(const TextWord& word, int count, const QString& outOfRange, const Map& seen,
                    const char* kind) {
        const auto number = integer(word, 0, count - 1);
        if (!number) {
            fail(word, outOfRange.arg(word.text).arg(count - 1));
        }
        if (seen.contains(static_cast<int>(*number))) {
            failTwice(word, QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(*number));
        }
        return static_cast<int>(*number);
    }

    void openDevice(const std::vector<TextWord>& words) {
        // Holds for the whole text, unlike sawUnplaced_, which open clears for each block.
        if (sawDevice_) {
            failTwice(words.front(), QStringLiteral("device"));
        }
        sawDevice_ = true;
        open(Block::device);
    }

    void open(Block block) {
        block_ = block;
        blockLine_ = line_;
        row_ = 0;
        sawUnplaced_ = false;
    }

    void layerRow(const std::vector<TextWord>& words) {
        auto& bindings = document_.keymap.layerMap[number_];
        const bool unplaced = words.front().text == u"unplaced";
        // The word `unplaced` is skipped because bindingGroups wants a binding first. Such a line
        // leaves row_ alone, so it may stand before, between or after the rows.
        const auto groups = bindingGroups(std::span(words).subspan(unplaced ? 1 : 0));
        if (unplaced) {
            if (sawUnplaced_) {
                failTwice(words.front(), QStringLiteral("unplaced"));
            }
            sawUnplaced_ = true;
            // The line lists all unplaced slots or is left out; equal counts also keep
            // rows_.unplaced[i] in range.
            checkCount(words.front(), groups.size(), rows_.unplaced.size());
            for (std::size_t i = 0; i < groups.size(); ++i) {
                bindings[static_cast<std::size_t>(rows_.unplaced[i])] = bindingFromWords(groups[i]);
            }
            return;
        }
        // Checked before the row is looked up, as row_ equals the number of rows once the last one
        // has been read.
        if (row_ >= rows_.rows.size()) {
            //% "layer %1 has more rows than the keyboard's %2"
            fail(words.front(), qtTrId("keymapText.error.extraRow").arg(number_).arg(rows_.rows.size()));
        }
        const TextRow& row = rows_.rows[row_];
        checkCount(words.front(), groups.size(), row.indices.size());
        for (std::size_t i = 0; i < groups.size(); ++i) {
            bindings[static_cast<std::size_t>(row.indices[i])] = bindingFromWords(groups[i]);
        }
        ++row_;
    }

    void checkCount(const TextWord& first, std::size_t count, std::size_t expected) {
        if (count != expected) {
            //% "this row has %1 bindings; the keyboard has %2 keys in it"
            fail(first, qtTrId("keymapText.error.rowLength").arg(count).arg(expected));
        }
    }

    void macroSteps(const std::vector<TextWord>& words) {
        MacroInfo& info = document_.keymap.macroMap[number_];
        for (const auto group : bindingGroups(words)) {
            // Steps add up over the lines of the block. Testing before each one makes the error
            // point at the first binding too many.
            if (info.bindings.size() >= static_cast<std::size_t>(spec_.macroBindingsMax)) {
                //% "macro %1 has more steps than the %2 the keyboard holds"
                fail(group.front(),
                     qtTrId("keymapText.error.macroLength").arg(number_).arg(spec_.macroBindingsMax));
            }
            info.bindings.push_back(bindingFromWords(group));
        }
    }

    void deviceSetting(const std::vector<TextWord>& words) {
        const QStringView name = words.front().text;
        if ((name == u"idle" || name == u"sleep") && words.size() == 3) {
            constexpr auto most = std::numeric_limits<std::int64_t>::max();
            constexpr auto least = std::numeric_limits<std::int64_t>::min();
            std::int64_t milliseconds = 0;
            if (words[2].text == u"s") {
                // The limits are divided by 1000 first so that the multiplication cannot overflow;
                // the largest count of seconds accepted is 9223372036854775. Negative values pass,
                // and a setting written again replaces the earlier one.
                milliseconds = numberFrom(words[1], least / 1000, most / 1000) * 1000;
            } else if (words[2].text == u"ms") {
                milliseconds = numberFrom(words[1], least, most);
            } else {
                failForm(words[2], name == u"idle" ? "idle SECONDS s | idle MILLISECONDS ms"
                                                   : "sleep SECONDS s | sleep MILLISECONDS ms");
            }
            (name == u"idle" ? document_.idleTime : document_.sleepTime) = milliseconds;
            return;
        }
        if (name == u"sleep-enabled" && words.size() == 2 &&
            (words[1].text == u"on" || words[1].text == u"off")) {
            document_.sleepEnabled = words[1].text == u"on";
            return;
        }
        failForm(words.front(), "idle 10 s | sleep 600 s | sleep-enabled on | sleep-enabled off");
    }

    void closeBlock(const TextWord& brace) {
        if (block_ == Block::none) {
            //% "'}' closes no block"
            fail(brace, qtTrId("keymapText.error.brace"));
        }
        // layerRow refuses rows beyond the last, so a mismatch here means too few.
        if (block_ == Block::layer && row_ != rows_.rows.size()) {
            //% "layer %1 has %2 rows; the keyboard has %3"
            fail(brace, qtTrId("keymapText.error.rowCount").arg(number_).arg(row_).arg(rows_.rows.size()));
        }
        if (block_ == Block::macro) {
            MacroInfo& info = document_.keymap.macroMap[number_];
            // Settled only now, when all steps have been read: a head with `steps 5` over 3
            // bindings gives 5, one without the option gives 3.
            info.config.bindingsCount = macroSteps_.value_or(static_cast<int>(info.bindings.size()));
        }
        block_ = Block::none;
    }

    // The word as a number from min to max; none otherwise.
    static std::optional<std::int64_t> integer(const TextWord& word, std::int64_t min, std::int64_t max) {
        bool ok = false;
        const qlonglong value = word.text.toLongLong(&ok, 10);
        // toLongLong reports overflow and stray characters through ok but accepts a leading plus,
        // which is refused here: `5` and `-5` are numbers, `+5` is not.
        if (!ok || value < min || value > max || word.text.startsWith(u'+')) {
            return std::nullopt;
        }
        return value;
    }

    std::int64_t numberFrom(const TextWord& word, std::int64_t min, std::int64_t max) {
        const auto value = integer(word, min, max);
        if (!value) {
            //% "'%1' is not a number from %2 to %3"
            fail(word, qtTrId("keymapText.error.range").arg(word.text).arg(min).arg(max));
        }
        return *value;
    }

    [[noreturn]] void failForm(const TextWord& word, const char* form) {
        fail(word, qtTrId("keymapText.error.form").arg(word.text, QLatin1String(form)));
    }

    [[noreturn]] void failTwice(const TextWord& word, const QString& what) {
        //% "%1 is written twice"
        fail(word, qtTrId("keymapText.error.twice").arg(what));
    }

    // Callers such as numberFrom dereference an optional right after calling this, so it must not
    // return.
    [[noreturn]] void fail(const TextWord& word, const QString& message) {
        throw KeymapTextError(fileName_, line_, word.column, message);
    }

    const KeyboardSpec spec_;
    const TextRows rows_;
    const QString modelWord_;
    const QString fileName_;
    KeymapDocument document_;
    Block block_ = Block::none;
    int line_ = 0;
    int blockLine_ = 0;
    int number_ = 0;
    // The next layout row to read, which is also the number of rows read so far in the layer.
    std::size_t row_ = 0;
    // The step count a macro's head gives when it differs from the steps listed.
    std::optional<int> macroSteps_;
    bool sawDevice_ = false;
    bool sawUnplaced_ = false;
};

} // namespace

// Nothing resets document_ or sawDevice_, so each text gets a parser of its own.
KeymapDocument parseKeymapText(QStringView text, const KeyboardModel& model, const QString& fileName) {
    return KeymapTextParser(model, fileName).parse(text);
}

} // namespace ruzedor::model
