#include "config/files/config_file_json.h"

#include "base/json_input.h"
#include "model/keyboard/keyboard_error.h"
#include "model/records/field_json.h"
#include "model/records/layer_names.h"
#include "model/records/ruzedor_config_json.h"

namespace ruzedor::config {

namespace {

using model::Json;

[[noreturn]] void parseFailure(const char* message) {
    throw model::KeyboardException(model::KeyboardErrorType::jsonParseError, QString::fromUtf8(message));
}

// A document without the envelope's members is some other JSON file, not a damaged configuration.
bool isConfigFileEnvelope(const Json& json) {
    return json.is_object() && model::optionalMember(json, "toolVersion") != nullptr &&
           model::optionalMember(json, "config") != nullptr;
}

ConfigFile configFileFromJson(const Json& json) {
    model::requireObject(json, "the configuration file");
    const Json& version = model::requiredMember(json, "toolVersion");
    if (!version.is_string()) {
        throw model::JsonFormatError("\"toolVersion\" must be a string, but is " +
                                     model::jsonValueText(version));
    }
    const Json& config = model::requireObject(model::requiredMember(json, "config"), "\"config\"");
    const Json* names = model::optionalMember(config, "layerNames");
    return ConfigFile{
        .toolVersion = QString::fromStdString(version.get<std::string>()),
        .config = model::withJsonContext("config", [&] { return model::ruzedorConfigFromJson(config); }),
        .layerNames = names == nullptr ? model::LayerNames{}
                                       : model::withJsonContext(
                                             "config", [&] { return model::layerNamesFromJson(*names); }),
    };
}

} // namespace

QByteArray encodeConfigFile(const ConfigFile& file) {
    Json json = Json::object();
    json["toolVersion"] = file.toolVersion.toStdString();
    json["config"] = model::toJson(file.config);
    if (!file.layerNames.empty()) {
        json["config"]["layerNames"] = model::layerNamesToJson(file.layerNames);
    }
    // ASCII escapes keep the one-byte-per-character file form lossless for any text.
    const std::string text = json.dump(-1, ' ', true);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

ConfigFile decodeConfigFile(const QByteArray& bytes, std::string_view fileName) {
    const QString name = QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()));
    Json document;
    try {
        document = base::parseJsonInput(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), fileName);
    } catch (const base::JsonInputError& error) {
        if (error.line() > 0) {
            // Not JSON at all: the parser's own words would not tell the user which file or why.
            throw model::KeyboardException(
                model::KeyboardErrorType::jsonParseError,
                //% "\"%1\" is not a configuration file: it is not JSON (it breaks at line %2, column %3)."
                qtTrId("core.error.jsonParseError.notJson").arg(name).arg(error.line()).arg(error.column()));
        }
        parseFailure(error.what());
    } catch (const Json::exception& error) {
        parseFailure(error.what());
    }
    try {
        return configFileFromJson(document);
    } catch (const model::JsonFormatError& error) {
        if (!isConfigFileEnvelope(document)) {
            // The member the reader missed means nothing to someone who picked the wrong file;
            // it stays at the end for whoever looks into it.
            throw model::KeyboardException(model::KeyboardErrorType::jsonParseError,
                                           //% "\"%1\" is not a configuration file: it is JSON, but holds "
                                           //% "no keyboard configuration.\n(%2)"
                                           qtTrId("core.error.jsonParseError.notConfiguration")
                                               .arg(name, QString::fromUtf8(error.what())));
        }
        parseFailure(error.what());
    } catch (const Json::exception& error) {
        // Anything nlohmann refuses while the records are built is as much the file's fault.
        parseFailure(error.what());
    }
}

} // namespace ruzedor::config
