#include "platform/Canvas.h"

#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {
// 72 dots per inch, so that one point is one pixel.
QImage Image72Dpi(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    const int dotsPerMeter = static_cast<int>(std::lround(72 / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::transparent);
    return image;
}

// Qt rounds a font's pixel size to a whole number, which would lay 15.2 out
// as 15. Text is therefore laid out ten times larger, unhinted so that it
// scales evenly, and scaled back down: sizes keep their first decimal.
constexpr qreal TextOversampling = 10;

QFont OversampledFont(const QFont& font)
{
    // At 72 dpi a point is a pixel, whichever of the two the font was given in.
    const qreal size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
    QFont large = font;
    large.setPixelSize(std::max(1, qRound(size * TextOversampling)));
    large.setHintingPreference(QFont::PreferNoHinting);
    return large;
}

QRectF Oversampled(const QRectF& rect)
{
    return QRectF(rect.topLeft() * TextOversampling, rect.bottomRight() * TextOversampling);
}
}

bool TCanvas::BeginScene()
{
    if (image_.isNull())
        return false;
    painter_.emplace();
    if (!painter_->begin(&image_)) {
        painter_.reset();
        return false;
    }
    painter_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    return true;
}

void TCanvas::EndScene()
{
    painter_.reset();
}

float TCanvas::Scale() const
{
    return static_cast<float>(image_.devicePixelRatio());
}

float TCanvas::TextWidth(const QString& text) const
{
    if (text.isEmpty())
        return 0;
    return static_cast<float>(QFontMetricsF(OversampledFont(font_)).horizontalAdvance(text) / TextOversampling);
}

float TCanvas::TextHeight(const QString& text) const
{
    // height() ignores the text, so the empty case must be caught here.
    if (text.isEmpty())
        return 0;
    return static_cast<float>(QFontMetricsF(OversampledFont(font_)).height() / TextOversampling);
}

void TCanvas::FillRect(const QRectF& rect, const QColor& color)
{
    Record({.kind = CanvasCall::Kind::FillRect, .rect = rect, .color = color});
    if (painter_)
        painter_->fillRect(rect, color);
}

void TCanvas::FillText(const QRectF& rect, const QString& text, const QColor& color)
{
    Record({.kind = CanvasCall::Kind::FillText, .rect = rect, .text = text,
            .fontSize = font_.pointSizeF(), .color = color});
    if (!painter_)
        return;
    painter_->save();
    painter_->scale(1 / TextOversampling, 1 / TextOversampling);
    painter_->setFont(OversampledFont(font_));
    painter_->setPen(color);
    painter_->drawText(Oversampled(rect), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter_->restore();
}

void TCanvas::DrawLine(const QPointF& from, const QPointF& to, qreal thickness, const QColor& color)
{
    Record({.kind = CanvasCall::Kind::DrawLine, .from = from, .to = to, .color = color,
            .thickness = thickness});
    if (!painter_)
        return;
    painter_->setPen(QPen(color, thickness));
    painter_->drawLine(QLineF(from, to));
}

void TCanvas::Record(const CanvasCall& call) const
{
    if (recorder_)
        recorder_(call);
}

void TBitmap::SetSize(int width, int height)
{
    image_ = Image72Dpi(width, height);
}
