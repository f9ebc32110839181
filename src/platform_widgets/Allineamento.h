#pragma once

#include <Qt>

// Text alignment of labels and text boxes, by the codes the windows use.
namespace vb {
constexpr int AllineaSinistra = 0;
constexpr int AllineaDestra = 1;
constexpr int AllineaCentro = 2;
} // namespace vb

// The horizontal Qt alignment of a code; an unknown code is error 380.
Qt::Alignment allineamentoQt(int codice);
