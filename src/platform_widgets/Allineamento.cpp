/*
 * Maps an alignment code to Qt's horizontal flag; any code other than the three known ones raises
 * the property-value error.
 */
#include "platform_widgets/Allineamento.h"

#include "platform/RuntimeError.h"

Qt::Alignment allineamentoQt(int codice) {
    switch (codice) {
    case vb::AllineaSinistra:
        return Qt::AlignLeft;
    case vb::AllineaDestra:
        return Qt::AlignRight;
    case vb::AllineaCentro:
        return Qt::AlignHCenter;
    default:
        sollevaErrore(Err::ValoreProprieta);
    }
}
