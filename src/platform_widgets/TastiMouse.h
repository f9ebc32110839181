#pragma once

#include <Qt>

// Mouse buttons as the MouseUp events report them.
namespace vb {
constexpr int TastoSinistro = 1;
constexpr int TastoDestro = 2;
constexpr int TastoCentrale = 4;
} // namespace vb

int codiceTastoMouse(Qt::MouseButton tasto);
