#pragma once

#include <QObject>

namespace ruzedor::ui {

// Enter on a focused push or tool button clicks it, as Space does: keyboard users expect Enter
// to act on the control in focus, and Qt leaves it to dialog default buttons only. Check boxes
// and radio buttons keep Enter for their dialog. Watches the whole application while it lives.
class EnterActivatesButtons : public QObject {
    Q_OBJECT
public:
    explicit EnterActivatesButtons(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ruzedor::ui
