#pragma once

#include <ostream>
#include <string>
#include <tuple>

// Names each case of a parameterised test after its own `nome`, so that a
// failure says which row of the table failed.
inline constexpr auto nomeDelCaso = [](const auto& info) { return std::string(info.param.nome); };

// The same for a test over two tables (testing::Combine): both names, joined.
inline constexpr auto nomeDellaCoppia = [](const auto& info) {
    return std::string(std::get<0>(info.param).nome) + "_" + std::get<1>(info.param).nome;
};

template <typename Caso>
concept CasoConNome = requires(const Caso& c) {
    std::string(c.nome);
};

// GoogleTest prints a case by its name rather than by its bytes. It finds the
// printer by the namespace of the case: the global one here, and the file's
// anonymous namespace, where most tables live, below.
template <CasoConNome Caso> void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nome;
}

namespace {
template <CasoConNome Caso> [[maybe_unused]] void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nome;
}
} // namespace
