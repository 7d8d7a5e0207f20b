/*
 * Wraps a URL-opening function so that a failed open is answered by a timed info bar telling where
 * the document is.
 */
#include "ui/shell/document_opener.h"

#include "ui/shell/info_bar_presenter.h"

namespace ruzedor::ui {
namespace {

constexpr int noticeMilliseconds = 10000;

} // namespace

UrlOpener openerWithNotice(std::function<bool(const QUrl&)> open, std::function<InfoBarPresenter*()> bars) {
    return [open = std::move(open), bars = std::move(bars)](const QUrl& url) {
        if (open(url)) {
            return;
        }
        // The presenter is asked for only after a failure, so one created later than this opener
        // is still found; null ends the call quietly.
        InfoBarPresenter* presenter = bars();
        if (presenter == nullptr) {
            return;
        }
        const QString where = url.isLocalFile() ? url.toLocalFile() : url.toString();
        //% "No application could open the document"
        presenter->show(Severity::informational, qtTrId("shell.document.notOpened.title"),
                        //% "You can open it yourself: %1"
                        qtTrId("shell.document.notOpened.content").arg(where), noticeMilliseconds);
    };
}

} // namespace ruzedor::ui
