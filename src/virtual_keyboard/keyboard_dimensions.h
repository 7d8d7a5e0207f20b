#pragma once

// What the virtual keyboard's flash holds: the 86-key split in a 6 x 18 matrix, 8 layers, 8 macros.
namespace ruzedor::vk {

inline constexpr int matrixRows = 6;
inline constexpr int matrixCols = 18;
inline constexpr int keymapLength = matrixRows * matrixCols;
inline constexpr int layerCount = 8;
inline constexpr int macroCount = 8;
inline constexpr int macroBindingsMax = 32;
inline constexpr int bleProfileCount = 5;

} // namespace ruzedor::vk
