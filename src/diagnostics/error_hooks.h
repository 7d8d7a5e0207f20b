#pragma once

#include <exception>
#include <QString>

namespace ruzedor::logging {

// Installs the process-wide hooks that turn otherwise unreported failures into fatal log records:
// - an exception that escapes to std::terminate is logged as "Unhandled Exception" with its text and the
//   stack, then the previous terminate handler runs (the default one aborts with the usual report);
// - Qt critical and fatal messages are first handed to the previous message handler (which prints them as
//   usual) and then logged with the message as summary, the message with its origin as error text and the
//   stack.
// Call once, early in main.
void installErrorHooks();

// The text form of an exception object: its what() for std::exception, a generic text otherwise.
QString exceptionText(const std::exception_ptr& error);

} // namespace ruzedor::logging
