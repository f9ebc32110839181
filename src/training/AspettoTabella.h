#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QString>

// The looks of the editor's rows and start date.
namespace allenamento {

inline const QColor kBianco{255, 255, 255};
inline const QColor kGrigioFatto{128, 128, 128};    // text of a plan row already met
inline const QColor kGrigioModifica{192, 192, 192}; // a row edited since the last confirmation
inline const QColor kAzzurroMenu{128, 128, 255};    // the row under the row menu
inline const QColor kGiallo{255, 255, 0};           // the start date of the active table

// The system's colour for the text of a window.
inline QColor testoFinestra() {
    return QApplication::palette().color(QPalette::WindowText);
}

// The separators shown behind the repetition boxes of a row and the start-date boxes.
inline const QString kSeparatoriRipetizioni = QStringLiteral("       x              @      .  ");
inline const QString kSeparatoriData = QStringLiteral("      /      /    ");

} // namespace allenamento
