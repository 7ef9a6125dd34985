/*
 * Steps a throttle frame by frame and checks its signed speed, negative to the left, through
 * running up, reversing, releasing and changed limits.
 */
#include "car/physics/throttle.h"

#include <gtest/gtest.h>

namespace tw::car {
namespace {

double after(Throttle& throttle, int frames) {
    while (frames-- > 0) throttle.advance();
    return throttle.speed();
}

Throttle atFullSpeedToTheLeft() {
    Throttle throttle;
    throttle.setPower(true);
    EXPECT_EQ(after(throttle, 15), -150);
    EXPECT_EQ(after(throttle, 5), -160);
    return throttle;
}

TEST(Throttle, RunsDownBeforeItReverses) {
    Throttle throttle = atFullSpeedToTheLeft();
    throttle.setDirection(1);
    // Fifteen steps of 10 take -160 to -10, and one more reaches 0 before the speed turns
    // positive.
    EXPECT_EQ(after(throttle, 15), -10);
    EXPECT_EQ(after(throttle, 1), 0);
    EXPECT_EQ(after(throttle, 16), 160);
}

TEST(Throttle, CoastsDownInTheNewDirectionWhenReleasedDuringAReversal) {
    Throttle throttle = atFullSpeedToTheLeft();
    throttle.setDirection(1);
    EXPECT_EQ(after(throttle, 4), -120);
    throttle.setPower(false);
    // The sign flips at once, but the size only loses one step: -120 becomes 110.
    EXPECT_EQ(after(throttle, 1), 110);
    EXPECT_EQ(after(throttle, 20), 0);
}

TEST(Throttle, FollowsItsLimits) {
    Throttle throttle = atFullSpeedToTheLeft();
    throttle.setLimits(200, 40);
    EXPECT_EQ(after(throttle, 1), -200);
    throttle.setLimits(160, 10);
    // A lowered top speed applies within one frame, not in steps of 10.
    EXPECT_EQ(after(throttle, 1), -160);
    throttle.setLimits(-3840, 40);
    EXPECT_EQ(after(throttle, 1), -1);
}

}  // namespace
}  // namespace tw::car
