#include "platform/cask/Sys_StreamError.h"

Sys_StreamError::Sys_StreamError(const std::string& what)
    : std::runtime_error(what) {}

// Out of line, so that the type has one home in the platform library and is caught as the same type everywhere.
Sys_StreamError::~Sys_StreamError() = default;
