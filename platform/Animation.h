#pragma once
// A property animation of one floating-point value, driven by Qt's animation
// timer on the main thread. It writes each new value through a setter, so a
// control can repaint or move itself as the value changes.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QVariantAnimation>
#include <functional>

class TFloatAnimation : public QObject {
    Q_OBJECT
public:
    enum class Interpolation { Linear, Sinusoidal };
    using Setter = std::function<void(double)>;

    TFloatAnimation(QObject* parent, Setter setter, double startValue, double stopValue, int durationMs,
                    bool loop, bool autoReverse, Interpolation interpolation);
    // Animates a Qt property of Target (any property that takes a double).
    TFloatAnimation(QObject* parent, QObject* target, const QByteArray& property, double startValue,
                    double stopValue, int durationMs, bool loop, bool autoReverse, Interpolation interpolation);

    bool Enabled() const { return m_enabled; }
    // A change to true starts from the start value (the stop value when
    // Inverse); a change to false stops where the value is. Setting the value
    // the animation already has does nothing. A finished run stays enabled.
    void SetEnabled(bool enabled);

    // Inverse runs go from the stop value back to the start value; the change
    // applies from the next start.
    bool Inverse() const { return m_inverse; }
    void SetInverse(bool inverse) { m_inverse = inverse; }

    bool Running() const;
    // Holds an enabled animation where it is, or lets it go on from there;
    // Enabled does not change.
    void SetPaused(bool paused);
    // The value last written through the setter; the start value before any run.
    double CurrentValue() const { return m_current; }

private:
    // Phase runs 0..1 over one run, or over there-and-back when auto-reversing.
    void ApplyPhase(double phase);

    Setter m_setter;
    double m_startValue;
    double m_stopValue;
    bool m_autoReverse;
    Interpolation m_interpolation;
    bool m_enabled = false;
    bool m_inverse = false;
    double m_current;
    QVariantAnimation m_clock;
};
