// Vandra's view of a track's main output or of one of its sends. Owned by the host; valid during the call that
// handed it out.
#pragma once

#include <cstdint>

class TOutputSectionDataIf {
public:
    virtual ~TOutputSectionDataIf() = default;

    // The output or send is in use.
    virtual bool IsAssigned() const = 0;
};
