#pragma once

#include "platform/RuntimeError.h"

#include <array>

// A fixed array with the bounds Lo..Hi; an index outside them is error 9.
template <typename T, int Lo, int Hi> class VbArray {
public:
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;

    T& operator[](int i) { return dati_[offset(i)]; }
    const T& operator[](int i) const { return dati_[offset(i)]; }
    bool operator==(const VbArray&) const = default;

private:
    static std::size_t offset(int i) {
        if (i < Lo || i > Hi) sollevaErrore(Err::IndiceFuori);
        return static_cast<std::size_t>(i - Lo);
    }
    std::array<T, Hi - Lo + 1> dati_{};
};
