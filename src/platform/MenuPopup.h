#pragma once

#include "platform/Servizio.h"

#include <QString>
#include <vector>

// A pop-up menu as it is offered to the user: the items that are visible, in
// order, and which of them can be chosen.
struct VoceMenuPopup {
    QString nome;
    QString caption; // "&" marks the access key
    bool abilitata = true;
    bool spuntata = false;
    bool separatore = false;
};

struct RichiestaMenuPopup {
    QString menu;
    std::vector<VoceMenuPopup> voci;
};

class MenuPopupService {
public:
    virtual ~MenuPopupService() = default;
    // Shows the menu at the mouse pointer until the user chooses or dismisses
    // it; returns the name of the item chosen, or the empty text.
    virtual QString mostra(const RichiestaMenuPopup& richiesta) = 0;
};

using ServizioMenuPopup = Servizio<MenuPopupService>;
