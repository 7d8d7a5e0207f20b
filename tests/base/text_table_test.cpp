/*
 * Compares a table of user-visible texts with their expected English and Japanese wording. Each
 * row holds a function that builds its text through qtTrId, and the parameterised test calls that
 * function once under each locale. The current locale is shared state that the lookups depend on,
 * so it has to be set before a row's function runs, and the fixture puts English back afterwards.
 * The last test passes the locale to textIn directly and so needs no switching.
 */
#include "base/app_locale.h"
#include "qstring_printer.h"

#include <functional>
#include <gtest/gtest.h>
#include <QCoreApplication>

namespace ruzedor::i18n {
namespace {

struct TextCase {
    const char* name;
    // Kept as a function because a row is evaluated twice, once per locale; a stored QString would
    // keep the language of the moment it was built.
    std::function<QString()> text; // built the way the user interface builds it
    const char* english;
    const char* japanese;
};

// qtTrId returns the id itself when no translation is found, so a lost text fails as a mismatch
// showing the bare id.
QString tr(const char* id) {
    return qtTrId(id);
}

const std::vector<TextCase>& textCases() {
    static const std::vector<TextCase> cases{
        {"plain", [] { return tr("common.widget.apply"); }, "Apply", "適用する"},
        {"loadingMessage", [] { return tr("common.loadingMessage"); },
         "Communicating with Ruzedor. Do not disconnect the USB cable.",
         "Ruzedorと通信中です。USBケーブルを抜かないで下さい。"},
        {"lineBreaks", [] { return tr("configLoadPage.warn.differVersion"); },
         "The firmware versions between the units are different.\nPlease update the firmware.",
         "ユニット間のファームウェアバージョンが異なります。\nファームウェアをアップデートしてください。"},
        {"typoKept", [] { return tr("core.behaviors.graveEscape.tooltip"); },
         "Esc normally, but ` when GUI isactive or ~ when Shift is active.",
         "通常はEscですが、ShiftかGUIキーと同時押しするとE/Jの動作をします。"},
        {"unitVersionLeft",
         [] {
             // The unit word is looked up too, so it follows the locale: "left" in the English
             // sentence, 左 in the Japanese one.
             return tr("configLoadPage.unitVersion").arg(tr("common.widget.left"), QStringLiteral("1.2.3"));
         },
         "The firmware version of the left unit is 1.2.3 .",
         "左ユニットのファームウェアのバージョンは 1.2.3 です。"},
        {"layerTapKeyThenLayer",
         [] {
             // Key first, layer second. Swapped, the English text would begin "3 on tap".
             return tr("core.behaviors.layerTap.tooltip").arg(QStringLiteral("Ctrl+A"), QString::number(3));
         },
         "Ctrl+A on tap, swich to layer 3 while held.",
         "Ctrl+A が押下時にはレイヤー( 3 )が有効になり、短時間のタップ時にはキーが送信されます。"},
        {"modTapHoldThenTap",
         [] { return tr("core.behaviors.modTap.tooltip").arg(QStringLiteral("Shift"), QStringLiteral("B")); },
         "Shift while held, B when tap.", "長押しで Shift 、タップで B を送信します。"},
        {"bluetoothSelectProfile",
         [] { return tr("core.behaviors.bluetooth.command.tooltip.select").arg(2); },
         "Select the bluetooth profile 2", "プロファイル 2 へ切り替え"},
        {"bluetoothNextTooltip", [] { return tr("core.behaviors.bluetooth.command.tooltip.next"); },
         "Switch to the next bluetooth profile", "次のプロファイルに切り替え"},
        {"mouseButton5Help", [] { return tr("core.behaviors.mouseKeyPress.command.help.mb5"); },
         "Mouse emulation - 'forward' actions in most applications",
         "マウスエミュレーション - ほとんどのアプリケーションで「進む」アクション"},
        {"outputsTooltip", [] { return tr("core.behaviors.outputs.command.tooltip.ble"); },
         "Prefer sending to the current bluetooth profile.",
         "現在のBluetoothプロファイルへの送信を優先します。"},
        {"macroTitle", [] { return tr("editMacroConfigDialog.title").arg(7); }, "Macro Settings #7",
         "マクロ設定 #7"},
        {"minMax", [] { return tr("editMacroConfigDialog.tapTime.details").arg(0).arg(65535); },
         "Can be set between 0 ms and 65535 ms.", "0 ミリ秒から 65535 ミリ秒の間で設定可能です。"},
        {"themeMode", [] { return tr("themeMode.system"); }, "System", "システムのテーマに合わせる"},
        {"accentColorMode", [] { return tr("accentColorMode.manual"); }, "User Setting", "ユーザー設定"},
        {"errorKind", [] { return tr("core.error.storageError"); },
         "The keyboard failed to store the settings.", "キーボードへの設定の保存に失敗しました。"},
    };
    return cases;
}

class TextTableTest : public ::testing::TestWithParam<TextCase> {
protected:
    // Runs after a failed expectation as well, so a row that ends in Japanese does not affect the
    // tests after it.
    void TearDown() override { setCurrentLocale(AppLocale::en); }
};

TEST_P(TextTableTest, ReadsAsWrittenInBothLanguages) {
    setCurrentLocale(AppLocale::en);
    EXPECT_EQ(GetParam().text(), QString::fromUtf8(GetParam().english));
    setCurrentLocale(AppLocale::ja);
    EXPECT_EQ(GetParam().text(), QString::fromUtf8(GetParam().japanese));
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique,
// which binds the name field of new rows.
INSTANTIATE_TEST_SUITE_P(Keys, TextTableTest, ::testing::ValuesIn(textCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextTableAliasTest, ResetDialogButtonRepeatsTheResetButton) {
    for (const AppLocale locale : {AppLocale::en, AppLocale::ja}) {
        EXPECT_EQ(textIn(locale, "keymapCommandBar.dialog.button"),
                  textIn(locale, "keymapCommandBar.reset.button"));
    }
}

} // namespace
} // namespace ruzedor::i18n
