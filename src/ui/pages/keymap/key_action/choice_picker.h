#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;

namespace ruzedor::ui {

// A combo box of named choices with the chosen one's description below it, and an optional
// bold heading above.
class ChoicePicker : public QWidget {
    Q_OBJECT
public:
    ChoicePicker(const QString& heading, const QStringList& names, const QStringList& descriptions,
                 int current, QWidget* parent = nullptr);

    QLabel* description() const { return description_; }

Q_SIGNALS:
    void chosen(int index);

private:
    QComboBox* combo_ = nullptr;
    QLabel* description_ = nullptr;
};

} // namespace ruzedor::ui
