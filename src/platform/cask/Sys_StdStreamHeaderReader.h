// What a record reader tells the code that reads the record: whether it was found, and with which version.
//
// Readers of records test the version field by field (a field is read when the record's version is at least the
// one that introduced it), so a record that is not there reads as version 0 and yields no fields at all.
#pragma once

#include <cstdint>

class Sys_StdStreamHeaderReader {
public:
    Sys_StdStreamHeaderReader(const Sys_StdStreamHeaderReader&) = delete;
    Sys_StdStreamHeaderReader& operator=(const Sys_StdStreamHeaderReader&) = delete;

    // The version the record was written with; 0 when it is not present.
    std::int16_t GetVersion() const { return mVersion; }
    bool IsPresent() const { return mPresent; }

protected:
    Sys_StdStreamHeaderReader() = default;
    ~Sys_StdStreamHeaderReader() = default;

    void SetFound(std::int16_t version) {
        mPresent = true;
        mVersion = version;
    }

private:
    bool mPresent = false;
    std::int16_t mVersion = 0;
};
