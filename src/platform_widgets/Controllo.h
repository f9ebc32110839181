#pragma once

#include "platform_widgets/Evento.h"

#include <QColor>
#include <QCursor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

// Layouts are given in twips; the screen shows 15 twips per pixel.
namespace vb {
constexpr int kTwipsPerPixel = 15;
} // namespace vb
constexpr int pixel(int twips) {
    return twips / vb::kTwipsPerPixel;
}

// What every control of a window has: a name, its own Visible and Enabled
// flags, a position in twips, colours, font, a mouse pointer, and the focus
// events. The control owns its widget.
class Controllo {
public:
    Controllo(QWidget* widget, QString nome);
    virtual ~Controllo();
    Controllo(const Controllo&) = delete;
    Controllo& operator=(const Controllo&) = delete;

    QWidget* widget() const { return widget_; }
    const QString& Name() const { return nome_; }

    // The control's own flag: true for a control of a window not yet shown.
    bool Visible() const { return visibile_; }
    void setVisible(bool visibile);
    bool Enabled() const { return abilitato_; }
    void setEnabled(bool abilitato);

    void Move(int left, int top, int width, int height);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void setBackColor(const QColor& colore);
    void setForeColor(const QColor& colore);
    void setFont(const QString& nome, double punti, bool grassetto = false);
    void setToolTipText(const QString& testo);

    // Moves the focus here; error 5 when the control is hidden, disabled or
    // cannot hold the focus.
    void SetFocus();
    bool haFocus() const;
    virtual bool puoAvereFocus() const { return false; }
    // Selects the whole value, where the control has text to select.
    virtual void selezionaValore() {}

    // Mouse pointer by code (0 default, 99 the custom picture of MouseIcon);
    // MouseIcon loads that picture from a cursor file (error 53 when it is
    // missing), shown while the pointer is 99.
    int MousePointer() const { return puntatore_; }
    void setMousePointer(int codice);
    void setMouseIcon(const QString& fileCursore);
    // A picture the window carries with it rather than reads from a file.
    void setMouseIcon(const QCursor& cursore);
    // The system's pointing hand as the custom pointer: what a control that
    // acts on a click shows.
    void setManina();

    // Whether moving the focus onto this control first runs Validate of the
    // control being left.
    bool CausesValidation() const { return convalida_; }
    void setCausesValidation(bool convalida) { convalida_ = convalida; }

    Evento<> GotFocus;
    Evento<> LostFocus;
    // Raised before the focus leaves for a control that causes validation;
    // setting Cancel keeps the focus here, and the click that would have
    // moved it is not carried out.
    Evento<bool&> Validate;

    // The control that a widget belongs to, or nullptr.
    static Controllo* di(const QWidget* widget);

protected:
    // Raises an event that comes from the user: an error that no handler
    // caught is reported under the control's name instead of ending the program.
    void daUtente(const std::function<void()>& evento) const;

private:
    void applicaPuntatore();

    QPointer<QWidget> widget_;
    QString nome_;
    bool visibile_ = true;
    bool abilitato_ = true;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int puntatore_ = 0;
    bool convalida_ = true;
    std::optional<QCursor> icona_;
};
