#include "model/keys/xkb/mo_catalog.h"

#include <optional>
#include <QFile>
#include <QtEndian>

namespace ruzedor::model {

namespace {

constexpr quint32 magic = 0x950412de;

// The header words and string tables of a catalog held in memory.
class MoData {
public:
    explicit MoData(QByteArray bytes)
        : bytes_(std::move(bytes)) {
        if (bytes_.size() >= 4) {
            const quint32 first = qFromLittleEndian<quint32>(bytes_.constData());
            littleEndian_ = first == magic;
            valid_ = littleEndian_ || qFromBigEndian<quint32>(bytes_.constData()) == magic;
        }
    }

    bool valid() const { return valid_; }

    // The 32-bit word at a byte offset, or nothing past the end.
    std::optional<quint32> word(qint64 offset) const {
        if (offset < 0 || offset + 4 > bytes_.size()) {
            return std::nullopt;
        }
        const char* at = bytes_.constData() + offset;
        return littleEndian_ ? qFromLittleEndian<quint32>(at) : qFromBigEndian<quint32>(at);
    }

    // The string of entry `index` of the table at `table` (length and offset pairs).
    std::optional<QString> string(quint32 table, quint32 index) const {
        const qint64 entry = qint64(table) + qint64(index) * 8;
        const auto length = word(entry);
        const auto offset = word(entry + 4);
        if (!length || !offset || qint64(*offset) + qint64(*length) > bytes_.size()) {
            return std::nullopt;
        }
        return QString::fromUtf8(bytes_.constData() + *offset, qsizetype(*length));
    }

private:
    QByteArray bytes_;
    bool littleEndian_ = true;
    bool valid_ = false;
};

} // namespace

MoCatalog MoCatalog::read(QIODevice& file) {
    MoCatalog catalog;
    const MoData data(file.readAll());
    const auto count = data.word(8);
    const auto originals = data.word(12);
    const auto translations = data.word(16);
    if (!data.valid() || !count || !originals || !translations) {
        return catalog;
    }
    for (quint32 index = 0; index < *count; ++index) {
        const auto english = data.string(*originals, index);
        const auto translated = data.string(*translations, index);
        if (!english || !translated) {
            break;
        }
        // Plural entries hold their forms after a NUL; the layout names have none, the header is empty.
        if (!english->isEmpty() && !english->contains(QChar(0)) && !translated->isEmpty()) {
            // Some catalogs hold decomposed accents ("a" and a combining acute); composed, they show
            // and match a typed search like every other text.
            catalog.texts_.insert(
                *english, translated->section(QChar(0), 0, 0).normalized(QString::NormalizationForm_C));
        }
    }
    return catalog;
}

MoCatalog MoCatalog::installed(const QString& domain, const QString& tag, const QString& root) {
    for (const QString& folder : {tag, tag.section(QLatin1Char('_'), 0, 0)}) {
        QFile file(root + QLatin1Char('/') + folder + QStringLiteral("/LC_MESSAGES/") + domain +
                   QStringLiteral(".mo"));
        if (file.open(QIODevice::ReadOnly)) {
            return read(file);
        }
    }
    return {};
}

} // namespace ruzedor::model
