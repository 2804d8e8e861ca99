#pragma once

#include <type_traits>

// std::bit_cast, which the browser edition's C++ library lacks; both of our
// compilers provide the builtin it is made of.
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
constexpr To BitCast(const From& value) noexcept
{
    return __builtin_bit_cast(To, value);
}
