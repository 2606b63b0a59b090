// The desk that every fuzz target plays one input on: a center section and one fader pack (or more), made by the
// module's own exports linked into the target, and in the same state for every input so that an input always plays
// the same way.
#pragma once

#include "desk/Desk.h"
#include "desk/UnitFactory.h"
#include "platform/cask/Cmn_Bytes.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <streambuf>
#include <string>

extern "C" std::int32_t SOCCreateObject(std::int32_t unitType, void** outObject);
extern "C" std::int32_t SOCDeleteObject(std::int32_t unitType, void* object);

namespace fuzz {

class LinkedUnitFactory final : public desk::UnitFactory {
public:
    TSRX_Controller* Create(ESRX_UnitType kind) override {
        void* unit = nullptr;
        return SOCCreateObject(kind, &unit) == 0 ? static_cast<TSRX_Controller*>(unit) : nullptr;
    }
    void Destroy(ESRX_UnitType kind, TSRX_Controller* unit) override { SOCDeleteObject(kind, unit); }
    Sys_FileLoc GetLocation() const override {
        return Sys_FileLoc(std::string(HALVERN_MODULE_DIR) + "/" + HALVERN_MODULE_NAME);
    }
};

// What the desk prints goes nowhere.
class NullBuffer final : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

struct FuzzDesk {
    static constexpr std::size_t kPacks = 1;
    // The units' names in the host, the center section first.
    static constexpr const char* kUnitNames[] = {"center", "pack1"};

    // Nothing reads what the surface shows, so the desk does not decode the frames into a picture of it.
    explicit FuzzDesk(std::size_t packs = kPacks)
        : desk(std::make_unique<LinkedUnitFactory>(), packs, out) {
        desk.SetKeepsPicture(false);
    }

    NullBuffer nothing;
    std::ostream out{&nothing};
    desk::Desk desk;

    vandra::Host& Host() { return desk.GetHost(); }
};

// The input, read from the front: bytes past its end read as zero, so that every input plays to its end.
class Input {
public:
    explicit Input(std::span<const std::uint8_t> bytes)
        : mReader(bytes) {}

    bool Empty() const { return mReader.Remaining() == 0; }
    std::uint8_t Byte() {
        std::uint8_t value = 0;
        mReader.ReadLE(value);
        return value;
    }
    std::uint16_t Short() {
        std::uint16_t value = 0;
        if (!mReader.ReadLE(value)) mReader.Skip(mReader.Remaining());
        return value;
    }
    // At most `count` bytes.
    std::span<const std::uint8_t> Take(std::size_t count) {
        const std::span<const std::uint8_t> taken = mReader.Rest().first(std::min(count, mReader.Remaining()));
        mReader.Skip(taken.size());
        return taken;
    }

private:
    Cmn_ByteReader mReader;
};

} // namespace fuzz
