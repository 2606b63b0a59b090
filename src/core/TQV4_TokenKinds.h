// The two kinds of token that the library's own tokens are: a 'SETV' that asks for a change, and a 'CURV' that
// tells of one. A header of its own, so that a unit token does not bring the global modes' table with it.
#pragma once

#include "platform/srx/SZunSDSToken.h"

#include <cstdint>

template <std::uint32_t Id, class... Fields>
using SetToken = Token<TokenClass::kSet, Id, Fields...>;
template <std::uint32_t Id, class... Fields>
using CurrentToken = Token<TokenClass::kCurrent, Id, Fields...>;
