#pragma once
// Time for every animation of the process, moved on only by the test: each
// step advances the running animations by exactly that much, however late
// the machine gets round to it. Qt's own clock goes back in place when this
// one goes.
#include <QAnimationDriver>
#include <QCoreApplication>
#include <QVariantAnimation>

class SteppedAnimationClock : public QAnimationDriver {
public:
    SteppedAnimationClock()
    {
        install();
        // Qt sets its animation time from the wall clock whenever its clock
        // starts; an animation that runs all along keeps it from stopping,
        // so every other animation counts from its first step exactly. The
        // step of no time takes up whatever the start itself counted.
        m_keepRunning.setStartValue(0.0);
        m_keepRunning.setEndValue(1.0);
        m_keepRunning.setDuration(1000);
        m_keepRunning.setLoopCount(-1);
        m_keepRunning.start();
        Step(0);
    }
    ~SteppedAnimationClock() override
    {
        m_keepRunning.stop();
        uninstall();
    }
    SteppedAnimationClock(const SteppedAnimationClock&) = delete;
    SteppedAnimationClock& operator=(const SteppedAnimationClock&) = delete;

    // Lets animations that were just started join in, then moves them on by
    // Ms. Qt starts them through the event queue, in up to two hops, each
    // posted while the one before is delivered.
    void Step(int ms)
    {
        for (int hop = 0; hop < 2; ++hop)
            QCoreApplication::sendPostedEvents();
        m_elapsed += ms;
        if (isRunning())
            advance();
    }

    qint64 elapsed() const override { return m_elapsed; }

protected:
    // Counts from its start, as Qt's own clock does.
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_elapsed = 0;
    QVariantAnimation m_keepRunning;
};
