#pragma once
// Engine services looked up by type (camera, renderer, mixer, store, ads): each back end provides its
// own, and a headless or null one stands in where there is no window, sound card or network.

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

class Services {
    struct Entry {
        const std::type_info* type = nullptr;
        void* service = nullptr;
    };

    // Parts of a frame ask for services many times over, among a dozen of them: the type's own record
    // is almost always the very one stored, so its address is compared before its name.
    template <class Entries> static auto* entryIn(Entries& entries, const std::type_info& type) {
        auto found =
            std::find_if(entries.begin(), entries.end(), [&type](const Entry& e) { return e.type == &type; });
        if (found == entries.end()) {
            found = std::find_if(entries.begin(), entries.end(),
                                 [&type](const Entry& e) { return *e.type == type; });
        }
        return found != entries.end() ? &*found : nullptr;
    }

public:
    /// Makes a service available (not owned); a later call for the same type replaces it.
    template <class T> void provide(T* service) {
        if (Entry* entry = entryIn(entries_, typeid(T))) {
            entry->service = service;
        } else {
            entries_.push_back({&typeid(T), service});
        }
    }
    /// The service of that type, or nullptr when none was provided.
    template <class T> T* find() const {
        const Entry* entry = entryIn(entries_, typeid(T));
        return entry != nullptr ? static_cast<T*>(entry->service) : nullptr;
    }
    /// Removes the service of that type.
    template <class T> void remove() {
        if (Entry* entry = entryIn(entries_, typeid(T))) {
            std::swap(*entry, entries_.back());
            entries_.pop_back();
        }
    }

private:
    std::vector<Entry> entries_;
};

} // namespace platform
