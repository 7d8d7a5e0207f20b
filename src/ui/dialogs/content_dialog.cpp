#include "ui/dialogs/content_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ruzedor::ui {

ContentDialog::ContentDialog(const QString& title, const QString& content, const QString& primaryLabel,
                             const QString& secondaryLabel, QWidget* parent, DefaultButton defaultButton)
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
        title_ = new QLabel(title, this);
        title_->setObjectName(QStringLiteral("contentDialogTitle"));
        title_->setProperty("role", QStringLiteral("subtitle"));
        // A long title takes lines of its own rather than losing its end at the dialog's edge.
        title_->setWordWrap(true);
        column->addWidget(title_);
        setWindowTitle(title);
    }
    content_ = new QLabel(content, this);
    content_->setWordWrap(true);
    column->addWidget(content_);
    column->addSpacing(12);
    auto* buttons = new QHBoxLayout;
    buttons_ = buttons;
    buttons->setSpacing(8);
    primary_ = new QPushButton(primaryLabel, this);
    secondary_ = new QPushButton(secondaryLabel, this);
    secondary_->setObjectName(QStringLiteral("secondaryButton"));
    QPushButton* preferred = defaultButton == DefaultButton::primary ? primary_ : secondary_;
    // Enter presses the focused button; the default one has the focus first and the accent.
    primary_->setAutoDefault(true);
    secondary_->setAutoDefault(true);
    preferred->setDefault(true);
    preferred->setProperty("role", QStringLiteral("primary"));
    buttons->addWidget(primary_, 1);
    buttons->addWidget(secondary_, 1);
    column->addLayout(buttons);
    connect(primary_, &QPushButton::clicked, this, &QDialog::accept);
    connect(secondary_, &QPushButton::clicked, this, &QDialog::reject);
    setAccessibleName(title.isEmpty() ? primaryLabel : title);
    setAccessibleDescription(content);
    preferred->setFocus();
}

void ContentDialog::showEvent(QShowEvent* event) {
    // A window's layout sizes a wrapped label for the width its size hint guessed, not the width the
    // dialog is capped to; a long text (Japanese wraps more) then overlapped the controls below it.
    layout()->activate();
    for (QLabel* label : {title_, content_}) {
        if (label != nullptr)
            label->setMinimumHeight(label->heightForWidth(label->width()));
    }
    adjustSize();
    QDialog::showEvent(event);
}

QPushButton* ContentDialog::addActionButton(const QString& label, int result) {
    auto* button = new QPushButton(label, this);
    button->setAutoDefault(true);
    buttons_->insertWidget(buttons_->indexOf(secondary_), button, 1);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    return button;
}

QString ContentDialog::content() const {
    return content_->text();
}

namespace {

bool ask(QWidget* parent, const QString& actionLabel, const QString& content,
         ContentDialog::DefaultButton defaultButton) {
    ContentDialog dialog(QString(), content, actionLabel, qtTrId("common.widget.cancel"), parent,
                         defaultButton);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

bool confirm(QWidget* parent, const QString& actionLabel, const QString& content) {
    return ask(parent, actionLabel, content, ContentDialog::DefaultButton::primary);
}

bool confirmDestructive(QWidget* parent, const QString& actionLabel, const QString& content) {
    return ask(parent, actionLabel, content, ContentDialog::DefaultButton::secondary);
}

bool confirmDiscardEdits(QWidget* parent) {
    return confirmDestructive(parent,
                              //% "Discard and reload"
                              qtTrId("common.widget.discardDialog.button"),
                              //% "The state being edited will be discarded. Discard and reload?"
                              qtTrId("common.widget.discardDialog.content"));
}

} // namespace ruzedor::ui
