#pragma once

// The launcher's own version: it picks the removal program of the same version.
namespace Versione {
constexpr int Maggiore = 4;
constexpr int Minore = 8;
constexpr int Revisione = 1;
} // namespace Versione
