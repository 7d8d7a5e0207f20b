#pragma once

#include <QLabel>

namespace ruzedor::ui {

// Where the outlines of the caps and the badges of the layer buttons come from. One kind shows at
// a time, the first in this order that the user asked for.
enum class MarkSource {
    none,
    // The palette search has text: what the user looks at now.
    search,
    // A comparison with a file or a backup, until it is dismissed.
    comparison,
    // What changed is switched on.
    changes,
    // The keys repaired when the configuration was read, while nothing above is asked for.
    repairs,
};

// The legend under the layer picture: the kinds of marks in the order they take each other's
// place, each with its colours, the one shown now in bold.
class MarksLegend : public QLabel {
    Q_OBJECT
public:
    explicit MarksLegend(QWidget* parent = nullptr);

    void setShown(MarkSource source);

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    MarkSource shown_ = MarkSource::none;
};

} // namespace ruzedor::ui
