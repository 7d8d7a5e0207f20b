/*
 * Cuts a line into words with columns counted from 1, and gathers words into bindings. The words
 * are views into the caller's line and the groups are spans over the caller's words, so both must
 * outlive the results.
 */
#include "model/keymap_text/text_words.h"

namespace ruzedor::model {

std::vector<TextWord> lineWords(QStringView line) {
    std::vector<TextWord> words;
    qsizetype i = 0;
    while (i < line.size()) {
        const QChar c = line[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'#') {
            break;
        }
        const qsizetype start = i;
        if (c == u'"') {
            const qsizetype close = line.indexOf(u'"', start + 1);
            if (close < 0) {
                //% "a text in quotes is not closed with '\"'"
                throw KeymapLineError{static_cast<int>(start) + 1, qtTrId("keymapText.error.openQuote")};
            }
            i = close + 1;
        } else {
            while (i < line.size() && !line[i].isSpace() && line[i] != u'#') {
                ++i;
            }
        }
        words.push_back(TextWord{line.sliced(start, i - start), static_cast<int>(start) + 1});
    }
    return words;
}

std::vector<std::span<const TextWord>> bindingGroups(std::span<const TextWord> words) {
    std::vector<std::span<const TextWord>> groups;
    std::size_t start = 0;
    // Runs one step past the end so that the last group is closed too. `&kp A &trans` is cut at 2
    // and at 3, giving `&kp A` and `&trans`; at 0 there is nothing to close yet.
    for (std::size_t i = 0; i <= words.size(); ++i) {
        if (i < words.size() && !words[i].text.startsWith(u'&')) {
            if (i == 0) {
                //% "expected a binding such as &kp A, found '%1'"
                throw KeymapLineError{words[i].column, qtTrId("keymapText.error.binding").arg(words[i].text)};
            }
            continue;
        }
        if (i > start) {
            groups.push_back(words.subspan(start, i - start));
        }
        start = i;
    }
    return groups;
}

} // namespace ruzedor::model
