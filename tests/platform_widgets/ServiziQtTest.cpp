#include "FinestraAttiva.h"
#include "NomeDelCaso.h"
#include "platform/DialogoFile.h"
#include "platform/MessageBox.h"
#include "platform_widgets/QtServizi.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QList>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct CasoModale {
    const char* nome;
    std::function<void()> apri; // opens the box and waits for it to close
};

class RitornoDopoIlModale : public testing::TestWithParam<CasoModale> {};

// A window that is not active gets no focus events: after a message box or a
// file dialog its controls would lose their LostFocus and Validate.
TEST_P(RitornoDopoIlModale, LaFinestraAttivaTornaAttivaQuandoSiChiude) {
    QWidget finestra;
    mostraAttiva(finestra);
    ASSERT_TRUE(finestra.isActiveWindow());
    QTimer::singleShot(0, [] {
        if (auto* modale = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modale->reject();
    });
    GetParam().apri();
    QApplication::processEvents();
    EXPECT_TRUE(finestra.isActiveWindow());
}

// A box that follows another at once (a question, then a message about the
// answer) stands over the same window, not in the middle of the screen, though
// the window has not been made active again yet.
TEST_P(RitornoDopoIlModale, DopoUnMessaggioStaSopraLaFinestraCheLoSolleva) {
    QWidget principale;
    mostraAttiva(principale);
    QWidget finestra;
    mostraAttiva(finestra);
    QList<QWidget*> genitori;
    const auto chiudiAllApertura = [&genitori] {
        QTimer::singleShot(0, [&genitori] {
            auto* modale = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            genitori << (modale ? modale->parentWidget() : nullptr);
            if (modale) modale->reject();
        });
    };
    chiudiAllApertura();
    messaggiQt().mostra(QStringLiteral("SALVARE ?"), vb::OKCancel, {});
    chiudiAllApertura();
    GetParam().apri();
    EXPECT_EQ(genitori, QList<QWidget*>({&finestra, &finestra}));
    QApplication::processEvents();
    EXPECT_TRUE(finestra.isActiveWindow());
}

INSTANTIATE_TEST_SUITE_P(Modali, RitornoDopoIlModale,
                         testing::Values(CasoModale{"Messaggio",
                                                    [] {
                                                        messaggiQt().mostra(
                                                            QStringLiteral("MAX 12 MESI"),
                                                            vb::Exclamation, {});
                                                    }},
                                         CasoModale{"DialogoFile",
                                                    [] {
                                                        RichiestaDialogo r;
                                                        r.titolo = QStringLiteral("Apri");
                                                        r.cartellaIniziale = QDir::tempPath();
                                                        dialogoFileQt().mostra(r);
                                                    }}),
                         nomeDelCaso);

} // namespace
