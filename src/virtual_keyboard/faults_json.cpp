/*
 * Converts a Faults value to JSON and back. toJson writes every member on each call, with null for
 * the optional faults that are not set. faultsFromJson goes the other way: it first turns away
 * names it does not know, then reads member by member and fills gaps with defaults. Input of the
 * wrong shape ends in a JsonFormatError whose text names the member, and no partly filled Faults
 * is returned.
 */
#include "virtual_keyboard/faults_json.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace ruzedor::vk {

namespace {

using model::Json;
using model::JsonFormatError;

constexpr std::string_view forever = "forever";

// Used in both directions, by echoFieldName for writing and by wrongEchoFromJson for reading, so a
// new echo field needs a single entry here, plus its name in the error text below.
constexpr std::array<std::pair<EchoField, std::string_view>, 4> echoFieldNames{{
    {EchoField::commandId, "commandId"},
    {EchoField::index, "index"},
    {EchoField::offset, "offset"},
    {EchoField::count, "count"},
}};

// The complete set of accepted member names. A new fault must be added here as well as in toJson
// and faultsFromJson; otherwise rejectUnknownKeys refuses the very JSON that toJson wrote.
constexpr std::array<std::string_view, 10> faultKeys{"responseDelayMs",    "storageBusyAnswers",
                                                     "saveError",          "wrongEcho",
                                                     "unansweredCommand",  "disconnectAfterAnswers",
                                                     "rightUnitAbsent",    "secondKeyboard",
                                                     "otherProductDevice", "noKeyboard"};

// Gives an empty view for a value without a table entry.
std::string_view echoFieldName(EchoField field) {
    for (const auto& [value, name] : echoFieldNames) {
        if (value == field) {
            return name;
        }
    }
    return {};
}

// Returns a reference into `value`, not a copy, so the result is valid only while that Json lives
// unchanged. `what` opens the error text.
const std::string& requireString(const Json& value, std::string_view what) {
    if (!value.is_string()) {
        throw JsonFormatError(std::string(what) + " must be a text, not " + model::jsonValueText(value));
    }
    return value.get_ref<const std::string&>();
}

CommandSelector commandFromJson(const Json& value, std::string_view what) {
    const std::string& name = requireString(value, what);
    const std::optional<CommandSelector> selector = commandSelectorFromName(name);
    if (!selector) {
        throw JsonFormatError(std::string(what) + ": unknown command \"" + name + "\"");
    }
    return *selector;
}

WrongEcho wrongEchoFromJson(const Json& value) {
    const Json& object = model::requireObject(value, "wrongEcho");
    WrongEcho echo;
    echo.command = commandFromJson(model::requiredMember(object, "command"), "wrongEcho command");
    const std::string& field = requireString(model::requiredMember(object, "field"), "wrongEcho field");
    for (const auto& [value, name] : echoFieldNames) {
        if (name == field) {
            echo.field = value;
            return echo;
        }
    }
    throw JsonFormatError("wrongEcho field: unknown field \"" + field +
                          "\" (commandId, index, offset or count)");
}

// The member is either a number or one special text, so the text case is settled before
// readInteger sees the value. For example 2 gives 2, "forever" gives the storageBusyForever
// marker, "soon" is an error, and a missing member gives defaultStorageBusyAnswers.
int storageBusyFromJson(const Json& object) {
    const Json* value = model::optionalMember(object, "storageBusyAnswers");
    if (value && value->is_string()) {
        if (value->get_ref<const std::string&>() != forever) {
            throw JsonFormatError("storageBusyAnswers must be a number or \"forever\", not " +
                                  model::jsonValueText(*value));
        }
        return Faults::storageBusyForever;
    }
    // The upper limit is the largest int, so the cast cannot cut the number.
    return static_cast<int>(model::readInteger(
        object, "storageBusyAnswers", Faults::defaultStorageBusyAnswers, 0, std::numeric_limits<int>::max()));
}

void rejectUnknownKeys(const Json& object) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(faultKeys.begin(), faultKeys.end(), key) == faultKeys.end()) {
            throw JsonFormatError("unknown fault \"" + key + "\"");
        }
    }
}

} // namespace

Json toJson(const Faults& faults) {
    Json json = Json::object();
    json["responseDelayMs"] = faults.responseDelay.count();
    if (faults.storageBusyAnswers == Faults::storageBusyForever) {
        json["storageBusyAnswers"] = std::string(forever);
    } else {
        json["storageBusyAnswers"] = faults.storageBusyAnswers;
    }
    json["saveError"] = faults.saveError;
    json["wrongEcho"] = nullptr;
    if (faults.wrongEcho) {
        // Each inner pair starts with a string, which makes the JSON library build an object here
        // and not an array.
        json["wrongEcho"] = Json{{"command", commandSelectorName(faults.wrongEcho->command)},
                                 {"field", std::string(echoFieldName(faults.wrongEcho->field))}};
    }
    json["unansweredCommand"] = nullptr;
    if (faults.unansweredCommand) {
        json["unansweredCommand"] = commandSelectorName(*faults.unansweredCommand);
    }
    json["disconnectAfterAnswers"] = nullptr;
    if (faults.disconnectAfterAnswers) {
        json["disconnectAfterAnswers"] = *faults.disconnectAfterAnswers;
    }
    json["rightUnitAbsent"] = faults.rightUnitAbsent;
    json["secondKeyboard"] = faults.secondKeyboard;
    json["otherProductDevice"] = faults.otherProductDevice;
    json["noKeyboard"] = faults.noKeyboard;
    return json;
}

Faults faultsFromJson(const Json& json) {
    const Json& object = model::requireObject(json, "faults");
    // Comes before any value is read, so a misspelt name is reported ahead of a bad value
    // elsewhere.
    rejectUnknownKeys(object);
    Faults faults;
    faults.responseDelay = std::chrono::milliseconds(
        model::readInteger(object, "responseDelayMs", 0, 0, std::numeric_limits<int>::max()));
    faults.storageBusyAnswers = storageBusyFromJson(object);
    faults.saveError = model::readBool(object, "saveError", false);
    // toJson writes null when there is no wrong echo, so reading its output back relies on
    // optionalMember giving nothing for a null member. The same holds for the two optional faults
    // below.
    if (const Json* echo = model::optionalMember(object, "wrongEcho")) {
        faults.wrongEcho = wrongEchoFromJson(*echo);
    }
    if (const Json* command = model::optionalMember(object, "unansweredCommand")) {
        faults.unansweredCommand = commandFromJson(*command, "unansweredCommand");
    }
    // The presence test keeps "not set" apart from 0. Calling readInteger alone would turn a
    // missing member into its default 0, and the optional would then hold a value.
    if (model::optionalMember(object, "disconnectAfterAnswers")) {
        faults.disconnectAfterAnswers = static_cast<int>(
            model::readInteger(object, "disconnectAfterAnswers", 0, 0, std::numeric_limits<int>::max()));
    }
    faults.rightUnitAbsent = model::readBool(object, "rightUnitAbsent", false);
    faults.secondKeyboard = model::readBool(object, "secondKeyboard", false);
    faults.otherProductDevice = model::readBool(object, "otherProductDevice", false);
    faults.noKeyboard = model::readBool(object, "noKeyboard", false);
    return faults;
}

} // namespace ruzedor::vk
