// Random bytes as a pick-list file (".lsx").
#include "BancoLettore.h"
#include "data/ListaPrelievo.h"
#include "platform/GestioneErrori.h"

namespace {
QStringList voci; // the list the file fills, as the main window's list box would be
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t lunghezza) {
    static BancoLettore<QStringList> banco(
        {[](FileOutput& out) {
             ScriviListaPrelievo(out, {QStringLiteral("Strada"), QStringLiteral("Città € alta"),
                                       QString(), QStringLiteral("Sentiero di montagna")});
         },
         [](FileInput& in) {
             voci.clear();
             conRapporto(QStringLiteral("CaricaListaTipo"), [&] {
                 LeggiListaPrelievo(in, [](const QString& voce) { voci << voce; });
             });
         },
         [](FileOutput& out) { ScriviListaPrelievo(out, voci); }, &voci});
    return banco.esegui(dati, lunghezza);
}
