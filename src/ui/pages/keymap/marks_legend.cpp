#include "ui/pages/keymap/marks_legend.h"

#include "ui/pages/keymap/picture/cap_marks.h"

#include <initializer_list>
#include <QEvent>
#include <QStringList>

namespace ruzedor::ui {
namespace {

QString swatch(CapMark mark) {
    return QStringLiteral("<span style=\"color:%1\">&#9632;</span>").arg(capMarkColor(mark).name());
}

// One kind of marks: the swatch and name of each of its marks.
QString entry(std::initializer_list<std::pair<CapMark, QString>> marks) {
    QStringList parts;
    for (const auto& [mark, name] : marks) {
        parts << swatch(mark) + QStringLiteral("&nbsp;") + name.toHtmlEscaped();
    }
    return parts.join(QStringLiteral(" "));
}

} // namespace

MarksLegend::MarksLegend(QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setProperty("role", QStringLiteral("secondary"));
    refresh();
}

void MarksLegend::setShown(MarkSource source) {
    if (source != shown_) {
        shown_ = source;
        refresh();
    }
}

void MarksLegend::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::LanguageChange) {
        refresh();
    }
    QLabel::changeEvent(event);
}

void MarksLegend::refresh() {
    // The names the caps' descriptions give their marks.
    const std::pair<MarkSource, QString> kinds[] = {
        //% "found by the search"
        {MarkSource::search, entry({{CapMark::found, qtTrId("layerKey.accessible.found")}})},
        //% "differs from the file"
        {MarkSource::comparison, entry({{CapMark::differs, qtTrId("layerKey.accessible.differs")}})},
        //% "not on the keyboard yet"
        {MarkSource::changes, entry({{CapMark::pending, qtTrId("layerKey.accessible.pending")},
                                     //% "differs from the factory keymap"
                                     {CapMark::customized, qtTrId("layerKey.accessible.customized")}})},
        //% "needs attention"
        {MarkSource::repairs, entry({{CapMark::attention, qtTrId("layerKey.accessible.attention")}})},
    };
    QStringList parts;
    for (const auto& [source, text] : kinds) {
        parts << (source == shown_ ? QStringLiteral("<b>%1</b>").arg(text) : text);
    }
    //% "Marks, the first that applies: %1"
    setText(qtTrId("marksLegend.text").arg(parts.join(QStringLiteral(" &rsaquo; "))));
}

} // namespace ruzedor::ui
