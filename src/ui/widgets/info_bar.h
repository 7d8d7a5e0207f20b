#pragma once

#include "ui/theme/theme_colors.h"

#include <QFrame>

class QBoxLayout;
class QLabel;
class QToolButton;

namespace ruzedor::ui {

// A message strip with a severity colour and icon, a bold title and an optional content text.
// The long form puts the content under the title; the short form keeps it on the title's line.
// Warnings and errors are alerts to assistive technology, announced when they show.
class InfoBar : public QFrame {
    Q_OBJECT
public:
    struct Options {
        Severity severity = Severity::informational;
        bool longForm = false;
        bool showIcon = true;
        bool closable = false;
    };

    InfoBar(const QString& title, const QString& content, Options options, QWidget* parent = nullptr);

    QString title() const;
    QString content() const;
    // Whether the content, as laid out now, takes more than one line.
    bool contentTakesLines() const;
    Severity severity() const { return options_.severity; }
    // A widget placed under the title and content (the status card puts its tiles here).
    void setBody(QWidget* body);

Q_SIGNALS:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refreshIcons();

    Options options_;
    QLabel* icon_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* content_ = nullptr;
    QToolButton* close_ = nullptr;
    QBoxLayout* textColumn_ = nullptr;
};

} // namespace ruzedor::ui
