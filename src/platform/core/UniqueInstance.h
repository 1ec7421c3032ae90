#pragma once
// The class-wide instance of a one-of-a-kind behaviour (the controller, the player, the score...).
// It is registered by the behaviour itself and cleared when that behaviour goes, so tests can build
// exactly the scene they need and tear it down again.

namespace platform {

template <class T> class UniqueInstance {
public:
    /// The registered instance, or nullptr while none exists.
    static inline T* Instance = nullptr;

protected:
    /// Makes self the class-wide instance.
    static void registerInstance(T* self) { Instance = self; }
    /// Clears the class-wide instance if it is still self.
    static void clearInstance(T* self) {
        if (Instance == self) {
            Instance = nullptr;
        }
    }
};

} // namespace platform
