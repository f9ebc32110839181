#pragma once

#include "platform_widgets/Allineamento.h"
#include "platform_widgets/Controllo.h"
#include "platform_widgets/TastiMouse.h"

class QLabel;
class QWidget;

// A caption that the user cannot edit. The caption is shown whole, wrapped at
// blanks when it is wider than the label; a click raises Click when the left
// button is released over the label, a double click raises DblClick. A click
// on a label with any of these events first runs Validate of the control
// that has the focus, as a move would, and is dropped when it refuses.
class Label : public Controllo {
public:
    Label(QWidget* genitore, const QString& nome);

    QString Caption() const;
    void setCaption(const QString& testo);
    int Alignment() const { return allineamento_; }
    void setAlignment(int allineamento);
    // 0 transparent, 1 opaque with the back colour.
    void setBackStyle(int stile);

    Evento<> Click;
    Evento<> DblClick;
    Evento<int> MouseUp; // the button released: vb::TastoSinistro, ...

private:
    friend class EtichettaQt;
    QLabel* etichetta() const;
    bool lascia() const;

    int allineamento_ = vb::AllineaSinistra;
};
