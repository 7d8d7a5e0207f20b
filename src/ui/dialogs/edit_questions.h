#pragma once

#include <functional>
#include <QString>

class QWidget;

namespace ruzedor::config {
class AppState;
struct EditCounts;
} // namespace ruzedor::config

namespace ruzedor::ui {

// The part of the loaded configuration an operation replaces.
enum class ReplacedPart { everything, keymap, deviceConfig };

// Puts a question and tells whether the user chose the action.
using DiscardQuestion = std::function<bool(QWidget* parent)>;
using ActionQuestion =
    std::function<bool(QWidget* parent, const QString& actionLabel, const QString& content)>;

// Before every operation that replaces the loaded configuration or a part of it (loading from the
// keyboard or a file, the pages' downloads): asks the discard-edits question when that part has
// pending edits. True when the operation may go on.
bool mayReplaceEdits(QWidget* parent, config::AppState& state, ReplacedPart part,
                     const DiscardQuestion& ask = {});

// Before a command bar's Discard drops `edits`: asks, with the command's own label on the action
// button and naming how many of each kind go, when that is more than one. True when the edits
// may go.
bool mayDiscardEdits(QWidget* parent, const config::EditCounts& edits, const QString& actionLabel,
                     const ActionQuestion& ask = {});

// "1 key, 27 macro steps": the kinds that have edits, in the current language.
QString editCountsText(const config::EditCounts& edits);

} // namespace ruzedor::ui
