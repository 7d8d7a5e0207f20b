#pragma once

#include <functional>
#include <QObject>
#include <vector>

class QPushButton;
class QWidget;

namespace ruzedor::ui {

// One checkable button per index (layers, macros), labelled with the number in bold, with a
// tooltip and an accessible name per index; exactly the selected index's button is shown checked.
// Assistive technology reads them as tabs, the selected one as selected.
class IndexButtons : public QObject {
    Q_OBJECT
public:
    using Tooltip = std::function<QString(int index)>;
    using Name = std::function<QString(int index)>;

    IndexButtons(Tooltip tooltip, Name name, QObject* parent = nullptr);

    // Makes `count` buttons as children of `parent` (the old ones are deleted).
    const std::vector<QPushButton*>& rebuild(int count, QWidget* parent);
    const std::vector<QPushButton*>& buttons() const { return buttons_; }
    void showSelected(int index);

Q_SIGNALS:
    void pressed(int index);

private:
    Tooltip tooltip_;
    Name name_;
    std::vector<QPushButton*> buttons_;
};

} // namespace ruzedor::ui
