#pragma once
// Engine services looked up by type (camera, renderer, mixer, store, ads): each back end provides its
// own, and a headless or null one stands in where there is no window, sound card or network.

#include <typeindex>
#include <unordered_map>

namespace platform {

class Services {
public:
    /// Makes a service available (not owned); a later call for the same type replaces it.
    template <class T> void provide(T* service) { entries_[std::type_index(typeid(T))] = service; }
    /// The service of that type, or nullptr when none was provided.
    template <class T> T* find() const {
        const auto it = entries_.find(std::type_index(typeid(T)));
        return it == entries_.end() ? nullptr : static_cast<T*>(it->second);
    }
    /// Removes the service of that type.
    template <class T> void remove() { entries_.erase(std::type_index(typeid(T))); }

private:
    std::unordered_map<std::type_index, void*> entries_;
};

} // namespace platform
