/*
 * Rethrows a caught exception to sort it by type into a failed state. The two specific handlers
 * stand before std::exception so that their own error is kept instead of becoming fatal.
 */
#include "config/operations/operation_state.h"

#include "config/files/config_file_io.h"

#include <QString>

namespace ruzedor::config {

// `error` must not be null, so a success outcome has to be told apart before this call.
OperationState OperationState::failed(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const model::KeyboardException& exception) {
        return failed(exception);
    } catch (const FileAccessError& exception) {
        return failed(exception.userError());
    } catch (const std::exception& exception) {
        return failed(
            model::KeyboardException(model::KeyboardErrorType::fatal, QString::fromUtf8(exception.what())));
    } catch (...) {
        return failed(
            model::KeyboardException(model::KeyboardErrorType::fatal, QStringLiteral("unknown error")));
    }
}

} // namespace ruzedor::config
