#pragma once
// Wraps a back end and gives every frame the headless run's fixed delta instead of the real time it
// took, so a window (or the browser's page) with the same seed plays exactly the run a headless start
// plays: the bot's per-run lines are the same.

#include "platform/app/FrameBackend.h"
#include "platform/app/HeadlessBackend.h"

#include <memory>

namespace platform {

class FixedDeltaBackend : public FrameBackend {
public:
    explicit FixedDeltaBackend(std::unique_ptr<FrameBackend> inner) : inner_(std::move(inner)) {}

    bool pumpEvents() override { return inner_->pumpEvents(); }
    InputSource& inputSource() override { return inner_->inputSource(); }
    /// The inner back end still measures its frame (its frame-time readout, its input's settling).
    float nextFrameDelta() override {
        inner_->nextFrameDelta();
        return kHeadlessFrameDelta;
    }
    bool focused() const override { return inner_->focused(); }
    void present(Engine& engine) override { inner_->present(engine); }
    void skip(Engine& engine) override { inner_->skip(engine); }
    void pace(int targetFrameRate) override { inner_->pace(targetFrameRate); }

private:
    std::unique_ptr<FrameBackend> inner_;
};

} // namespace platform
