#pragma once
// The on-screen log label: any code may append a line to it through the class-wide instance.

#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"

#include <string_view>

namespace platform {
class TextLabel;
}

namespace Menus {

class MyLogger : public platform::Behaviour, public platform::UniqueInstance<MyLogger> {
public:
    platform::TextLabel* text = nullptr;

    /// Adds t and a line break to the label.
    void Append(std::string_view t);

protected:
    void onCreate() override { registerInstance(this); }
    void onDestroy() override { clearInstance(this); }
};

} // namespace Menus
