#include "Module1.h"

void Module1::AzzeraScalariCondivisi() {
    TabellaNonSalvata = 0;
    TabellaScelta.clear();
    FileModificato = 0;
    GiornoAnno = 0;
    TabellaAttiva.clear();
    PercorsoCorrente.clear();
    CartellaDati.clear();
    RigaTabella = 0;
}
