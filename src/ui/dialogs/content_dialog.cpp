#include "ui/dialogs/content_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ruzedor::ui {

ContentDialog::ContentDialog(const QString& title, const QString& content, const QString& primaryLabel,
                             const QString& secondaryLabel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    // Follow the main window's palette and font; dialogs are windows of their own.
    setAttribute(Qt::WA_WindowPropagation);
    setModal(true);
    setMaximumSize(368, 756);
    setMinimumWidth(320);
    setObjectName(QStringLiteral("contentDialog"));
    setStyleSheet(QStringLiteral("QDialog#contentDialog { border: 1px solid palette(mid); }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    if (!title.isEmpty()) {
        auto* titleLabel = new QLabel(title, this);
        titleLabel->setProperty("role", QStringLiteral("subtitle"));
        column->addWidget(titleLabel);
        setWindowTitle(title);
    }
    content_ = new QLabel(content, this);
    content_->setWordWrap(true);
    column->addWidget(content_);
    column->addSpacing(12);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    primary_ = new QPushButton(primaryLabel, this);
    primary_->setProperty("role", QStringLiteral("primary"));
    primary_->setDefault(true);
    primary_->setAutoDefault(true);
    secondary_ = new QPushButton(secondaryLabel, this);
    secondary_->setAutoDefault(false);
    buttons->addWidget(primary_, 1);
    buttons->addWidget(secondary_, 1);
    column->addLayout(buttons);
    connect(primary_, &QPushButton::clicked, this, &QDialog::accept);
    connect(secondary_, &QPushButton::clicked, this, &QDialog::reject);
    setAccessibleName(title.isEmpty() ? primaryLabel : title);
    setAccessibleDescription(content);
    primary_->setFocus();
}

QString ContentDialog::content() const {
    return content_->text();
}

bool confirm(QWidget* parent, const QString& actionLabel, const QString& content) {
    ContentDialog dialog(QString(), content, actionLabel, qtTrId("common.widget.cancel"), parent);
    return dialog.exec() == QDialog::Accepted;
}

bool confirmDiscardEdits(QWidget* parent) {
    return confirm(parent, qtTrId("common.widget.discardDialog.button"),
                   qtTrId("common.widget.discardDialog.content"));
}

} // namespace ruzedor::ui
