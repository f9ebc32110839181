#pragma once

#include "platform/Servizio.h"

#include <QDate>
#include <QDateTime>

class OrologioService {
public:
    virtual ~OrologioService() = default;
    virtual QDate oggi() = 0;
    virtual QDateTime adesso() = 0;
};

using ServizioOrologio = Servizio<OrologioService>;

// Today's date of the system clock (or of the test's clock).
QDate Oggi();
// The date and time of day of the same clock.
QDateTime Adesso();
