#pragma once

#include <string>

// Names each case of a parameterised test after its own `nome`, so that a
// failure says which row of the table failed.
inline constexpr auto nomeDelCaso = [](const auto& info) { return std::string(info.param.nome); };
