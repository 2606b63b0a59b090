// The lights of one unit that flash or quick-flash now, each once, in the order they began.
//
// A light joins when a sync asks it to flash and leaves when it is set steady, cleared or destroyed; the unit's
// flash ticks reach every light here. So a light that a sync asks to flash flashes wherever it is shown, whichever
// mode shows it and whether or not that mode ticks it itself. The list is made of links in the lights, so joining
// and leaving never allocate.
#pragma once

class TSRX_Led;

class TSRX_FlashingLeds {
public:
    TSRX_FlashingLeds() = default;
    TSRX_FlashingLeds(const TSRX_FlashingLeds&) = delete;
    TSRX_FlashingLeds& operator=(const TSRX_FlashingLeds&) = delete;
    // Lights that outlive the list leave it.
    ~TSRX_FlashingLeds();

    // A light already here keeps its place.
    void Add(TSRX_Led& led);
    void Remove(TSRX_Led& led);
    bool IsEmpty() const { return mFirst == nullptr; }

    void DoFlashActions(bool phase) const;
    void DoQuickFlashActions(bool phase) const;

private:
    TSRX_Led* mFirst = nullptr;
    TSRX_Led* mLast = nullptr;
};
