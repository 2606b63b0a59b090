// A section that can be locked to what it shows, so that it no longer follows the focus or takes what Vandra
// offers: the dedicated plug-in sections and the superfader's session mode.
#pragma once

class TQV4_LockableTarget {
public:
    virtual ~TQV4_LockableTarget() = default;
    virtual bool IsLocked() const = 0;
};
