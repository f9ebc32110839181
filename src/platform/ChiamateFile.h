#pragma once

#include <sys/types.h>

// The system calls through which a file is written whole to the disk (the
// atomic replace and the copy of a damaged file). The program makes them
// through this table, one indirect call per system call and none per byte, so
// that a test can put in calls that fail as a disk does.
struct ChiamateFile {
    int (*apri)(const char* percorso, int modo, mode_t permessi);
    ssize_t (*scrivi)(int fd, const void* dati, size_t quanti);
    int (*sincronizza)(int fd);
    int (*chiudi)(int fd);
    int (*rinomina)(const char* da, const char* a);
    int (*collega)(const char* esistente, const char* nuovo);
    int (*cancella)(const char* percorso);
};

// The calls of the system.
extern const ChiamateFile kChiamateDiSistema;

// The calls in use: those of the system unless a test put others in.
extern ChiamateFile chiamateFile;
