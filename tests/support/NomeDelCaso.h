#pragma once

#include <ostream>
#include <string>

// Names each case of a parameterised test after its own `nome`, so that a
// failure says which row of the table failed.
inline constexpr auto nomeDelCaso = [](const auto& info) { return std::string(info.param.nome); };

// GoogleTest prints a case by its name rather than by its bytes.
template <typename Caso>
requires requires(const Caso& c) {
    std::string(c.nome);
}
void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nome;
}
