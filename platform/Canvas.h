#pragma once
// A bitmap and its drawing surface. Sizes and positions are in layout units;
// the bitmap is 72 dpi, so a font's point size is its size in pixels and
// fractional sizes such as 15.2 keep their fraction.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

// One drawing call as the canvas received it, for tests that check positions
// exactly.
struct CanvasCall {
    enum class Kind { FillRect, FillText, DrawLine };
    Kind kind = Kind::FillRect;
    QRectF rect{};          // FillRect, FillText
    QPointF from{}, to{};   // DrawLine
    QString text{};         // FillText
    qreal fontSize = 0;     // FillText: the canvas font's point size
    QColor color{};
    qreal thickness = 0;    // DrawLine
};
using CanvasRecorder = std::function<void(const CanvasCall&)>;

class TCanvas {
public:
    explicit TCanvas(QImage& image) : image_(image) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Drawing happens between the two; false when the bitmap has no pixels
    // to draw on (never sized, or too large to allocate).
    bool BeginScene();
    void EndScene();

    QFont& Font() { return font_; }
    // Device pixels per layout unit.
    float Scale() const;

    // One line of text in the canvas font; both are 0 for an empty text.
    float TextWidth(const QString& text) const;
    float TextHeight(const QString& text) const;

    void FillRect(const QRectF& rect, const QColor& color);
    // The text's top-left corner at the rectangle's top-left corner, no wrap.
    void FillText(const QRectF& rect, const QString& text, const QColor& color);
    void DrawLine(const QPointF& from, const QPointF& to, qreal thickness, const QColor& color);

    void SetRecorder(CanvasRecorder recorder) { recorder_ = std::move(recorder); }

private:
    void Record(const CanvasCall& call) const;

    QImage& image_;
    QFont font_;
    std::optional<QPainter> painter_;
    CanvasRecorder recorder_;
};

class TBitmap {
public:
    TBitmap() = default;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // A new, transparent picture; the canvas's scene must be closed.
    void SetSize(int width, int height);

    TCanvas& Canvas() { return canvas_; }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    TCanvas canvas_{image_};
};
