// The meter scales of one meter-bridge class, shared by all its bridges in all units.
//
// Each class keeps one set, built by its first bridge and kept while the library is loaded; a bridge looks its
// scales up by index, and an index that the class has no scale for finds none.
#pragma once

#include "platform/srx/TSRX_MeterBridge.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

class MeterScaleSet {
public:
    using Scale = TSRX_MeterBridge::TMeterScale;

    MeterScaleSet(std::initializer_list<Scale> scales)
        : mScales(scales) {}

    const Scale* Get(std::int16_t index) const {
        return index >= 0 && static_cast<std::size_t>(index) < mScales.size()
                   ? &mScales[static_cast<std::size_t>(index)]
                   : nullptr;
    }

private:
    std::vector<Scale> mScales;
};
