/*
 * Fills the file-call table with lambdas that forward directly to the POSIX calls and std::rename.
 * constinit makes chiamateFile a copy of that table before any dynamic initialization runs.
 */
#include "platform/ChiamateFile.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

constexpr ChiamateFile kChiamateDiSistema{
    [](const char* percorso, int modo, mode_t permessi) {
        return ::open(percorso, modo, permessi);
    },
    [](int fd, const void* dati, size_t quanti) { return ::write(fd, dati, quanti); },
    [](int fd) { return ::fsync(fd); },
    [](int fd) { return ::close(fd); },
    [](const char* da, const char* a) { return std::rename(da, a); },
    [](const char* esistente, const char* nuovo) { return ::link(esistente, nuovo); },
    [](const char* percorso) { return ::unlink(percorso); },
};

constinit ChiamateFile chiamateFile = kChiamateDiSistema;
