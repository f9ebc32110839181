#pragma once

#include <optional>

// Sets the screen's mouse pointer for the life of the object and puts back, when
// it is destroyed, the pointer that was there before the first SetPointer.
class CMouse {
public:
    CMouse() = default;
    ~CMouse();
    CMouse(const CMouse&) = delete;
    CMouse& operator=(const CMouse&) = delete;

    // 11 is the hourglass. Later calls change the pointer again but keep the first stored one.
    void SetPointer(long NuovoPuntatore);

private:
    std::optional<int> Puntatore;
};
