#pragma once

#include "ui/about/package_info.h"

#include <QDialog>

class QListWidget;
class QPlainTextEdit;

namespace ruzedor::ui {

// The open-source licences of everything the application ships: a header with the logo, the
// application name and version, the components at the left and the selected one's licence text.
class LicensesDialog : public QDialog {
    Q_OBJECT
public:
    LicensesDialog(const PackageInfo& package, QWidget* parent);

private:
    QListWidget* list_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

} // namespace ruzedor::ui
