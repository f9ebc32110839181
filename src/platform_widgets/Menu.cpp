/*
 * Each Menu owns a QAction that carries its caption, state and shortcut. aggiungi creates the
 * submenu on first use, adds the child's action to it and links parent and child both ways. The
 * destructor undoes these links, so neither side keeps a pointer to a destroyed Menu. Choosing the
 * action runs click, which restores the check state and raises Click. BarraMenu places top-level
 * menus in a window's QMenuBar.
 */
#include "platform_widgets/Menu.h"

#include "platform_widgets/Form.h"

#include "platform/GestioneErrori.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

Menu::Menu(QString nome, const QString& caption)
    : nome_(std::move(nome)), separatore_(caption == QStringLiteral("-")),
      azione_(std::make_unique<QAction>()) {
    azione_->setObjectName(nome_);
    if (separatore_)
        azione_->setSeparator(true);
    else
        azione_->setText(caption);
    // The lambda holds this, and the action that fires it is owned and destroyed by the same Menu.
    QObject::connect(azione_.get(), &QAction::triggered, [this] { click(); });
}

Menu::~Menu() {
    // Detaches the submenu first, so the action no longer refers to the QMenu that menu_ deletes
    // afterwards.
    if (menu_) azione_->setMenu(static_cast<QMenu*>(nullptr));
    if (contenitore_) contenitore_->staccaDa(this);
    for (Menu* voce : voci_)
        voce->contenitore_ = nullptr;
}

void Menu::staccaDa(Menu* voce) {
    voci_.erase(std::remove(voci_.begin(), voci_.end(), voce), voci_.end());
}

QString Menu::Caption() const {
    return separatore_ ? QStringLiteral("-") : azione_->text();
}

void Menu::setCaption(const QString& caption) {
    if (!separatore_) azione_->setText(caption);
}

void Menu::setEnabled(bool abilitato) {
    abilitato_ = abilitato;
    azione_->setEnabled(abilitato);
}

void Menu::setVisible(bool visibile) {
    visibile_ = visibile;
    azione_->setVisible(visibile);
}

void Menu::setChecked(bool spuntato) {
    spuntato_ = spuntato;
    azione_->setCheckable(spuntato);
    azione_->setChecked(spuntato);
}

void Menu::setShortcut(const QKeySequence& tasto) {
    azione_->setShortcut(tasto);
}

void Menu::aggiungi(Menu& voce) {
    if (!menu_) {
        menu_ = std::make_unique<QMenu>();
        menu_->setObjectName(nome_);
        // Two separators in a row are two lines, as designed.
        menu_->setSeparatorsCollapsible(false);
        azione_->setMenu(menu_.get());
    }
    menu_->addAction(voce.azione());
    voci_.push_back(&voce);
    voce.contenitore_ = this;
}

void Menu::click() {
    // Qt flips a checkable item by itself; the check mark changes only by code.
    azione_->setChecked(spuntato_);
    // Separators, hidden items and disabled items ignore the choice, including choices made from
    // tests.
    if (separatore_ || !visibile_ || !abilitato_) return;
    conRapporto(nome_, [this] { Click(); });
}

BarraMenu::BarraMenu(QWidget* finestra) : barra_(new QMenuBar(finestra)) {
    if (auto* form = dynamic_cast<Form*>(finestra)) form->impostaBarraMenu(barra_);
}

void BarraMenu::aggiungi(Menu& menu) {
    barra_->addAction(menu.azione());
}
