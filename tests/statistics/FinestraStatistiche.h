#pragma once

#include "DiarioStatistiche.h"
#include "Finti.h"
#include "data/Statistiche.h"
#include "platform_widgets/Finestre.h"
#include "statistics/frmStatistiche1.h"

#include <gtest/gtest.h>

// The statistics window loaded over the dozen days of the test diary, as a
// menu item of the main window leaves it after counting a field.
class FinestraStatistiche : public testing::Test {
protected:
    ServiziFinti servizi;
    frmStatistiche1* w = nullptr;

    void SetUp() override {
        scriviDiarioStatistiche();
        w = &Finestre::carica<frmStatistiche1>();
    }
    void TearDown() override { Finestre::scarica<frmStatistiche1>(); }

    void conta(CampoStatistica campo) {
        Module1::TitoloStatistica = Module1::TitoloDelCampo(campo);
        Module1::ContaFrequenze(campo);
        w->MostraRighe(Module1::TitoloStatistica, Module1::RigheStatistica(campo));
    }
};
