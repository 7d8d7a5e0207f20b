#pragma once

#include "model/behavior/behavior_raw.h"
#include "model/keymap_text/keymap_text_error.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>

namespace ruzedor::model {

// One word of a line and the column (from 1) where it starts.
struct TextWord {
    QStringView text;
    int column = 1;
};

// A binding in the syntax open keyboard firmware keymaps use ("&kp LC(C)", "&lt 1 SPACE",
// "&bt BT_SEL 0"). Bytes that form would not give back exactly (a set reserved byte, an unknown
// kind or command, a parameter the kind does not use) are written in the raw form
// "&raw ID RESERVED PARAMETER1 PARAMETER2", in hexadecimal, so every binding reads back as itself.
QString bindingText(const BehaviorRaw& raw);

// The binding that the words stand for; the first word is the behavior ("&kp"). Throws
// KeymapLineError naming the word at fault and the form expected.
BehaviorRaw bindingFromWords(std::span<const TextWord> words);

// Every behavior word the format knows, "&kp" first, "&raw" last.
QStringList behaviorWords();

} // namespace ruzedor::model
