// A comparable key for a member-function callback, so that scheduling the
// same method on the same node twice can be recognised.
#pragma once

#include <array>
#include <cstring>
#include <typeinfo>

namespace engine {

struct SelectorKey {
    std::array<unsigned char, 16> bytes{};
    const std::type_info* type = nullptr;

    template <class T, class R, class... A>
    static SelectorKey of(R (T::*method)(A...)) {
        static_assert(sizeof(method) <= 16, "member pointer larger than expected");
        SelectorKey key;
        std::memcpy(key.bytes.data(), &method, sizeof(method));
        key.type = &typeid(method);
        return key;
    }
    bool operator==(const SelectorKey& o) const {
        return bytes == o.bytes && (type == o.type || (type && o.type && *type == *o.type));
    }
};

}  // namespace engine
