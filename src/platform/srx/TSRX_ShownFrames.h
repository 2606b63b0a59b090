// What a unit's hardware shows, element by element, and the frames held back while a call into the system runs.
//
// An element is what a frame addresses: its type and its two id bytes, whichever component sends it (an encoder and
// its ring meter draw one ring). A frame that would show its element what the element already shows is not sent;
// a frame for an element whose picture is lost (invalidated, or a fader that a hand moved) always is.
//
// While a call runs, an element's frames are held, each replacing the one before, and when the call ends the held
// ones go out in the order in which their elements first changed: whatever one input, one token or one tick asks,
// an element gets its last state once. Frames of up to `kMaxFrame` bytes can be held; a longer one (a meter row) is
// only compared.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TSRX_ShownFrames {
public:
    static constexpr std::size_t kMaxFrame = 16;

    // Whether a frame names an element: a type, a length and two id bytes at least.
    static bool Names(std::span<const std::uint8_t> frame) { return frame.size() >= 4; }
    static bool CanHold(std::span<const std::uint8_t> frame) { return Names(frame) && frame.size() <= kMaxFrame; }

    // For a frame sent at once: whether it shows its element something new. It is what the element shows from now
    // on, and a frame held for the element before it is dropped.
    bool Show(std::span<const std::uint8_t> frame);
    // Holds a frame that `CanHold` until `SendHeld`, in place of one held for its element before.
    void Hold(std::span<const std::uint8_t> frame);
    // Calls `send` with each held frame that shows its element something new, in the order held, and records it
    // as shown.
    template <class Send>
    void SendHeld(Send&& send);
    bool HasHeld() const { return !mHeld.empty(); }
    // Whatever the elements with these id bytes show is unknown from now on: their next frames are sent. False when
    // they were unknown already, nothing having been sent to them since they were last forgotten.
    bool Forget(std::uint8_t first, std::uint8_t second);

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    static constexpr std::size_t kFirstSlots = 1024;

    struct Element {
        std::uint32_t key = 0;
        bool known = false;
        bool held = false;
        std::uint8_t shownSize = 0;
        std::uint8_t heldSize = 0;
        std::array<std::uint8_t, kMaxFrame> shown{};
        std::array<std::uint8_t, kMaxFrame> next{};
        // What a longer frame showed; its size stays from one frame to the next.
        std::vector<std::uint8_t> shownLong;
    };

    static std::uint32_t KeyOf(std::uint8_t type, std::uint8_t first, std::uint8_t second) {
        return static_cast<std::uint32_t>(type) << 16 | static_cast<std::uint32_t>(first) << 8 | second;
    }
    static std::uint32_t KeyOf(std::span<const std::uint8_t> frame) { return KeyOf(frame[0], frame[2], frame[3]); }
    // The element shows a frame now.
    void Record(Element& element) {
        element.known = true;
        if ((element.key & 0xFFFFu) == mForgotten) mForgotten = kNone;
    }
    static bool Same(const Element& element, std::span<const std::uint8_t> frame);
    // The slot of the index where `key` is, or the empty slot where it would go.
    std::size_t Slot(std::uint32_t key) const;
    Element* Find(std::uint32_t key);
    Element& FindOrAdd(std::uint32_t key);
    void Grow();

    std::vector<Element> mElements;
    // Open addressing over mElements, probed in order; its size a power of two, at most half used.
    std::vector<std::uint32_t> mIndex;
    // The elements with a held frame, in the order they were first held.
    std::vector<std::uint32_t> mHeld;
    // The frame types seen, so that forgetting an id looks at each of them.
    std::bitset<256> mTypeSeen;
    std::vector<std::uint8_t> mTypes;
    // The id bytes last forgotten, while nothing was sent to them since: a fader that a hand moves is forgotten at
    // every step of the move.
    std::uint32_t mForgotten = kNone;
};

template <class Send>
void TSRX_ShownFrames::SendHeld(Send&& send) {
    // By position: a send may hold more, which goes out in the same round.
    for (std::size_t i = 0; i < mHeld.size(); ++i) {
        Element& element = mElements[mHeld[i]];
        element.held = false;
        if (element.heldSize == 0) continue;
        const std::span<const std::uint8_t> frame(element.next.data(), element.heldSize);
        element.heldSize = 0;
        if (element.known && Same(element, frame)) continue;
        std::copy(frame.begin(), frame.end(), element.shown.begin());
        element.shownSize = static_cast<std::uint8_t>(frame.size());
        element.shownLong.clear();
        Record(element);
        // A copy: whatever the send does, the elements may move under it.
        const std::array<std::uint8_t, kMaxFrame> sent = element.shown;
        send(std::span<const std::uint8_t>(sent.data(), frame.size()));
    }
    mHeld.clear();
}
