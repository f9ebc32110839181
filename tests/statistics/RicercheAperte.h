#pragma once

#include "DiarioStatistiche.h"
#include "Finti.h"
#include "NomeDelCaso.h"
#include "platform_widgets/Finestre.h"
#include "statistics/frmGrafici.h"
#include "statistics/frmRicercheStatistiche.h"

#include <QApplication>
#include <QCoreApplication>
#include <gtest/gtest.h>

// The search window open and active on the statistics diary (a dozen days of
// 2024, 12 January shown), every service faked.
class RicercheAperte : public testing::Test {
protected:
    ServiziFinti servizi;
    frmRicercheStatistiche* f = nullptr;

    void SetUp() override {
        scriviDiarioStatistiche();
        f = &Finestre::mostra<frmRicercheStatistiche>();
        QApplication::setActiveWindow(f);
    }
    void TearDown() override {
        Finestre::scarica<frmRicercheStatistiche>();
        Finestre::scarica<frmGrafici>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
