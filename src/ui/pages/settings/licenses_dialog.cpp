/*
 * Shows the shipped components in a list and the licence text of the selected one beside it. The
 * list is filled in the order of `thirdPartyComponents()`, so a row number is also the index of
 * its component. Texts are read when a row becomes current, not when the dialog is built. The
 * selection made at the end of the constructor goes the same way as one made by the user.
 */
#include "ui/pages/settings/licenses_dialog.h"

#include "ui/pages/settings/third_party_components.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ruzedor::ui {

LicensesDialog::LicensesDialog(const PackageInfo& package, QWidget* parent)
    : QDialog(parent) {
    // A window does not take over its parent's palette and font by default; this attribute makes
    // the dialog inherit them.
    setAttribute(Qt::WA_WindowPropagation);
    //% "Licenses"
    setWindowTitle(qtTrId("applicationInfomation.license.title"));
    resize(900, 620);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setSpacing(16);
    auto* logo = new QLabel(this);
    const QPixmap image(QStringLiteral(":/icon/logo-02.png"));
    // If the logo cannot be loaded, a keyboard icon in the theme's text colour takes its place.
    logo->setPixmap(image.isNull() ? tintedPixmap(QStringLiteral("keyboard"), 64, currentTheme().text)
                                   : image.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    header->addWidget(logo);
    auto* identity = new QVBoxLayout;
    auto* name = new QLabel(package.appName, this);
    name->setProperty("role", QStringLiteral("subtitle"));
    identity->addWidget(name);
    identity->addWidget(new QLabel(package.version, this));
    header->addLayout(identity, 1);
    column->addLayout(header);

    auto* row = new QHBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("componentList"));
    list_->setFixedWidth(300);
    // Long component names take a second line rather than losing their end.
    list_->setWordWrap(true);
    for (const ThirdPartyComponent& component : thirdPartyComponents()) {
        //% "%1 — %2"
        list_->addItem(qtTrId("licensesPage.component").arg(component.name, component.licenseName));
    }
    row->addWidget(list_);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("licenseText"));
    text_->setReadOnly(true);
    // The licence texts come with their own line breaks; wrapping them again at the view's width
    // breaks every line in two. Lines wider than the view scroll instead.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    row->addWidget(text_, 1);
    column->addLayout(row, 1);

    auto* buttons = new QDialogButtonBox(this);
    //% "Close"
    QPushButton* close = buttons->addButton(qtTrId("shell.close"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        const auto& components = thirdPartyComponents();
        // The row is -1 when no item is current; the text is then emptied instead of being read
        // with a bad index.
        text_->setPlainText(row >= 0 && row < static_cast<int>(components.size())
                                ? readLicenseText(components[static_cast<std::size_t>(row)])
                                : QString());
    });
    // Has to come after the connection: this first change of row is what fills the text view when
    // the dialog opens.
    list_->setCurrentRow(0);
}

} // namespace ruzedor::ui
