// The main output of a track or one of its sends, as Vandra keeps it.
//
// A state field of an output is one member here; the host announces its change with the field's token.
#pragma once

#include "platform/srx/TOutputSectionDataIf.h"

#include <string>
#include <utility>

namespace vandra {

class Output final : public TOutputSectionDataIf {
public:
    explicit Output(std::string name, bool assigned = true)
        : mName(std::move(name))
        , mAssigned(assigned) {}

    bool IsAssigned() const override { return mAssigned; }

    const std::string& GetName() const { return mName; }
    void SetAssigned(bool assigned) { mAssigned = assigned; }

private:
    std::string mName;
    bool mAssigned;
};

} // namespace vandra
