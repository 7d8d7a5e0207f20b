/*
 * Two process-wide hooks turn a std::terminate call and Qt critical or fatal messages into fatal
 * log records with a stack trace. Each hook also calls the handler it displaced, which
 * installErrorHooks keeps in a file-level pointer. A null pointer means there was none to call.
 */
#include "diagnostics/error_hooks.h"

#include "base/log.h"
#include "diagnostics/stack_trace.h"

#include <QtGlobal>

namespace ruzedor::logging {

namespace {

std::terminate_handler previousTerminate = nullptr;
QtMessageHandler previousMessageHandler = nullptr;

[[noreturn]] void onTerminate() {
    const std::exception_ptr current = std::current_exception();
    QString error =
        current ? exceptionText(current) : QStringLiteral("std::terminate called without an exception");
    fatal(QStringLiteral("Unhandled Exception"), error, captureStackTrace());
    // Comes after the record because a terminate handler must not return; std::abort covers the
    // case of having no previous one.
    if (previousTerminate != nullptr) {
        previousTerminate();
    }
    std::abort();
}

QString messageWithOrigin(const QMessageLogContext& context, const QString& message) {
    // Qt leaves the file null when no origin was recorded; otherwise the result reads like "text
    // (main.cpp:12, run)", with the function left out when it is null.
    if (context.file == nullptr) {
        return message;
    }
    return message + QStringLiteral(" (") + QString::fromUtf8(context.file) + QLatin1Char(':') +
           QString::number(context.line) +
           (context.function ? QStringLiteral(", ") + QString::fromUtf8(context.function) : QString()) +
           QLatin1Char(')');
}

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (previousMessageHandler != nullptr) {
        previousMessageHandler(type, context, message);
    }
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        fatal(message, messageWithOrigin(context, message), captureStackTrace());
    }
}

} // namespace

QString exceptionText(const std::exception_ptr& error) {
    // Rethrowing is the way to get at the exception's type. The pointer must not be null, which
    // onTerminate checks before calling.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

void installErrorHooks() {
    // A second installation would make the hooks call themselves as their own predecessors.
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    previousTerminate = std::set_terminate(onTerminate);
    previousMessageHandler = qInstallMessageHandler(onQtMessage);
}

} // namespace ruzedor::logging
