#pragma once

#include "platform/Servizio.h"

#include <QDate>

class OrologioService {
public:
    virtual ~OrologioService() = default;
    virtual QDate oggi() = 0;
};

using ServizioOrologio = Servizio<OrologioService>;

// Today's date of the system clock (or of the test's clock).
QDate Oggi();
