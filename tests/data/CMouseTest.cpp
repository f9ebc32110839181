/*
 * Tests that a CMouse, when destroyed, restores the pointer that showed before its first
 * SetPointer. It must change nothing if SetPointer was never called, and it must restore the
 * pointer even when an exception leaves its scope.
 */
#include "data/CMouse.h"
#include "Finti.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(CMouse, RimetteIlPrimoPuntatoreSalvato) {
    ServiziFinti servizi;
    servizi.puntatore.codice = vb::PuntatorePersonalizzato;
    {
        CMouse mouse;
        mouse.SetPointer(vb::PuntatoreClessidra);
        EXPECT_EQ(servizi.puntatore.codice, vb::PuntatoreClessidra);
        // A second SetPointer must not replace the saved pointer. Destruction therefore goes back
        // to PuntatorePersonalizzato, the last entry in the history.
        mouse.SetPointer(vb::PuntatoreDefault);
    }
    EXPECT_EQ(servizi.puntatore.storia,
              (std::vector<int>{vb::PuntatoreClessidra, vb::PuntatoreDefault,
                                vb::PuntatorePersonalizzato}));
}

TEST(CMouse, SenzaSetPointerNonCambiaNulla) {
    ServiziFinti servizi;
    { CMouse mouse; }
    EXPECT_TRUE(servizi.puntatore.storia.empty());
}

TEST(CMouse, RimetteIlPuntatoreAncheSeIlComandoFinisceConUnErrore) {
    ServiziFinti servizi;
    try {
        CMouse mouse;
        mouse.SetPointer(vb::PuntatoreClessidra);
        throw std::runtime_error("scrittura fallita");
    } catch (const std::runtime_error&) {
    }
    // The fake's pointer started as PuntatoreDefault in this test, so that is the value the
    // unwinding must restore.
    EXPECT_EQ(servizi.puntatore.codice, vb::PuntatoreDefault);
}
