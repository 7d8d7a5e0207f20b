/*
 * Reads the xkb registry XML into a flat list of layouts and variants, and translates and searches
 * such lists. readXkbLayoutList hands each layout element to readLayout, which uses readConfigItem
 * and readVariants for the parts inside. They all advance one shared stream reader, so each has to
 * leave it at the end of its own element. The installed list is parsed once, and
 * installedXkbLayoutsIn keeps a translated copy of it per language tag.
 */
#include "model/keys/xkb/xkb_layout_list.h"

#include "model/keys/xkb/mo_catalog.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <QFile>
#include <QXmlStreamReader>

namespace ruzedor::model {

namespace {

struct ConfigItem {
    QString name;
    QString description;
};

// Reads a <configItem> up to its end: the name and the untranslated description.
ConfigItem readConfigItem(QXmlStreamReader& xml) {
    ConfigItem item;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("name")) {
            item.name = xml.readElementText().trimmed();
        } else if (xml.name() == QLatin1String("description") &&
                   xml.attributes().value(QLatin1String("xml:lang")).isEmpty()) {
            item.description = xml.readElementText().trimmed();
        } else {
            // Descriptions with an xml:lang end up here too. Skipping takes the reader past the
            // whole child; otherwise the next pass would step into its children.
            xml.skipCurrentElement();
        }
    }
    return item;
}

void readVariants(QXmlStreamReader& xml, const QString& layout, std::vector<XkbLayoutEntry>& list) {
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("variant")) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("configItem")) {
                const ConfigItem item = readConfigItem(xml);
                // Variant dvorak of layout us is listed as "us(dvorak)".
                list.push_back({layout + QLatin1Char('(') + item.name + QLatin1Char(')'), item.description});
            } else {
                xml.skipCurrentElement();
            }
        }
    }
}

void readLayout(QXmlStreamReader& xml, std::vector<XkbLayoutEntry>& list) {
    // Stays empty until the configItem is read. A variantList found before that is skipped, as
    // variant names are built from this one.
    QString name;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("configItem")) {
            const ConfigItem item = readConfigItem(xml);
            name = item.name;
            list.push_back({item.name, item.description});
        } else if (xml.name() == QLatin1String("variantList") && !name.isEmpty()) {
            readVariants(xml, name, list);
        } else {
            xml.skipCurrentElement();
        }
    }
}

} // namespace

std::vector<XkbLayoutEntry> readXkbLayoutList(QIODevice& registry) {
    std::vector<XkbLayoutEntry> list;
    QXmlStreamReader xml(&registry);
    // atEnd is also true after a parse error, so a malformed registry gives the entries read up to
    // that point.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("layout")) {
            readLayout(xml, list);
        }
    }
    return list;
}

const std::vector<XkbLayoutEntry>& installedXkbLayouts() {
    // The result is kept even when the file can't be opened: the list then stays empty until the
    // program ends.
    static const std::vector<XkbLayoutEntry> list = [] {
        const QString root = qEnvironmentVariableIsSet("XKB_CONFIG_ROOT")
                                 ? qEnvironmentVariable("XKB_CONFIG_ROOT")
                                 : QStringLiteral("/usr/share/X11/xkb");
        QFile file(root + QStringLiteral("/rules/evdev.xml"));
        if (!file.open(QIODevice::ReadOnly)) {
            return std::vector<XkbLayoutEntry>{};
        }
        return readXkbLayoutList(file);
    }();
    return list;
}

const std::vector<XkbLayoutEntry>& installedXkbLayoutsIn(const QString& languageTag) {
    static std::mutex mutex;
    // Adding to a std::map doesn't move its existing elements, so references handed out earlier
    // stay valid after the lock is released.
    static std::map<QString, std::vector<XkbLayoutEntry>> byLanguage;
    const std::lock_guard lock(mutex);
    auto found = byLanguage.find(languageTag);
    if (found == byLanguage.end()) {
        // translatedLayouts takes its list by value, so the shared untranslated list is copied
        // here and not altered.
        found = byLanguage
                    .emplace(languageTag,
                             translatedLayouts(
                                 installedXkbLayouts(),
                                 MoCatalog::installed(QStringLiteral("xkeyboard-config"), languageTag)))
                    .first;
    }
    return found->second;
}

std::vector<XkbLayoutEntry> translatedLayouts(std::vector<XkbLayoutEntry> list, const MoCatalog& catalog) {
    for (XkbLayoutEntry& entry : list) {
        // Stays empty where the catalog has no text for the description.
        entry.translated = catalog.translate(entry.description);
    }
    return list;
}

bool matchesLayoutSearch(const XkbLayoutEntry& entry, const QString& search) {
    // Every word has to occur in some field, but not all in the same one. A blank search yields no
    // words and so matches every entry.
    const QStringList words = search.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(), [&entry](const QString& word) {
        return entry.name.contains(word, Qt::CaseInsensitive) ||
               entry.description.contains(word, Qt::CaseInsensitive) ||
               entry.translated.contains(word, Qt::CaseInsensitive);
    });
}

// The name must match exactly, including case. The result points into the list and is valid only
// as long as its elements stay in place.
const XkbLayoutEntry* findXkbLayout(const std::vector<XkbLayoutEntry>& list, const QString& name) {
    for (const XkbLayoutEntry& entry : list) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace ruzedor::model
