// Packets from the hardware: the input cut into packets for the center section and the pack, with ticks between.
//
// The first byte opens a session when its low bit is set. Then, for each packet: a control byte (the unit in its
// low bit, the ticks to run after the packet in the others), a length byte and that many bytes.
#include "FuzzDesk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input({data, size});
    fuzz::FuzzDesk world;
    if ((input.Byte() & 1) != 0) world.desk.OpenSession();
    while (!input.Empty()) {
        const std::uint8_t control = input.Byte();
        const std::span<const std::uint8_t> packet = input.Take(input.Byte());
        world.desk.SendPacket(fuzz::FuzzDesk::kUnitNames[control & 1], packet);
        world.desk.Wait(control >> 1);
    }
    world.desk.Wait(2);
    return 0;
}
