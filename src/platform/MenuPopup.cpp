#include "platform/MenuPopup.h"

namespace {
// Without a screen nobody can choose: the menu is dismissed.
class MenuPopupSenzaSchermo : public MenuPopupService {
public:
    QString mostra(const RichiestaMenuPopup&) override { return {}; }
};
} // namespace

template <> MenuPopupService* Servizio<MenuPopupService>::predefinito() {
    static MenuPopupSenzaSchermo senzaSchermo;
    return &senzaSchermo;
}
