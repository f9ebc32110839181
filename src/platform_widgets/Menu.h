#pragma once

#include "platform_widgets/Evento.h"

#include <QString>
#include <memory>
#include <vector>

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;
class QWidget;

// A menu of a window: a menu of the menu bar, an item in it, or a separator
// (caption "-"). Items are put into their menu from code, in order; a menu
// that is never shown in the bar can open as a pop-up (PopupMenu).
class Menu {
public:
    Menu(QString nome, const QString& caption);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    const QString& Name() const { return nome_; }
    QString Caption() const;
    void setCaption(const QString& caption);
    bool Enabled() const { return abilitato_; }
    void setEnabled(bool abilitato);
    // The item's own flag: a hidden item leaves no gap.
    bool Visible() const { return visibile_; }
    void setVisible(bool visibile);
    bool Checked() const { return spuntato_; }
    void setChecked(bool spuntato);
    // Chooses the item from anywhere in its window.
    void setShortcut(const QKeySequence& tasto);

    bool eSeparatore() const { return separatore_; }

    // Appends an item (or a separator) to this menu.
    void aggiungi(Menu& voce);
    const std::vector<Menu*>& voci() const { return voci_; }

    // The user chooses the item (mouse, access key or shortcut); nothing when
    // it is hidden or disabled. Tests act as the user through this.
    void click();

    QAction* azione() const { return azione_.get(); }
    QMenu* menu() const { return menu_.get(); }

    Evento<> Click;

private:
    void staccaDa(Menu* menu);

    QString nome_;
    bool separatore_;
    bool abilitato_ = true;
    bool visibile_ = true;
    bool spuntato_ = false;
    std::unique_ptr<QAction> azione_;
    std::unique_ptr<QMenu> menu_;
    std::vector<Menu*> voci_;
    Menu* contenitore_ = nullptr;
};

// The menu bar of a window. The window keeps it above its client area.
class BarraMenu {
public:
    explicit BarraMenu(QWidget* finestra);
    void aggiungi(Menu& menu);
    QMenuBar* widget() const { return barra_; }

private:
    QMenuBar* barra_;
};
