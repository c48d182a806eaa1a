#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace qs {

/// A pointer to a member with its type erased, to compare and to keep beside others of different types.
class MemberId {
public:
    MemberId() = default;

    template <class M, class C> MemberId(M C::*member)
    {
        static_assert(sizeof member <= sizeof bytes);
        std::memcpy(bytes.data(), &member, sizeof member);
    }

    template <class Pointer> Pointer As() const
    {
        Pointer member;
        std::memcpy(&member, bytes.data(), sizeof member);
        return member;
    }

    bool operator==(const MemberId&) const = default;

private:
    std::array<std::byte, 2 * sizeof(void*)> bytes{};
};

} // namespace qs
