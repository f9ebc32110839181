/*
 * PopupMenu describes a menu's visible items to the installed pop-up service, waits for the name
 * the service returns and runs that item's click. MenuPopupQt is the on-screen service: it builds
 * a QMenu at the pointer and returns the name stored in the chosen action.
 */
#include "platform_widgets/PopupMenu.h"

#include "platform/MenuPopup.h"
#include "platform_widgets/Menu.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>

void PopupMenu(Menu& menu) {
    RichiestaMenuPopup richiesta{menu.Name(), {}};
    for (const Menu* voce : menu.voci()) {
        if (!voce->Visible()) continue;
        richiesta.voci.push_back(
            {voce->Name(), voce->Caption(), voce->Enabled(), voce->Checked(), voce->eSeparatore()});
    }
    const QString scelta = ServizioMenuPopup::attuale().mostra(richiesta);
    // An empty name means the pop-up closed without a choice.
    if (scelta.isEmpty()) return;
    // Copied first: a Click handler may change the menu.
    const std::vector<Menu*> voci = menu.voci();
    for (Menu* voce : voci) {
        // Items are matched by name, and the first match wins.
        if (voce->Name() == scelta) {
            voce->click();
            return;
        }
    }
}

namespace {

class MenuPopupQt : public MenuPopupService {
public:
    QString mostra(const RichiestaMenuPopup& richiesta) override {
        QMenu popup(QApplication::activeWindow());
        popup.setObjectName(richiesta.menu);
        popup.setSeparatorsCollapsible(false);
        for (const VoceMenuPopup& voce : richiesta.voci) {
            if (voce.separatore) {
                popup.addSeparator();
                continue;
            }
            QAction* azione = popup.addAction(voce.caption);
            azione->setData(voce.nome);
            azione->setEnabled(voce.abilitata);
            // Only a checked item is made checkable, so unchecked items show no check box.
            azione->setCheckable(voce.spuntata);
            azione->setChecked(voce.spuntata);
        }
        const QAction* scelta = popup.exec(QCursor::pos());
        // exec returns null when the pop-up is dismissed, which gives the empty name.
        return scelta ? scelta->data().toString() : QString();
    }
};

} // namespace

MenuPopupService& menuPopupQt() {
    static MenuPopupQt popup;
    return popup;
}
