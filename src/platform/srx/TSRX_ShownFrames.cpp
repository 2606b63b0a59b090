/*
 * Decides whether a frame must go to the hardware by comparing it with the last one its element
 * showed. Elements sit in a list that only grows and are found through a hash index of their
 * positions. Adding an element can move the others, so a reference to one lasts only until the
 * next add.
 */
#include "platform/srx/TSRX_ShownFrames.h"

#include <algorithm>
#include <cstring>

// Recording a short frame empties the long store, and recording a long one zeroes the short size,
// so a frame of one kind never matches an element that last showed the other.
bool TSRX_ShownFrames::Same(const Element& element, std::span<const std::uint8_t> frame) {
    if (frame.size() > kMaxFrame)
        return std::equal(frame.begin(), frame.end(), element.shownLong.begin(), element.shownLong.end());
    return element.shownSize == frame.size() && std::memcmp(element.shown.data(), frame.data(), frame.size()) == 0;
}

// Needs a non-empty index, and ends because at least half the slots are empty. The mask wraps the
// probe: with 1024 slots, 1023 is followed by 0.
std::size_t TSRX_ShownFrames::Slot(std::uint32_t key) const {
    const std::size_t mask = mIndex.size() - 1;
    // Element ids come in runs: a multiply and a fold spread them over the table.
    const std::uint32_t hash = key * 0x9E3779B1u;
    std::size_t slot = static_cast<std::size_t>(hash ^ (hash >> 16)) & mask;
    while (mIndex[slot] != kNone && mElements[mIndex[slot]].key != key)
        slot = (slot + 1) & mask;
    return slot;
}

TSRX_ShownFrames::Element* TSRX_ShownFrames::Find(std::uint32_t key) {
    if (mIndex.empty()) return nullptr;
    const std::uint32_t at = mIndex[Slot(key)];
    return at == kNone ? nullptr : &mElements[at];
}

TSRX_ShownFrames::Element& TSRX_ShownFrames::FindOrAdd(std::uint32_t key) {
    if (Element* found = Find(key)) return *found;
    // Growing rebuilds the index, so it must come before the new key's slot is looked up. With
    // 1024 slots the 513th element triggers it, as 513 * 2 exceeds 1024.
    if ((mElements.size() + 1) * 2 > mIndex.size()) Grow();
    const auto at = static_cast<std::uint32_t>(mElements.size());
    mElements.push_back({});
    mElements.back().key = key;
    mIndex[Slot(key)] = at;
    // Each element is held at most once at a time, so holding never grows the list on the way.
    if (mHeld.capacity() < mElements.capacity()) mHeld.reserve(mElements.capacity());
    const auto type = static_cast<std::uint8_t>(key >> 16);
    if (!mTypeSeen.test(type)) {
        mTypeSeen.set(type);
        mTypes.push_back(type);
    }
    return mElements.back();
}

void TSRX_ShownFrames::Grow() {
    mIndex.assign(mIndex.empty() ? kFirstSlots : mIndex.size() * 2, kNone);
    mElements.reserve(mIndex.size() / 2);
    for (std::size_t i = 0; i < mElements.size(); ++i)
        mIndex[Slot(mElements[i].key)] = static_cast<std::uint32_t>(i);
}

// Dropping a held frame leaves its element's place in mHeld: SendHeld skips the place while it is
// empty, and a later Hold fills it again.
bool TSRX_ShownFrames::Show(std::span<const std::uint8_t> frame) {
    Element& element = FindOrAdd(KeyOf(frame));
    // What was held is older than this frame, which the element shows from now on.
    element.heldSize = 0;
    if (element.known && Same(element, frame)) return false;
    if (frame.size() > kMaxFrame) {
        element.shownLong.assign(frame.begin(), frame.end());
        element.shownSize = 0;
    } else {
        std::memcpy(element.shown.data(), frame.data(), frame.size());
        element.shownSize = static_cast<std::uint8_t>(frame.size());
        element.shownLong.clear();
    }
    Record(element);
    return true;
}

void TSRX_ShownFrames::Hold(std::span<const std::uint8_t> frame) {
    const std::uint32_t key = KeyOf(frame);
    Element& element = FindOrAdd(key);
    std::memcpy(element.next.data(), frame.data(), frame.size());
    element.heldSize = static_cast<std::uint8_t>(frame.size());
    // Already queued, so the newer bytes take the old place: holding A1, B1, A2 sends A2, then B1.
    if (element.held) return;
    element.held = true;
    mHeld.push_back(static_cast<std::uint32_t>(&element - mElements.data()));
}

// Only the last id is remembered: forgetting A, then B, then A again returns true each time, even
// if nothing was sent between.
bool TSRX_ShownFrames::Forget(std::uint8_t first, std::uint8_t second) {
    const std::uint32_t id = KeyOf(0, first, second);
    if (id == mForgotten) return false;
    for (const std::uint8_t type : mTypes)
        if (Element* element = Find(KeyOf(type, first, second))) element->known = false;
    mForgotten = id;
    return true;
}
