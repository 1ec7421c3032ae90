#pragma once
// The service when adverts are turned off: nothing is supported, so initialisation, every load and
// every show report that at once, and the game runs on without adverts.

#include "platform/ads/AdService.h"

namespace platform {

class NoAdService : public AdService {
public:
    bool isSupported() const override { return false; }
    void initialize(const std::string& gameId, bool testMode, AdInitListener* listener) override;
    void load(const std::string& placement, AdLoadListener* listener) override;
    void show(const std::string& placement, AdShowListener* listener) override;
    void forget(const void*) override {}
};

} // namespace platform
