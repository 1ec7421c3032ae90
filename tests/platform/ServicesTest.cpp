// Services by type: each type finds what was provided for it alone (not for a type derived from it),
// a later provide replaces it, and a removed or never provided one is not found.

#include "platform/core/Services.h"

#include <gtest/gtest.h>

namespace {

struct Mixer {};
struct Store {};
struct Ads {
    virtual ~Ads() = default;
};
struct HouseAds : Ads {};

TEST(Services, EachTypeFindsWhatWasProvidedForItAlone) {
    platform::Services services;
    Mixer mixer;
    Store store;
    Store otherStore;
    HouseAds house;
    EXPECT_EQ(services.find<Mixer>(), nullptr);
    services.provide(&mixer);
    services.provide(&store);
    services.provide(&house);
    EXPECT_EQ(services.find<Mixer>(), &mixer);
    EXPECT_EQ(services.find<Store>(), &store);
    EXPECT_EQ(services.find<HouseAds>(), &house);
    // Provided as the derived type only: the base is another service.
    EXPECT_EQ(services.find<Ads>(), nullptr);
    services.provide<Ads>(&house);
    EXPECT_EQ(services.find<Ads>(), &house);

    services.provide(&otherStore);
    EXPECT_EQ(services.find<Store>(), &otherStore);
    services.remove<Mixer>();
    EXPECT_EQ(services.find<Mixer>(), nullptr);
    EXPECT_EQ(services.find<Store>(), &otherStore);
    EXPECT_EQ(services.find<HouseAds>(), &house);
    EXPECT_EQ(services.find<Ads>(), &house);
    services.remove<Mixer>();
    services.provide(&mixer);
    EXPECT_EQ(services.find<Mixer>(), &mixer);
}

} // namespace
