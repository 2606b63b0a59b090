/*
 * Chooses a listener's registration flag by looking up its token id in the list that belongs to
 * its token class; whatever is not listed gets 1.
 */
#include "core/TQV4_TokenListeners.h"

#include "platform/srx/FourCC.h"

#include <algorithm>
#include <array>

namespace {
// The addresses whose listeners are registered with flag 0.
constexpr std::array kSetIdsWithFlag0 = {
    FourCC("QNSD"), FourCC("QNSF"), FourCC("QNKG"), FourCC("QNLG"), FourCC("BSGA"), FourCC("QNGR"), FourCC("QNCB"),
    FourCC("BAGM"), FourCC("BAGA"), FourCC("QNXM"), FourCC("QNXZ"), FourCC("QNBJ"), FourCC("QNFO"), FourCC("QNRM"),
    FourCC("QNRS"), FourCC("QNSU"), FourCC("QNLS"), FourCC("QNBS"), FourCC("QNPB"), FourCC("QNSA"), FourCC("QNCZ"),
    FourCC("QNCI"), FourCC("QNOW"), FourCC("QNSV"), FourCC("QNLW"), FourCC("QNPW"), FourCC("BMMM"), FourCC("BSFJ"),
    FourCC("QNFT"), FourCC("QNCS"), FourCC("OPNC"), FourCC("CTCH"), FourCC("SFTS"), FourCC("QNSI"), FourCC("QNGC"),
};
constexpr std::array kCurrentIdsWithFlag0 = {FourCC("EWIN"), FourCC("QNSD"), FourCC("PWIN"), FourCC("GPMA")};
} // namespace

std::uint16_t RegistrationFlag(std::uint32_t tokenClass, std::uint32_t id) {
    const auto contains = [id](const auto& ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    // Class and id count together, since the lists differ: QNSD is in both and gets 0 either way,
    // while QNSF gets 0 as a set token but 1 as a current one.
    if (tokenClass == TokenClass::kSet && contains(kSetIdsWithFlag0)) return 0;
    if (tokenClass == TokenClass::kCurrent && contains(kCurrentIdsWithFlag0)) return 0;
    return 1;
}
