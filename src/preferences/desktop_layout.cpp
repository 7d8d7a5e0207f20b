/*
 * Turns text from three system sources into a desktop layout, and a desktop layout into starting
 * keyboard settings. The three readers differ only in how they cut out the layout and variant
 * lists; all end in the same helper, which keeps the first entry of both. No source is read here,
 * so the callers supply the text.
 */
#include "preferences/desktop_layout.h"

#include "model/keys/host_layout_tables.h"

#include <QRegularExpression>
#include <QStringList>

namespace ruzedor::preferences {

namespace {

// The first of comma-separated layouts, with the variant in the same place.
std::optional<DesktopLayout> firstOf(const QString& layouts, const QString& variants) {
    const QString layout = layouts.section(QLatin1Char(','), 0, 0).trimmed();
    // An empty layout means the source gave no answer, whatever the variant says.
    if (layout.isEmpty()) {
        return std::nullopt;
    }
    // Variants pair with layouts by position: "us,de" with ",nodeadkeys" gives "us" and an empty
    // variant, not "nodeadkeys".
    return DesktopLayout{layout, variants.section(QLatin1Char(','), 0, 0).trimmed()};
}

QString lineValue(const QString& text, const QString& pattern) {
    // Multiline mode lets ^ and $ match at each line, so a key is found anywhere in the text.
    const QRegularExpression line(pattern, QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

AppKeyboardSettings settingsForNewUser(const std::optional<DesktopLayout>& desktop) {
    const AppKeyboardSettings defaults;
    if (!desktop) {
        return defaults;
    }
    const model::HostLayout layout = model::HostLayout::fromXkb(desktop->layout, desktop->variant);
    if (!model::hostLayoutIsAvailable(layout)) {
        return defaults;
    }
    return defaults.withHostLayout(layout);
}

std::optional<DesktopLayout> layoutFromXkbRulesNames(const QByteArray& property) {
    const QList<QByteArray> parts = property.split('\0');
    // Index 2 holds the layouts, so fewer than three parts cannot name one; an empty property
    // splits into a single part.
    if (parts.size() < 3) {
        return std::nullopt;
    }
    return firstOf(QString::fromUtf8(parts.at(2)),
                   parts.size() > 3 ? QString::fromUtf8(parts.at(3)) : QString());
}

std::optional<DesktopLayout> layoutFromLocalectlStatus(const QString& output) {
    return firstOf(lineValue(output, QStringLiteral("^\\s*X11 Layout:\\s*(\\S+)\\s*$")),
                   lineValue(output, QStringLiteral("^\\s*X11 Variant:\\s*(\\S+)\\s*$")));
}

std::optional<DesktopLayout> layoutFromDefaultKeyboard(const QString& fileText) {
    const auto value = [&fileText](const char* name) {
        // The quotes are optional, and a line starting with # does not match because only blanks
        // may precede the name.
        return lineValue(fileText, QStringLiteral("^\\s*%1=\"?([^\"\\n]*)\"?\\s*$").arg(QLatin1String(name)));
    };
    return firstOf(value("XKBLAYOUT"), value("XKBVARIANT"));
}

} // namespace ruzedor::preferences
