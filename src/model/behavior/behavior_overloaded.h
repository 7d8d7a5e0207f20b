#pragma once

namespace ruzedor::model {

// Builds one visitor from several lambdas, for std::visit over behavior values.
template <typename... Fs> struct Overloaded : Fs... { using Fs::operator()...; };
// Spelt out for compilers without class template argument deduction for aggregates (clang 14).
template <typename... Fs> Overloaded(Fs...) -> Overloaded<Fs...>;

} // namespace ruzedor::model
