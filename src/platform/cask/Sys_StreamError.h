// The one error of the stream layer: a read past the end of the bytes or of the open record, a write past a fixed
// buffer, a negative length, a position outside the allowed range.
//
// The streams throw it and never look back; whoever reads a record catches it for that record and goes on with
// the next one.
#pragma once

#include <stdexcept>
#include <string>

class Sys_StreamError : public std::runtime_error {
public:
    explicit Sys_StreamError(const std::string& what);
    ~Sys_StreamError() override;
};
