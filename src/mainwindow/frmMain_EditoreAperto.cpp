#include "mainwindow/frmMain.h"

#include "platform_widgets/GestoreFocus.h"

#include <algorithm>
#include <vector>

// The controls that keep an editor of the card open while they hold the
// focus: losing it closes the editor and hands its value to the card.
std::vector<const Controllo*> frmMain::controlliDegliEditori() {
    std::vector<const Controllo*> controlli = {
        &upMetri,        &upOraInizio,   &upOraFine,           &upCorridori,
        &upPeso,         &upRipetizioni, &upRipetizioniQuante, &upRipetizioniDistanza,
        &cmdListaKM,     &txtPercorso,   &txtLunghezza,        &txtModo,
        &txtFondo,       &txtTipo,       &txtStagione,         &txtTempoAtm,
        &txtTemperatura,
    };
    for (int n = 3; n <= 10; ++n)
        controlli.push_back(&txtNoteN(n));
    return controlli;
}

// Menus and the date arrows take no focus, so an editor still open has not
// handed over what it holds: it closes here as a click elsewhere would close
// it, with its checks and computations.
void frmMain::ChiudiEditoreAperto() {
    const Controllo* fuoco = GestoreFocus::attuale();
    if (!fuoco) return;
    const std::vector<const Controllo*> editori = controlliDegliEditori();
    if (std::find(editori.begin(), editori.end(), fuoco) != editori.end()) pctGiornoAnno.SetFocus();
}
