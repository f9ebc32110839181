#pragma once

#include <csignal>
#include <sys/resource.h>

// Caps the size of every file the process writes for the life of the object, so
// that a save fails part way even when the tests run as root.
class ScritturaLimitata {
public:
    explicit ScritturaLimitata(rlim_t byte) {
        getrlimit(RLIMIT_FSIZE, &vecchioLimite_);
        vecchioSegnale_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit nuovo{byte, vecchioLimite_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nuovo);
    }
    ~ScritturaLimitata() {
        setrlimit(RLIMIT_FSIZE, &vecchioLimite_);
        std::signal(SIGXFSZ, vecchioSegnale_);
    }
    ScritturaLimitata(const ScritturaLimitata&) = delete;
    ScritturaLimitata& operator=(const ScritturaLimitata&) = delete;

private:
    rlimit vecchioLimite_{};
    void (*vecchioSegnale_)(int) = SIG_DFL;
};
