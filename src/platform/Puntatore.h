#pragma once

#include "platform/Servizio.h"

// The screen's mouse pointer, by the numeric codes the program uses.
namespace vb {
constexpr int PuntatoreDefault = 0;
constexpr int PuntatoreClessidra = 11;
constexpr int PuntatorePersonalizzato = 99;
} // namespace vb

class PuntatoreService {
public:
    virtual ~PuntatoreService() = default;
    virtual int attuale() = 0;
    virtual void imposta(int codice) = 0;
};

using ServizioPuntatore = Servizio<PuntatoreService>;
