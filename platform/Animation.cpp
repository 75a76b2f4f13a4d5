/*
 * TFloatAnimation runs a QVariantAnimation from 0 to 1 as a clock. Each value the clock emits goes
 * to ApplyPhase, which folds the phase for auto-reverse, flips it for Inverse, applies the easing
 * curve and writes the interpolated value through the setter. SetEnabled and SetPaused only stop,
 * start, pause or resume that clock.
 */
#include "platform/Animation.h"

#include <QEasingCurve>

TFloatAnimation::TFloatAnimation(QObject* parent, Setter setter, double startValue, double stopValue,
                                 int durationMs, bool loop, bool autoReverse, Interpolation interpolation)
    : QObject(parent),
      m_setter(std::move(setter)),
      m_startValue(startValue),
      m_stopValue(stopValue),
      m_autoReverse(autoReverse),
      m_interpolation(interpolation),
      m_current(startValue)
{
    // The clock only counts time; the shape of each leg is applied here, so an
    // auto-reversed run eases the same way there and back.
    m_clock.setStartValue(0.0);
    m_clock.setEndValue(1.0);
    // Each leg keeps the given length: an auto-reversed 300 ms animation runs the clock for 600
    // ms, 300 out and 300 back.
    m_clock.setDuration(autoReverse ? 2 * durationMs : durationMs);
    m_clock.setLoopCount(loop ? -1 : 1);
    connect(&m_clock, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& phase) { ApplyPhase(phase.toDouble()); });
}

TFloatAnimation::TFloatAnimation(QObject* parent, QObject* target, const QByteArray& property, double startValue,
                                 double stopValue, int durationMs, bool loop, bool autoReverse,
                                 Interpolation interpolation)
    : TFloatAnimation(
          parent,
          [target = QPointer<QObject>(target), property](double value) {
              // The QPointer turns null when the target is destroyed, so later ticks write
              // nothing.
              if (target)
                  target->setProperty(property.constData(), value);
          },
          startValue, stopValue, durationMs, loop, autoReverse, interpolation)
{
}

void TFloatAnimation::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    // Disabling stops the clock here, which is where the value stays; enabling then always starts
    // the clock from its beginning.
    m_clock.stop();
    if (!enabled)
        return;
    // Write the first value now, so nothing shows the old one until the
    // timer's first tick.
    ApplyPhase(0.0);
    m_clock.start();
}

bool TFloatAnimation::Running() const { return m_clock.state() == QAbstractAnimation::Running; }

void TFloatAnimation::SetPaused(bool paused)
{
    if (paused && m_clock.state() == QAbstractAnimation::Running)
        m_clock.pause();
    else if (!paused && m_clock.state() == QAbstractAnimation::Paused)
        m_clock.resume();
}

void TFloatAnimation::ApplyPhase(double phase)
{
    double progress = phase;
    if (m_autoReverse)
        progress = phase <= 0.5 ? 2.0 * phase : 2.0 - 2.0 * phase;
    if (m_inverse)
        progress = 1.0 - progress;
    const QEasingCurve curve(m_interpolation == Interpolation::Sinusoidal ? QEasingCurve::InOutSine
                                                                           : QEasingCurve::Linear);
    // With start 10, stop 20 and linear progress 0.25, the value is 12.5.
    m_current = m_startValue + (m_stopValue - m_startValue) * curve.valueForProgress(progress);
    if (m_setter)
        m_setter(m_current);
}
