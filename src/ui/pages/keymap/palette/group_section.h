#pragma once

#include <QWidget>

class QToolButton;
class QVBoxLayout;

namespace ruzedor::ui {

// A light expander of the palette: a small chevron header with the group name over its content,
// open at first.
class GroupSection : public QWidget {
    Q_OBJECT
public:
    GroupSection(const QString& name, QWidget* parent = nullptr);

    QVBoxLayout* bodyLayout() const { return bodyLayout_; }
    QWidget* body() const { return body_; }
    QToolButton* header() const { return header_; }
    bool isExpanded() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshChevron();

    QToolButton* header_ = nullptr;
    QWidget* body_ = nullptr;
    QVBoxLayout* bodyLayout_ = nullptr;
};

} // namespace ruzedor::ui
