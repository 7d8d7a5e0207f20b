#pragma once

namespace ruzedor::model {

// Builds one visitor from several lambdas, for std::visit over behavior values.
template <typename... Fs> struct Overloaded : Fs... { using Fs::operator()...; };

} // namespace ruzedor::model
