#include "model/records/layer_names.h"

namespace ruzedor::model {

namespace {

// A name as a keymap text can hold it: one line, no double quotes.
QString oneLineName(QString name) {
    for (QChar& c : name) {
        if (c == u'"') {
            c = u'\'';
        } else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                   c == QChar::ParagraphSeparator) {
            c = u' ';
        }
    }
    return name;
}

} // namespace

QString layerTitle(int layer, const LayerNames& names, const QString& unnamed) {
    const auto found = names.find(layer);
    if (found == names.end() || found->second.isEmpty()) {
        return unnamed;
    }
    //% "Layer %1: %2"
    return qtTrId("layerNames.title").arg(layer).arg(found->second);
}

Json layerNamesToJson(const LayerNames& names) {
    Json json = Json::object();
    for (const auto& [layer, name] : names) {
        json[std::to_string(layer)] = name.toStdString();
    }
    return json;
}

LayerNames layerNamesFromJson(const Json& json) {
    requireObject(json, "\"layerNames\"");
    LayerNames names;
    for (const auto& [key, value] : json.items()) {
        const int layer = parseMapKey(key, "layerNames");
        if (!value.is_string()) {
            throw JsonFormatError("layerNames " + key + " must be a string, but is " + jsonValueText(value));
        }
        names[layer] = oneLineName(QString::fromStdString(value.get<std::string>()));
    }
    return names;
}

} // namespace ruzedor::model
