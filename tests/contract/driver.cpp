/*
 * Judges whether an optional reading lies within the driver's slack of an expected figure; a
 * missing reading fails.
 */
#include "driver.h"

#include <cstdlib>

namespace kestrune::contract {

::testing::AssertionResult near(const Driver& driver, std::optional<std::uint32_t> actual,
                                std::uint32_t expected, int extra) {
    if (!actual) return ::testing::AssertionFailure() << "no reading, expected " << expected;
    const long long slack = driver.slackMs() + (driver.real() ? extra : 0);
    // Widened to signed first: in unsigned arithmetic 98 minus 100 would wrap instead of being 2
    // off.
    const long long off = std::llabs((long long)*actual - (long long)expected);
    if (off <= slack) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "read " << *actual << ", expected " << expected << " within " << slack;
}

}  // namespace kestrune::contract
