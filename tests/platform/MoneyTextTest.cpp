// Amounts of money as the shop and the lobby write them: a dollar sign, then the digits grouped in
// thousands, for every length of the last group and at both ends of the range.

#include "platform/ui/PrefixedNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

struct MoneyCase {
    std::int64_t amount;
    const char* shown;
};

class MoneyTextTest : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyTextTest, GroupsTheDigitsInThousands) {
    EXPECT_EQ(moneyText(GetParam().amount).resolve(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, MoneyTextTest,
    ::testing::Values(MoneyCase{0, "$0"}, MoneyCase{7, "$7"}, MoneyCase{150, "$150"}, MoneyCase{999, "$999"},
                      MoneyCase{1000, "$1,000"}, MoneyCase{89999, "$89,999"}, MoneyCase{328050, "$328,050"},
                      MoneyCase{13122000, "$13,122,000"}, MoneyCase{-50, "-$50"}, MoneyCase{-1500, "-$1,500"},
                      MoneyCase{std::numeric_limits<std::int64_t>::max(), "$9,223,372,036,854,775,807"},
                      MoneyCase{std::numeric_limits<std::int64_t>::min(), "-$9,223,372,036,854,775,808"}));

} // namespace
