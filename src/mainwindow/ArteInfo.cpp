/*
 * Paints pictures with QPainter at any given size: a layered landscape, a name plate and a check
 * mark. paesaggioInfo calls cielo, colline, strada and corridore in that order, and each draws
 * over the previous one, so the sky must come first and the runner last. Every coordinate is a
 * fraction of the width or height, so the scene scales with the pixmap. The plate and the check
 * start from a transparent pixmap; the landscape needs none because the sky covers it whole.
 */
#include "mainwindow/ArteInfo.h"

#include "mainwindow/AspettoScheda.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

void cielo(QPainter& p, QSizeF d) {
    QLinearGradient sfumatura(0, 0, 0, d.height());
    sfumatura.setColorAt(0, QColor(120, 180, 235));
    // The sky goes from blue at the top to pale at 60% of the height and stays pale below.
    sfumatura.setColorAt(0.6, QColor(235, 245, 255));
    p.fillRect(QRectF(QPointF(0, 0), d), sfumatura);
    // NoPen stays set for colline and strada, so their fills are drawn without outlines.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 80));
    // The sun sits at 55% of the height with a radius of 9%, so it reaches down to 64%. The hills
    // painted next hide its lower part.
    p.drawEllipse(QPointF(d.width() * 0.82, d.height() * 0.55), d.height() * 0.09,
                  d.height() * 0.09);
}

void colline(QPainter& p, QSizeF d) {
    const qreal w = d.width(), h = d.height();
    // Each hill outline is closed down to both bottom corners so that it fills the whole area
    // below the ridge.
    QPainterPath lontane(QPointF(0, h * 0.62));
    lontane.cubicTo(w * 0.25, h * 0.50, w * 0.45, h * 0.70, w * 0.7, h * 0.58);
    lontane.cubicTo(w * 0.85, h * 0.52, w * 0.95, h * 0.6, w, h * 0.6);
    lontane.lineTo(w, h);
    lontane.lineTo(0, h);
    p.setBrush(QColor(120, 170, 110));
    p.drawPath(lontane);
    QPainterPath vicine(QPointF(0, h * 0.75));
    vicine.cubicTo(w * 0.3, h * 0.68, w * 0.6, h * 0.82, w, h * 0.72);
    vicine.lineTo(w, h);
    vicine.lineTo(0, h);
    p.setBrush(QColor(80, 140, 70));
    p.drawPath(vicine);
}

// The road narrows towards the hills.
void strada(QPainter& p, QSizeF d) {
    const qreal w = d.width(), h = d.height();
    // The road runs from the bottom edge up to a strip only 2% of the width wide at 66% of the
    // height, which gives the narrowing.
    QPainterPath via(QPointF(w * 0.05, h));
    via.cubicTo(w * 0.25, h * 0.88, w * 0.5, h * 0.8, w * 0.62, h * 0.66);
    via.lineTo(w * 0.64, h * 0.66);
    via.cubicTo(w * 0.58, h * 0.82, w * 0.45, h * 0.92, w * 0.4, h);
    via.closeSubpath();
    p.setBrush(QColor(200, 190, 170));
    p.drawPath(via);
}

void corridore(QPainter& p, QSizeF d) {
    // The figure is 20% of the picture's height, and every limb offset is a fraction of that. The
    // hip stands on the road at 44% of the width and 78% of the height.
    const qreal h = d.height() * 0.2;
    const QPointF anca(d.width() * 0.44, d.height() * 0.78);
    const QPointF collo = anca + QPointF(h * 0.12, -h * 0.45);
    QPen linea(QColor(200, 40, 40), h * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(linea);
    p.drawLine(anca, collo);
    // Legs first, then the two arms from just below the neck.
    p.drawPolyline(
        QPolygonF{anca + QPointF(-h * 0.3, h * 0.45), anca + QPointF(-h * 0.1, h * 0.2), anca});
    p.drawPolyline(
        QPolygonF{anca, anca + QPointF(h * 0.2, h * 0.2), anca + QPointF(h * 0.15, h * 0.48)});
    p.drawPolyline(QPolygonF{collo + QPointF(0, h * 0.05), collo + QPointF(-h * 0.2, h * 0.2),
                             collo + QPointF(-h * 0.3, h * 0.05)});
    p.drawPolyline(QPolygonF{collo + QPointF(0, h * 0.05), collo + QPointF(h * 0.2, h * 0.18),
                             collo + QPointF(h * 0.32, h * 0.02)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 180, 140));
    p.drawEllipse(collo + QPointF(h * 0.05, -h * 0.13), h * 0.1, h * 0.1);
}

} // namespace

QPixmap paesaggioInfo(QSize dimensione) {
    QPixmap immagine(dimensione);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF d = dimensione;
    cielo(p, d);
    colline(p, d);
    strada(p, d);
    corridore(p, d);
    return immagine;
}

QPixmap targaInfo(QSize dimensione) {
    QPixmap immagine(dimensione);
    // Transparent, so the corners outside the rounded border show what lies beneath.
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel so that the 2-pixel pen is not clipped at the edges.
    const QRectF bordo = QRectF(immagine.rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(principale::kBluValori, 2));
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRoundedRect(bordo, 8, 8);
    QFont nome(QStringLiteral("Times New Roman"));
    // The name takes 42% of the plate height inside its top 65%; the subtitle takes 18% in the 30%
    // below.
    nome.setPixelSize(qRound(bordo.height() * 0.42));
    nome.setBold(true);
    p.setFont(nome);
    const QRectF alto(bordo.left(), bordo.top(), bordo.width(), bordo.height() * 0.65);
    p.drawText(alto, Qt::AlignCenter, QStringLiteral("Vorlendario"));
    QFont sotto = nome;
    sotto.setBold(false);
    sotto.setItalic(true);
    sotto.setPixelSize(qRound(bordo.height() * 0.18));
    p.setFont(sotto);
    p.setPen(QColor(128, 0, 0));
    const QRectF basso(bordo.left(), alto.bottom(), bordo.width(), bordo.height() * 0.3);
    p.drawText(basso, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Il diario della corsa"));
    return immagine;
}

QPixmap spuntaInfo(int lato) {
    QPixmap immagine(lato, lato);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is 18% of the side wide, and the points stay between 15% and 85% of it, so the round
    // caps remain inside the pixmap.
    p.setPen(QPen(QColor(0, 140, 0), lato * 0.18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(
        QPolygonF{{lato * 0.15, lato * 0.55}, {lato * 0.4, lato * 0.8}, {lato * 0.85, lato * 0.2}});
    return immagine;
}
