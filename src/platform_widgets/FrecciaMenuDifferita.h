#pragma once

#include <QProxyStyle>

// A menu bar asks its style at once for the arrow it shows when its items do
// not fit, and the style reads that picture through Qt's image readers, which
// load every image format plug-in. The arrow is drawn only when the menu
// overflows, which a fixed-size window never does: this style hands out an
// icon that asks the default style for the real picture when first drawn, and
// passes everything else through unchanged.
class StileFrecciaDifferita : public QProxyStyle {
public:
    // Over the style given, or over the application's default one.
    explicit StileFrecciaDifferita(QStyle* base = nullptr);

    QIcon standardIcon(StandardPixmap quale, const QStyleOption* opzione,
                       const QWidget* widget) const override;
};

// Makes StileFrecciaDifferita the application's style. Needs a QApplication,
// before the first window is made.
void differisciFrecciaMenu();
