#include "platform/Animation.h"
#include "SteppedAnimationClock.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {
using Interpolation = TFloatAnimation::Interpolation;

struct Recorder {
    std::vector<double> values;
    TFloatAnimation::Setter Setter()
    {
        return [this](double v) { values.push_back(v); };
    }
};

// The animations run on a clock the test moves, so what they write depends on
// the time they were given, never on how busy the machine is.
class FloatAnimation : public testing::Test {
protected:
    // Steps the clock until Animation stops; false if it still runs after
    // far more steps than its run needs.
    bool RunOut(const TFloatAnimation& animation, int stepMs)
    {
        for (int step = 0; step < 1000 && animation.Running(); ++step)
            clock.Step(stepMs);
        return !animation.Running();
    }

    SteppedAnimationClock clock;
};
}

TEST_F(FloatAnimation, EnablingStartsFromTheStartValueAndAFinishedRunStaysEnabled)
{
    Recorder seen;
    TFloatAnimation slide(nullptr, seen.Setter(), 280, 50, 150, false, false, Interpolation::Linear);
    EXPECT_FALSE(slide.Enabled());
    EXPECT_TRUE(seen.values.empty());

    slide.SetEnabled(true);
    ASSERT_FALSE(seen.values.empty());
    EXPECT_EQ(seen.values.front(), 280);
    clock.Step(75);
    EXPECT_EQ(slide.CurrentValue(), 165);
    ASSERT_TRUE(RunOut(slide, 10));
    EXPECT_TRUE(slide.Enabled());
    EXPECT_EQ(slide.CurrentValue(), 50);
    EXPECT_EQ(seen.values.back(), 50);
    EXPECT_TRUE(std::is_sorted(seen.values.rbegin(), seen.values.rend()));
}

TEST_F(FloatAnimation, EnablingAgainChangesNothingAndDisablingStopsWhereItIs)
{
    Recorder seen;
    TFloatAnimation turn(nullptr, seen.Setter(), 0, 360, 2000, true, false, Interpolation::Linear);
    turn.SetEnabled(true);
    clock.Step(100);
    EXPECT_EQ(turn.CurrentValue(), 18);
    turn.SetEnabled(true);
    EXPECT_TRUE(turn.Running());
    EXPECT_EQ(turn.CurrentValue(), 18);
    clock.Step(100);
    EXPECT_EQ(turn.CurrentValue(), 36); // went on, not again from the start

    turn.SetEnabled(false);
    EXPECT_FALSE(turn.Running());
    const size_t writes = seen.values.size();
    clock.Step(60);
    EXPECT_EQ(seen.values.size(), writes);
    EXPECT_EQ(turn.CurrentValue(), seen.values.back());

    // The next start is from the start value again.
    turn.SetEnabled(true);
    EXPECT_EQ(turn.CurrentValue(), 0);
}

TEST_F(FloatAnimation, InverseRunsFromTheStopValueBackToTheStartValue)
{
    QObject panel;
    panel.setProperty("y", 0.0);
    TFloatAnimation drop(&panel, &panel, "y", -100, 0, 150, false, false, Interpolation::Linear);
    drop.SetInverse(true);
    drop.SetEnabled(true);
    EXPECT_EQ(panel.property("y").toDouble(), 0);
    clock.Step(75);
    EXPECT_EQ(panel.property("y").toDouble(), -50);
    ASSERT_TRUE(RunOut(drop, 10));
    EXPECT_EQ(panel.property("y").toDouble(), -100);
}

// There in the run's time, back in as much again, easing the same way both ways.
TEST_F(FloatAnimation, AutoReverseGoesThereAndBack)
{
    for (Interpolation interpolation : {Interpolation::Linear, Interpolation::Sinusoidal}) {
        SCOPED_TRACE(static_cast<int>(interpolation));
        Recorder seen;
        TFloatAnimation pulse(nullptr, seen.Setter(), 0, 3, 200, false, true, interpolation);
        pulse.SetEnabled(true);
        ASSERT_TRUE(RunOut(pulse, 20));
        // The first value, then one for every 20 ms of 400.
        ASSERT_EQ(seen.values.size(), 21u);
        EXPECT_EQ(seen.values.front(), 0);
        EXPECT_EQ(seen.values.back(), 0);
        EXPECT_DOUBLE_EQ(seen.values[10], 3);
        EXPECT_TRUE(std::is_sorted(seen.values.begin(), seen.values.begin() + 11));
        for (size_t i = 0; i <= 10; ++i)
            EXPECT_NEAR(seen.values[i], seen.values[20 - i], 1e-9) << "at " << 20 * i << " ms from either end";
    }
}
