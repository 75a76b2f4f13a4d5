#include "platform/Animation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {
using Interpolation = TFloatAnimation::Interpolation;

// Runs the event loop until Done or the limit; true when Done came first.
template <class F>
bool WaitFor(F done, int limitMs = 3000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void WaitMs(int ms)
{
    WaitFor([] { return false; }, ms);
}

struct Recorder {
    std::vector<double> values;
    TFloatAnimation::Setter Setter()
    {
        return [this](double v) { values.push_back(v); };
    }
};
}

TEST(FloatAnimation, EnablingStartsFromTheStartValueAndAFinishedRunStaysEnabled)
{
    Recorder seen;
    TFloatAnimation slide(nullptr, seen.Setter(), 280, 50, 150, false, false, Interpolation::Linear);
    EXPECT_FALSE(slide.Enabled());
    EXPECT_TRUE(seen.values.empty());

    slide.SetEnabled(true);
    ASSERT_FALSE(seen.values.empty());
    EXPECT_EQ(seen.values.front(), 280);
    ASSERT_TRUE(WaitFor([&] { return !slide.Running(); }));
    EXPECT_TRUE(slide.Enabled());
    EXPECT_EQ(slide.CurrentValue(), 50);
    EXPECT_EQ(seen.values.back(), 50);
    EXPECT_TRUE(std::is_sorted(seen.values.rbegin(), seen.values.rend()));
}

TEST(FloatAnimation, EnablingAgainChangesNothingAndDisablingStopsWhereItIs)
{
    Recorder seen;
    TFloatAnimation turn(nullptr, seen.Setter(), 0, 360, 2000, true, false, Interpolation::Linear);
    turn.SetEnabled(true);
    WaitMs(100);
    const double reached = turn.CurrentValue();
    EXPECT_GT(reached, 0);
    turn.SetEnabled(true);
    EXPECT_TRUE(turn.Running());
    EXPECT_EQ(turn.CurrentValue(), reached);

    turn.SetEnabled(false);
    EXPECT_FALSE(turn.Running());
    const size_t writes = seen.values.size();
    WaitMs(60);
    EXPECT_EQ(seen.values.size(), writes);
    EXPECT_EQ(turn.CurrentValue(), seen.values.back());

    // The next start is from the start value again.
    turn.SetEnabled(true);
    EXPECT_EQ(turn.CurrentValue(), 0);
}

TEST(FloatAnimation, InverseRunsFromTheStopValueBackToTheStartValue)
{
    QObject panel;
    panel.setProperty("y", 0.0);
    TFloatAnimation drop(&panel, &panel, "y", -100, 0, 150, false, false, Interpolation::Linear);
    drop.SetInverse(true);
    drop.SetEnabled(true);
    EXPECT_EQ(panel.property("y").toDouble(), 0);
    ASSERT_TRUE(WaitFor([&] { return !drop.Running(); }));
    EXPECT_EQ(panel.property("y").toDouble(), -100);
}

TEST(FloatAnimation, AutoReverseGoesThereAndBack)
{
    for (Interpolation interpolation : {Interpolation::Linear, Interpolation::Sinusoidal}) {
        SCOPED_TRACE(static_cast<int>(interpolation));
        Recorder seen;
        TFloatAnimation pulse(nullptr, seen.Setter(), 0, 3, 200, false, true, interpolation);
        pulse.SetEnabled(true);
        ASSERT_TRUE(WaitFor([&] { return !pulse.Running(); }));
        EXPECT_EQ(seen.values.front(), 0);
        EXPECT_EQ(seen.values.back(), 0);
        const double peak = *std::max_element(seen.values.begin(), seen.values.end());
        EXPECT_GT(peak, 2.5);
        EXPECT_LE(peak, 3.0);
    }
}
