// Packets from the hardware: the input cut into packets for the center section and the pack, with ticks between.
//
// The first byte opens a session when its low bit is set. Then, for each packet: a control byte (the unit in its
// low bit, the ticks to run after the packet in the others), a length byte and that many bytes.
#include "FuzzDesk.h"
#include "FuzzTarget.h"

namespace {

struct PacketsTarget {
    // With no session, and with the session open.
    static constexpr std::size_t kStarts = 2;
    static std::size_t StartOf(std::span<const std::uint8_t> input) { return input.empty() ? 0 : input[0] & 1; }

    explicit PacketsTarget(std::size_t start) {
        if (start == 1) world.desk.OpenSession();
    }

    void Play(std::span<const std::uint8_t> bytes) {
        fuzz::Input input(bytes);
        input.Byte();
        while (!input.Empty()) {
            const std::uint8_t control = input.Byte();
            const std::span<const std::uint8_t> packet = input.Take(input.Byte());
            world.desk.SendPacket(fuzz::FuzzDesk::kUnitNames[control & 1], packet);
            world.desk.Wait(control >> 1);
        }
        world.desk.Wait(2);
    }

    fuzz::FuzzDesk world;
};

} // namespace

HALVERN_FUZZ_TARGET(PacketsTarget)
